/*
 * Each call asks anew whether SDL's video is up and picks the system clipboard or text_. The two
 * are not synchronised: text set before video starts stays in text_ and is not handed to the
 * system.
 */
#include "engine/system/Clipboard.h"

#include <SDL.h>

#include "engine/log/Log.h"

namespace Engine {

bool Clipboard::UsesSystemClipboard() const {
  return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

bool Clipboard::SetText(const std::string& text) {
  if (!UsesSystemClipboard()) {
    text_ = text;
    return true;
  }
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
    return false;
  }
  return true;
}

std::string Clipboard::GetText() const {
  if (!UsesSystemClipboard()) return text_;
  char* text = SDL_GetClipboardText();
  std::string out = text ? text : "";
  // SDL allocates the returned text, so it is copied first and then released with SDL's own free.
  SDL_free(text);
  return out;
}

}  // namespace Engine

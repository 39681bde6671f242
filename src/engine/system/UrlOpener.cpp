/*
 * Notes each non-empty URL before deciding what to do with it, so headless and refused requests
 * appear in the history and count too. A headless request reports success.
 */
#include "engine/system/UrlOpener.h"

#include <SDL.h>

#include "engine/log/Log.h"

namespace Engine {

bool UrlOpener::OpenUrl(const std::string& url) {
  if (url.empty()) {
    Log::Warning("Cannot open an empty URL");
    return false;
  }
  lastUrl_ = url;
  opened_.push_back(url);
  ++count_;
  if (headless_) {
    Log::Info("Open URL {}", url);
    return true;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("Cannot open URL {}: {}", url, SDL_GetError());
    return false;
  }
  Log::Info("Opened URL {}", url);
  return true;
}

}  // namespace Engine

/*
 * Opens one SDL window with a renderer and fills it with a single colour on each Present. Open
 * hands back an object only when both handles exist, so the other methods use them unchecked.
 */
#include "app/PreviewWindow.h"

#include <SDL.h>

#include "engine/log/Log.h"

namespace App {

std::unique_ptr<PreviewWindow> PreviewWindow::Open(int width, int height) {
  SDL_Window* window =
      SDL_CreateWindow("Double Take", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    Engine::Log::Error("Cannot open the game window: {}", SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Software drawing is the fallback when no accelerated renderer with vsync can be had; it asks
  // for no vsync, so Present may return at once.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    Engine::Log::Error("Cannot draw into the game window: {}", SDL_GetError());
    SDL_DestroyWindow(window);
    return nullptr;
  }
  return std::unique_ptr<PreviewWindow>(new PreviewWindow(window, renderer));
}

PreviewWindow::~PreviewWindow() {
  // The renderer goes first because it draws into the window.
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

bool PreviewWindow::PumpEvents() {
  SDL_Event e;
  bool open = true;
  while (SDL_PollEvent(&e))
    if (e.type == SDL_QUIT) open = false;
  return open;
}

void PreviewWindow::Present() {
  SDL_SetRenderDrawColor(renderer_, 0xF6, 0xE7, 0xC8, 0xFF);
  SDL_RenderClear(renderer_);
  SDL_RenderPresent(renderer_);
}

}  // namespace App

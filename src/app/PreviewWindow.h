#pragma once
// A plain window that shows the game's clear colour. It stands in until the renderer exists.
#include <memory>

struct SDL_Window;
struct SDL_Renderer;

namespace App {

class PreviewWindow {
 public:
  static std::unique_ptr<PreviewWindow> Open(int width, int height);
  ~PreviewWindow();
  PreviewWindow(const PreviewWindow&) = delete;
  PreviewWindow& operator=(const PreviewWindow&) = delete;

  // Handles pending window events; false once the player closed the window.
  bool PumpEvents();
  void Present();

 private:
  PreviewWindow(SDL_Window* window, SDL_Renderer* renderer)
      : window_(window), renderer_(renderer) {}
  SDL_Window* window_;
  SDL_Renderer* renderer_;
};

}  // namespace App

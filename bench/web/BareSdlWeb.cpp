// The floor of the browser build's frame cost: the fastest plain SDL program, built with the same
// emscripten and libraries, that shows the game's screen at rest on a stage. It fetches that
// screen (screen.png, a screenshot of the game) once, uploads it once, draws it unblended and
// presents it only when the countdown would change (once a second); every other animation frame
// it only looks at its events, as any SDL program must.
#include <SDL.h>
#include <SDL_image.h>
#include <emscripten.h>

#include <cstdio>

namespace {

struct Floor {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* screen = nullptr;
  Uint32 lastShown = 0;
  bool shown = false;
};

Floor floorState;

void Frame(void*) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
  const Uint32 now = SDL_GetTicks();
  if (floorState.shown && now - floorState.lastShown < 1000) return;
  SDL_RenderCopy(floorState.renderer, floorState.screen, nullptr, nullptr);
  SDL_RenderPresent(floorState.renderer);
  floorState.lastShown = now;
  floorState.shown = true;
}

void Loaded(const char* file) {
  SDL_Surface* picture = IMG_Load(file);
  if (!picture) {
    std::printf("bare_sdl_web: %s cannot be read: %s\n", file, IMG_GetError());
    return;
  }
  floorState.window = SDL_CreateWindow("floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                       picture->w, picture->h, 0);
  floorState.renderer = SDL_CreateRenderer(floorState.window, -1, 0);
  floorState.screen = SDL_CreateTextureFromSurface(floorState.renderer, picture);
  SDL_SetTextureBlendMode(floorState.screen, SDL_BLENDMODE_NONE);
  SDL_FreeSurface(picture);
  EM_ASM({ Module.floorReady = true; });
  emscripten_set_main_loop_arg(Frame, nullptr, 0, false);
}

void Failed(const char* file) {
  std::printf("bare_sdl_web: %s could not be fetched\n", file);
}

}  // namespace

int main() {
  SDL_Init(SDL_INIT_VIDEO);
  IMG_Init(IMG_INIT_PNG);
  emscripten_async_wget("screen.png", "/screen.png", Loaded, Failed);
  return 0;
}

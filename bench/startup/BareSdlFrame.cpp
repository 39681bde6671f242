// The yardstick for the game's start-up: a bare SDL program that opens the same kind of renderer
// the headless game uses (a software renderer on an offscreen 1080 x 1920 surface), draws one
// frame and says so on standard output.
#include <SDL.h>

#include <cstdio>

int main(int, char**) {
  if (SDL_Init(SDL_INIT_EVENTS) != 0) return 1;
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = frame ? SDL_CreateSoftwareRenderer(frame) : nullptr;
  if (!renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 252, 237, 209, 255);
  SDL_RenderClear(renderer);
  const SDL_Rect box{140, 820, 800, 280};
  SDL_SetRenderDrawColor(renderer, 60, 130, 220, 255);
  SDL_RenderFillRect(renderer, &box);
  SDL_RenderPresent(renderer);
  std::puts("frame");
  std::fflush(stdout);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(frame);
  SDL_Quit();
  return 0;
}

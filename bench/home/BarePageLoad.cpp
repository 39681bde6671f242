// The floor of a stage load: a bare SDL program that decodes a stage's two atlas pages, composes
// the second copy (the first with the patch page over it, converted once to the frame's format)
// and uploads both to the same headless software renderer, drawing each once. Best of N rounds.
//   bare_page_load WxH PAGE_A PAGE_B [ROUNDS]
// Prints one line: {"loadMs":...}.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
  int w = 0, h = 0;
  if (argc < 4 || std::sscanf(argv[1], "%dx%d", &w, &h) != 2) {
    std::fprintf(stderr, "usage: bare_page_load WxH PAGE_A PAGE_B [ROUNDS]\n");
    return 2;
  }
  const int rounds = argc > 4 ? std::max(1, std::atoi(argv[4])) : 5;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  if (!renderer) return 1;
  double best = 1e9;
  for (int r = 0; r < rounds; ++r) {
    const auto start = std::chrono::steady_clock::now();
    SDL_Surface* a = IMG_Load(argv[2]);
    SDL_Surface* b = IMG_Load(argv[3]);
    if (!a || !b) {
      std::fprintf(stderr, "bare_page_load: %s\n", SDL_GetError());
      return 1;
    }
    SDL_Surface* first = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* second = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_BlitSurface(b, nullptr, second, nullptr);
    SDL_Texture* t1 = SDL_CreateTextureFromSurface(renderer, first);
    SDL_Texture* t2 = SDL_CreateTextureFromSurface(renderer, second);
    SDL_SetTextureBlendMode(t1, SDL_BLENDMODE_NONE);
    SDL_SetTextureBlendMode(t2, SDL_BLENDMODE_NONE);
    const SDL_Rect top{0, 0, first->w, first->h}, bottom{0, first->h, first->w, first->h};
    SDL_RenderCopy(renderer, t1, nullptr, &top);
    SDL_RenderCopy(renderer, t2, nullptr, &bottom);
    SDL_RenderFlush(renderer);
    best = std::min(
        best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                  .count());
    SDL_DestroyTexture(t1);
    SDL_DestroyTexture(t2);
    SDL_FreeSurface(first);
    SDL_FreeSurface(second);
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
  }
  std::printf("{\"loadMs\":%.4f}\n", best);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  return 0;
}

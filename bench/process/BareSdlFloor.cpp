// The floor the game is measured against: a bare SDL program that opens the same headless
// software renderer, decodes a stage's two atlas pages and draws its two pictures into the
// given rectangles, once or for a number of frames.
//   bare_sdl_floor WxH PAGE_A PAGE_B X,Y,W,H X,Y,W,H [FRAMES]
// Prints one line: {"msPerFrame":..., "maxRssKb":...}.
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>

namespace {

bool ParseRect(const char* text, SDL_Rect& r) {
  return std::sscanf(text, "%d,%d,%d,%d", &r.x, &r.y, &r.w, &r.h) == 4;
}

// The second copy is the first with its patches over it: composed once, as a picture of its own.
bool Upload(SDL_Renderer* renderer, const char* pageA, const char* pageB, SDL_Texture* out[2]) {
  SDL_Surface* a = IMG_Load(pageA);
  SDL_Surface* b = IMG_Load(pageB);
  if (!a || !b) return false;
  SDL_Surface* composed = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_BlitSurface(b, nullptr, composed, nullptr);
  out[0] = SDL_CreateTextureFromSurface(renderer, a);
  out[1] = SDL_CreateTextureFromSurface(renderer, composed);
  SDL_FreeSurface(a);
  SDL_FreeSurface(b);
  SDL_FreeSurface(composed);
  return out[0] && out[1];
}

}  // namespace

int main(int argc, char** argv) {
  int w = 0, h = 0;
  SDL_Rect places[2];
  if (argc < 6 || std::sscanf(argv[1], "%dx%d", &w, &h) != 2 || !ParseRect(argv[4], places[0]) ||
      !ParseRect(argv[5], places[1])) {
    std::fprintf(stderr, "usage: bare_sdl_floor WxH PAGE_A PAGE_B X,Y,W,H X,Y,W,H [FRAMES]\n");
    return 2;
  }
  const int frames = argc > 6 ? std::atoi(argv[6]) : 1;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  SDL_Texture* pictures[2] = {nullptr, nullptr};
  if (!renderer || !Upload(renderer, argv[2], argv[3], pictures)) {
    std::fprintf(stderr, "bare_sdl_floor: %s\n", SDL_GetError());
    return 1;
  }
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (int copy = 0; copy < 2; ++copy)
      SDL_RenderCopy(renderer, pictures[copy], nullptr, &places[copy]);
    SDL_RenderFlush(renderer);
  }
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // The kernel's high-water mark of this process alone (rusage would count the shell too).
  long peakKb = 0;
  if (FILE* status = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, status))
      if (std::sscanf(line, "VmHWM: %ld", &peakKb) == 1) break;
    std::fclose(status);
  }
  std::printf("{\"msPerFrame\":%.4f,\"maxRssKb\":%ld}\n", ms / frames, peakKb);
  for (SDL_Texture* t : pictures) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  return 0;
}

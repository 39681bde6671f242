// The floor the game is measured against: a bare SDL program that opens the same headless
// software renderer, decodes a stage's two atlas pages, scales its two pictures once to the
// given rectangles and draws them unblended, once or for a number of frames, as the fastest
// plain program showing the same pixels would:
// - at rest (no ZOOM) it draws the whole frame once a second, as a countdown changes, and
//   nothing in between;
// - with ZOOM, the pictures are scaled once to that zoom and dragged one pixel a frame: each
//   frame copies the part that shows 1:1 into each rectangle;
// - with "whole", every frame is drawn whole (a screen where most things move).
//   bare_sdl_floor WxH PAGE_A PAGE_B X,Y,W,H X,Y,W,H [FRAMES [ZOOM|whole]]
// Prints one line: {"msPerFrame":..., "maxRssKb":...}.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

bool ParseRect(const char* text, SDL_Rect& r) {
  return std::sscanf(text, "%d,%d,%d,%d", &r.x, &r.y, &r.w, &r.h) == 4;
}

// A picture scaled once to w x h, opaque (the second copy is the first with its patches over it).
SDL_Texture* ScaledOnce(SDL_Renderer* renderer, SDL_Surface* base, SDL_Surface* patches, int w,
                        int h) {
  SDL_Surface* composed = SDL_ConvertSurfaceFormat(base, SDL_PIXELFORMAT_ARGB8888, 0);
  if (patches) SDL_BlitSurface(patches, nullptr, composed, nullptr);
  SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_SetSurfaceBlendMode(composed, SDL_BLENDMODE_NONE);
  SDL_BlitScaled(composed, nullptr, scaled, nullptr);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, scaled);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_FreeSurface(composed);
  SDL_FreeSurface(scaled);
  return texture;
}

bool Upload(SDL_Renderer* renderer, const char* pageA, const char* pageB, const SDL_Rect places[2],
            double zoom, SDL_Texture* out[2]) {
  SDL_Surface* a = IMG_Load(pageA);
  SDL_Surface* b = IMG_Load(pageB);
  if (!a || !b) return false;
  for (int copy = 0; copy < 2; ++copy)
    out[copy] = ScaledOnce(renderer, a, copy ? b : nullptr, static_cast<int>(places[copy].w * zoom),
                           static_cast<int>(places[copy].h * zoom));
  SDL_FreeSurface(a);
  SDL_FreeSurface(b);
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
  const bool whole = argc > 7 && std::string(argv[7]) == "whole";
  const double zoom = argc > 7 && !whole ? std::atof(argv[7]) : 0;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  SDL_Texture* pictures[2] = {nullptr, nullptr};
  if (!renderer || !Upload(renderer, argv[2], argv[3], places, zoom > 0 ? zoom : 1, pictures)) {
    std::fprintf(stderr, "bare_sdl_floor: %s\n", SDL_GetError());
    return 1;
  }
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) {
    if (zoom > 0) {
      for (int copy = 0; copy < 2; ++copy) {
        const SDL_Rect& at = places[copy];
        const int room = std::max(1, static_cast<int>(at.w * zoom) - at.w);
        const SDL_Rect from{i % room, static_cast<int>(at.h * (zoom - 1) / 2), at.w, at.h};
        SDL_RenderCopy(renderer, pictures[copy], &from, &at);
      }
    } else if (whole || i % 60 == 0) {
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
      for (int copy = 0; copy < 2; ++copy)
        SDL_RenderCopy(renderer, pictures[copy], nullptr, &places[copy]);
    }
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

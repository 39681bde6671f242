// The window floor: a bare SDL program that opens a window with the renderer SDL picks (as the
// game does), decodes a stage's two atlas pages, scales its two pictures once to the given
// rectangles and draws them unblended. At rest it draws and presents only when something shows
// a change: once a second, as a running countdown does. It paces itself to 60 frames a second
// and, after its first frame, measures its own processor time for the given seconds.
//   bare_sdl_window WxH PAGE_A PAGE_B X,Y,W,H X,Y,W,H SECONDS
// Prints one line: {"cpuPercent":..., "presents":...}.
#include <SDL.h>
#include <SDL_image.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

bool ParseRect(const char* text, SDL_Rect& r) {
  return std::sscanf(text, "%d,%d,%d,%d", &r.x, &r.y, &r.w, &r.h) == 4;
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The picture scaled once to its place, as an opaque texture (the second copy is the first with
// its patches over it).
SDL_Texture* ScaledOnce(SDL_Renderer* renderer, SDL_Surface* base, SDL_Surface* patches,
                        const SDL_Rect& place) {
  SDL_Surface* composed = SDL_ConvertSurfaceFormat(base, SDL_PIXELFORMAT_ARGB8888, 0);
  if (patches) SDL_BlitSurface(patches, nullptr, composed, nullptr);
  SDL_Surface* scaled =
      SDL_CreateRGBSurfaceWithFormat(0, place.w, place.h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_SetSurfaceBlendMode(composed, SDL_BLENDMODE_NONE);
  SDL_BlitScaled(composed, nullptr, scaled, nullptr);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, scaled);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_FreeSurface(composed);
  SDL_FreeSurface(scaled);
  return texture;
}

}  // namespace

int main(int argc, char** argv) {
  int w = 0, h = 0;
  SDL_Rect places[2];
  if (argc < 7 || std::sscanf(argv[1], "%dx%d", &w, &h) != 2 || !ParseRect(argv[4], places[0]) ||
      !ParseRect(argv[5], places[1])) {
    std::fprintf(stderr, "usage: bare_sdl_window WxH PAGE_A PAGE_B X,Y,W,H X,Y,W,H SECONDS\n");
    return 2;
  }
  const double seconds = std::atof(argv[6]);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_sdl_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                        h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
             : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  SDL_Surface* a = IMG_Load(argv[2]);
  SDL_Surface* b = IMG_Load(argv[3]);
  SDL_Texture* pictures[2] = {nullptr, nullptr};
  if (renderer && a && b) {
    pictures[0] = ScaledOnce(renderer, a, nullptr, places[0]);
    pictures[1] = ScaledOnce(renderer, a, b, places[1]);
  }
  SDL_FreeSurface(a);
  SDL_FreeSurface(b);
  if (!pictures[0] || !pictures[1]) {
    std::fprintf(stderr, "bare_sdl_window: %s\n", SDL_GetError());
    return 1;
  }
  auto draw = [&] {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (int copy = 0; copy < 2; ++copy)
      SDL_RenderCopy(renderer, pictures[copy], nullptr, &places[copy]);
    SDL_RenderPresent(renderer);
  };
  draw();
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const double cpuStart = CpuSeconds();
  int presents = 0;
  long shownSecond = 0;
  for (long frame = 1;; ++frame) {
    for (SDL_Event e; SDL_PollEvent(&e);) {
    }
    const double now = std::chrono::duration<double>(Clock::now() - start).count();
    if (now >= seconds) break;
    if (static_cast<long>(now) != shownSecond) {
      shownSecond = static_cast<long>(now);
      draw();
      ++presents;
    }
    std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(frame / 60.0)));
  }
  const double cpu = CpuSeconds() - cpuStart;
  std::printf("{\"cpuPercent\":%.3f,\"presents\":%d}\n", 100 * cpu / seconds, presents);
  for (SDL_Texture* t : pictures) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

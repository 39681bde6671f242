// The floor the home map is measured against while it scrolls: a bare SDL program on the same
// headless software renderer that redraws the whole screen every frame from what the map shows,
// the fastest way a plain program would: the bars above and below the list copied from a
// screenshot of the map, and the tiles cut out of it once and copied 1:1, unblended, at their
// places in a grid that moves by a number of pixels a frame, clipped to the list's window.
//   bare_tile_scroll WxH SCREENSHOT.png VIEW_X,Y,W,H TILE_X,Y,W,H PITCH_X,PITCH_Y COLUMNS FRAMES
//                    PIXELS_PER_FRAME
// Prints one line: {"msPerFrame":...}.
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

bool ParseRect(const char* text, SDL_Rect& r) {
  return std::sscanf(text, "%d,%d,%d,%d", &r.x, &r.y, &r.w, &r.h) == 4;
}

}  // namespace

int main(int argc, char** argv) {
  int w = 0, h = 0, pitchX = 0, pitchY = 0;
  SDL_Rect view{}, tile{};
  if (argc < 9 || std::sscanf(argv[1], "%dx%d", &w, &h) != 2 || !ParseRect(argv[3], view) ||
      !ParseRect(argv[4], tile) || std::sscanf(argv[5], "%d,%d", &pitchX, &pitchY) != 2) {
    std::fprintf(stderr,
                 "usage: bare_tile_scroll WxH SCREENSHOT.png VIEW TILE PITCH_X,PITCH_Y COLUMNS "
                 "FRAMES PIXELS_PER_FRAME\n");
    return 2;
  }
  const int columns = std::atoi(argv[6]);
  const int frames = std::atoi(argv[7]);
  const int speed = std::atoi(argv[8]);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  SDL_Surface* shot = IMG_Load(argv[2]);
  if (!renderer || !shot || columns < 1 || pitchY <= 0) {
    std::fprintf(stderr, "bare_tile_scroll: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Surface* screen = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_Texture* whole = SDL_CreateTextureFromSurface(renderer, screen);
  SDL_SetTextureBlendMode(whole, SDL_BLENDMODE_NONE);
  // Two rows of tiles as the map shows them, each cut out once.
  std::vector<SDL_Texture*> tiles;
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < columns; ++col) {
      SDL_Rect from{tile.x + col * pitchX, tile.y + row * pitchY, tile.w, tile.h};
      SDL_Surface* piece =
          SDL_CreateRGBSurfaceWithFormat(0, tile.w, tile.h, 32, SDL_PIXELFORMAT_ARGB8888);
      SDL_BlitSurface(screen, &from, piece, nullptr);
      SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, piece);
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
      tiles.push_back(t);
      SDL_FreeSurface(piece);
    }
  // The list's background, from the margin left of the first tile.
  Uint8 r = 0, g = 0, b = 0;
  const Uint32 bg = static_cast<const Uint32*>(
      screen->pixels)[(tile.y + tile.h / 2) * (screen->pitch / 4) + (tile.x > 4 ? tile.x - 4 : 0)];
  SDL_GetRGB(bg, screen->format, &r, &g, &b);
  const SDL_Rect above{0, 0, w, view.y};
  const SDL_Rect below{0, view.y + view.h, w, h - view.y - view.h};

  const auto start = std::chrono::steady_clock::now();
  for (int f = 0; f < frames; ++f) {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderCopy(renderer, whole, &above, &above);
    SDL_RenderCopy(renderer, whole, &below, &below);
    SDL_RenderSetClipRect(renderer, &view);
    // Only the gaps between the opaque tiles get the background.
    SDL_SetRenderDrawColor(renderer, r, g, b, 255);
    const int right = tile.x + (columns - 1) * pitchX + tile.w;
    const SDL_Rect margins[2] = {{view.x, view.y, tile.x - view.x, view.h},
                                 {right, view.y, view.x + view.w - right, view.h}};
    SDL_RenderFillRects(renderer, margins, 2);
    for (int col = 0; col + 1 < columns; ++col) {
      const SDL_Rect gap{tile.x + col * pitchX + tile.w, view.y, pitchX - tile.w, view.h};
      SDL_RenderFillRect(renderer, &gap);
    }
    const int offset = (f * speed) % (2 * pitchY);
    for (int row = -2; tile.y - offset + row * pitchY < view.y + view.h; ++row) {
      const int y = tile.y - offset + row * pitchY;
      if (y + pitchY <= view.y) continue;
      const SDL_Rect gap{tile.x, y + tile.h, right - tile.x, pitchY - tile.h};
      SDL_RenderFillRect(renderer, &gap);
      for (int col = 0; col < columns; ++col) {
        const SDL_Rect to{tile.x + col * pitchX, y, tile.w, tile.h};
        SDL_RenderCopy(renderer, tiles[static_cast<size_t>(((row + 2) % 2) * columns + col)],
                       nullptr, &to);
      }
    }
    SDL_RenderFlush(renderer);
  }
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("{\"msPerFrame\":%.4f}\n", ms / frames);
  for (SDL_Texture* t : tiles) SDL_DestroyTexture(t);
  SDL_DestroyTexture(whole);
  SDL_FreeSurface(screen);
  SDL_FreeSurface(shot);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  return 0;
}

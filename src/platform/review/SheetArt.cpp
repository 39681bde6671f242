/*
 * Draws shapes into textures from a simple test of whether a point lies inside. RoundedRect and
 * Star each supply such a test, Paint samples it over all pixels, and MakeSprite wraps the texture
 * with its slicing border. A failure to paint travels through as a null texture and comes out as a
 * null sprite.
 */
#include "platform/review/SheetArt.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/render/Graphics.h"

namespace Platform::Review::SheetArt {

namespace {

constexpr int kSamples = 4;  // per axis: 16 coverage samples per pixel for smooth edges

// White pixels whose alpha is the share of samples inside the shape.
Engine::TexturePtr Paint(Engine::Graphics& graphics, int w, int h,
                         const std::function<bool(double, double)>& inside) {
  if (!graphics.IsOpen()) return nullptr;
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  if (!surface) return nullptr;
  for (int y = 0; y < h; ++y) {
    // Rows are stepped by pitch, since SDL may pad them beyond w * 4 bytes.
    auto* row = reinterpret_cast<Uint8*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < w; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
          if (inside(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples)) ++hits;
      Uint8* px = row + x * 4;
      px[0] = px[1] = px[2] = 255;
      // Maps 0 to 16 hits onto 0 to 255 in whole numbers: 8 hits give 127, all 16 give 255. RGBA32
      // puts alpha in the fourth byte on any byte order.
      px[3] = static_cast<Uint8>(hits * 255 / (kSamples * kSamples));
    }
  }
  return graphics.CreateTexture(surface.get());
}

Engine::SpritePtr MakeSprite(Engine::TexturePtr texture, int w, int h, int border) {
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Engine::Sprite>();
  sprite->texture = std::move(texture);
  sprite->rect = {0, 0, w, h};
  sprite->border = {border, border, border, border};
  return sprite;
}

}  // namespace

Engine::SpritePtr RoundedRect(Engine::Graphics& graphics, int radius) {
  // Two corners plus a 2 pixel middle that slicing can stretch: radius 44 gives a 90 pixel square.
  const int size = radius * 2 + 2;
  const double r = radius;
  auto inside = [r, size](double x, double y) {
    // Clamping finds the nearest point of the inner square, and the sample is inside if that point
    // is within r. For radius 6 the square runs from 6 to 8: (7, 0.125) is 5.875 away and inside,
    // while (0.125, 0.125) is about 8.3 away and outside.
    const double cx = std::clamp(x, r, size - r);
    const double cy = std::clamp(y, r, size - r);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
  };
  return MakeSprite(Paint(graphics, size, size, inside), size, size, radius);
}

Engine::SpritePtr Star(Engine::Graphics& graphics, int size) {
  // Ten corners alternating between the outer and the inner radius, the first pointing up.
  std::array<std::pair<double, double>, 10> corners;
  const double c = size / 2.0, outer = size * 0.48, inner = outer * 0.45;
  for (int i = 0; i < 10; ++i) {
    // Steps of 36 degrees from -90, which points up because y grows downwards.
    const double angle = -M_PI / 2 + i * M_PI / 5;
    const double radius = i % 2 ? inner : outer;
    // The shift down by 4% evens out the margins, as a star reaches further up than down from its
    // centre. At size 128 the top is about 7.7 from the edge and the lower points about 9.2.
    corners[i] = {c + radius * std::cos(angle), c + 0.04 * size + radius * std::sin(angle)};
  }
  auto inside = [&corners](double x, double y) {
    bool in = false;  // even-odd crossing test
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
      const auto [xi, yi] = corners[i];
      const auto [xj, yj] = corners[j];
      // The first condition also guards the division: it holds only when yi and yj differ.
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
  };
  return MakeSprite(Paint(graphics, size, size, inside), size, size, 0);
}

}  // namespace Platform::Review::SheetArt

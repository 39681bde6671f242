#pragma once
// An opaque 8-bit RGB picture in memory, stored as 0xAARRGGBB words (cairo's native layout), and
// the few pixel operations the generator needs.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Colour.h"

namespace StageGen {

struct RectI {
  int x = 0, y = 0, w = 0, h = 0;
  bool Empty() const { return w <= 0 || h <= 0; }
  bool operator==(const RectI&) const = default;
  int Right() const { return x + w; }
  int Bottom() const { return y + h; }
  bool Intersects(const RectI& o) const {
    return !Empty() && !o.Empty() && x < o.Right() && o.x < Right() && y < o.Bottom() &&
           o.y < Bottom();
  }
  bool Contains(int px, int py) const {
    return px >= x && py >= y && px < Right() && py < Bottom();
  }
  RectI Union(const RectI& o) const;
  RectI Intersect(const RectI& o) const;
  RectI Inflate(int d) const { return {x - d, y - d, w + 2 * d, h + 2 * d}; }
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> px;

  Image() = default;
  Image(int w, int h, uint32_t fill = 0xff000000u)
      : width(w), height(h), px(static_cast<size_t>(w) * static_cast<size_t>(h), fill) {}
  uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * width + x]; }
  uint32_t& At(int x, int y) { return px[static_cast<size_t>(y) * width + x]; }
  Image Crop(const RectI& r) const;
  void Blit(const Image& src, int dx, int dy);
  // Box-filtered reduction to exactly (w, h); used for thumbnails and the contact sheet.
  Image Downscale(int w, int h) const;
};

inline uint8_t R8(uint32_t p) {
  return static_cast<uint8_t>(p >> 16);
}
inline uint8_t G8(uint32_t p) {
  return static_cast<uint8_t>(p >> 8);
}
inline uint8_t B8(uint32_t p) {
  return static_cast<uint8_t>(p);
}
inline uint32_t Pack(int r, int g, int b) {
  return 0xff000000u | (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) |
         static_cast<uint32_t>(b);
}
Lab PixelLab(uint32_t p);

}  // namespace StageGen

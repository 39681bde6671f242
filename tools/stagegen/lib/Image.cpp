/*
 * Rectangle arithmetic and plain pixel loops over row-major 32-bit pictures. Union and Intersect
 * treat empty rectangles specially so that results can be chained, while the Image methods work by
 * direct indexing, and of them Blit alone clips to the picture.
 */
#include "Image.h"

#include <algorithm>

namespace StageGen {

RectI RectI::Union(const RectI& o) const {
  if (Empty()) return o;
  if (o.Empty()) return *this;
  const int nx = std::min(x, o.x), ny = std::min(y, o.y);
  return {nx, ny, std::max(Right(), o.Right()) - nx, std::max(Bottom(), o.Bottom()) - ny};
}

RectI RectI::Intersect(const RectI& o) const {
  const int nx = std::max(x, o.x), ny = std::max(y, o.y);
  const int r = std::min(Right(), o.Right()), b = std::min(Bottom(), o.Bottom());
  // Rectangles that merely touch share no pixel and give the all-zero rectangle.
  if (r <= nx || b <= ny) return {};
  return {nx, ny, r - nx, b - ny};
}

// `r` must lie inside the picture; callers clip it beforehand if needed.
Image Image::Crop(const RectI& r) const {
  Image out(r.w, r.h);
  for (int y = 0; y < r.h; ++y)
    std::copy_n(&px[static_cast<size_t>(r.y + y) * width + r.x], r.w,
                &out.px[static_cast<size_t>(y) * r.w]);
  return out;
}

void Image::Blit(const Image& src, int dx, int dy) {
  for (int y = 0; y < src.height; ++y) {
    const int ty = dy + y;
    if (ty < 0 || ty >= height) continue;
    for (int x = 0; x < src.width; ++x) {
      const int tx = dx + x;
      if (tx < 0 || tx >= width) continue;
      At(tx, ty) = src.At(x, y);
    }
  }
}

Image Image::Downscale(int w, int h) const {
  Image out(w, h);
  for (int y = 0; y < h; ++y) {
    // Integer bounds make neighbouring boxes meet without gap or overlap: 10 rows to 4 gives 0-2,
    // 2-5, 5-7 and 7-10, ends excluded. When enlarging, the max keeps one source row per box, so
    // `n` is never zero.
    const int y0 = y * height / h, y1 = std::max(y0 + 1, (y + 1) * height / h);
    for (int x = 0; x < w; ++x) {
      const int x0 = x * width / w, x1 = std::max(x0 + 1, (x + 1) * width / w);
      uint64_t r = 0, g = 0, b = 0, n = 0;
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
          const uint32_t p = At(sx, sy);
          r += R8(p);
          g += G8(p);
          b += B8(p);
          ++n;
        }
      // Adding n / 2 rounds to nearest: a sum of 7 over 4 pixels gives 2, not 1.
      out.At(x, y) = Pack(static_cast<int>((r + n / 2) / n), static_cast<int>((g + n / 2) / n),
                          static_cast<int>((b + n / 2) / n));
    }
  }
  return out;
}

Lab PixelLab(uint32_t p) {
  return ToLab8(R8(p), G8(p), B8(p));
}

}  // namespace StageGen

// Our own bilinear scaler: where output pixels sample the source, and that a picture kept as a
// base with pieces over it scales to exactly the pixels of the whole picture scaled.
#include "engine/render/PictureScaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace Engine {
namespace {

struct Image {
  int w = 0, h = 0;
  std::vector<std::uint32_t> pixels;
  Image(int width, int height) : w(width), h(height), pixels(static_cast<std::size_t>(w) * h) {}
  PixelRows Rows() const { return {reinterpret_cast<const std::uint8_t*>(pixels.data()), w * 4}; }
  std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * w + x]; }
};

Image Scaled(const Image& from, std::span<const PixelPiece> pieces, SizeI to) {
  Image out(to.w, to.h);
  ScaleBilinear(from.Rows(), {from.w, from.h}, pieces, to,
                reinterpret_cast<std::uint8_t*>(out.pixels.data()), to.w * 4);
  return out;
}

Image Noise(int w, int h, unsigned seed) {
  std::mt19937 random(seed);
  Image image(w, h);
  for (std::uint32_t& p : image.pixels) p = random();
  return image;
}

TEST(PictureScalerTest, OutputPixelCentresSampleTheSourceAndEdgesAreClamped) {
  struct Case {
    const char* name;
    std::vector<std::uint32_t> row;
    int to;
    std::vector<std::uint32_t> expected;
  };
  // One grey level in every byte, so each channel is checked alike.
  auto grey = [](std::uint32_t v) { return v * 0x01010101u; };
  const Case cases[] = {
      {"same size copies", {0, 100, 200, 250}, 4, {0, 100, 200, 250}},
      // Output pixel centres at source -0.25 (clamped), 0.25, 0.75 and 1.25 (clamped).
      {"twice as wide", {0, 255}, 4, {0, 63, 191, 255}},
      // Centres at 0.5 and 2.5: halfway between neighbours.
      {"half as wide", {0, 100, 200, 250}, 2, {50, 225}},
      {"one pixel stretched", {77}, 5, {77, 77, 77, 77, 77}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image from(static_cast<int>(c.row.size()), 1);
    for (std::size_t i = 0; i < c.row.size(); ++i) from.pixels[i] = grey(c.row[i]);
    const Image out = Scaled(from, {}, {c.to, 1});
    std::vector<std::uint32_t> expected;
    for (std::uint32_t v : c.expected) expected.push_back(grey(v));
    EXPECT_EQ(out.pixels, expected);
  }
}

TEST(PictureScalerTest, PiecesOverABaseScaleToThePixelsOfTheComposedPicture) {
  const Image base = Noise(37, 23, 1);
  const Image a = Noise(9, 6, 2), b = Noise(5, 12, 3), c = Noise(8, 8, 4);
  // Overlapping pieces (the later wins), one against the right edge, one hanging off the
  // left and bottom edges (its outside part is ignored).
  const PixelPiece pieces[] = {{a.Rows(), 3, 2, a.w, a.h},
                               {b.Rows(), 7, 5, b.w, b.h},
                               {c.Rows(), 29, 0, c.w, c.h},
                               {c.Rows(), -3, 18, c.w, 5}};
  Image composed = base;
  for (const PixelPiece& p : pieces)
    for (int y = 0; y < p.h; ++y)
      for (int x = 0; x < p.w; ++x) {
        const int tx = p.dx + x, ty = p.dy + y;
        if (tx < 0 || ty < 0 || tx >= base.w || ty >= base.h) continue;
        std::uint32_t v = 0;
        std::memcpy(&v, p.rows.pixels + y * p.rows.pitch + x * 4, 4);
        composed.At(tx, ty) = v;
      }
  for (const SizeI to :
       {SizeI{37, 23}, SizeI{74, 46}, SizeI{20, 11}, SizeI{51, 60}, SizeI{1, 1}, SizeI{150, 7}}) {
    SCOPED_TRACE(testing::Message() << to.w << "x" << to.h);
    EXPECT_EQ(Scaled(base, pieces, to).pixels, Scaled(composed, {}, to).pixels);
  }
  // The base itself is left as it was.
  EXPECT_EQ(Scaled(base, {}, {37, 23}).pixels, base.pixels);
}

TEST(PictureScalerTest, RegionsScaledApartMeetAndReadOnlyTheirFootprint) {
  const Image source = Noise(61, 43, 5);
  for (const SizeI to : {SizeI{61, 43}, SizeI{150, 97}, SizeI{29, 20}}) {
    SCOPED_TRACE(testing::Message() << to.w << "x" << to.h);
    const Image whole = Scaled(source, {}, to);
    // Tiles of 16 x 16 scaled one by one give the whole, pixel for pixel.
    Image tiled(to.w, to.h);
    for (int y = 0; y < to.h; y += 16)
      for (int x = 0; x < to.w; x += 16) {
        const RectI region{x, y, std::min(16, to.w - x), std::min(16, to.h - y)};
        ScaleBilinearRegion(source.Rows(), {source.w, source.h}, {}, to, region,
                            reinterpret_cast<std::uint8_t*>(&tiled.At(x, y)), to.w * 4);
        // Every source pixel outside the footprint changed: the tile does not change.
        const RectI reads = SourceFootprint({source.w, source.h}, to, region);
        Image other = source;
        for (int sy = 0; sy < source.h; ++sy)
          for (int sx = 0; sx < source.w; ++sx)
            if (sx < reads.x || sy < reads.y || sx >= reads.x + reads.w || sy >= reads.y + reads.h)
              other.At(sx, sy) = ~other.At(sx, sy);
        Image again(region.w, region.h);
        ScaleBilinearRegion(other.Rows(), {source.w, source.h}, {}, to, region,
                            reinterpret_cast<std::uint8_t*>(again.pixels.data()), region.w * 4);
        for (int ry = 0; ry < region.h; ++ry)
          for (int rx = 0; rx < region.w; ++rx)
            ASSERT_EQ(again.At(rx, ry),
                      whole.pixels[static_cast<std::size_t>(y + ry) * to.w + x + rx])
                << "tile " << x << "," << y << " pixel " << rx << "," << ry;
      }
    EXPECT_EQ(tiled.pixels, whole.pixels);
  }
}

}  // namespace
}  // namespace Engine

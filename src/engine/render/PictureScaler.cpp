/*
 * Scales a picture of 32-bit pixels bilinearly, whole or for one region of the result, with pieces
 * laid over the source first. SampleAt is the one mapping from output to source position: TapsFor
 * turns it into pixel pairs and weights, and SourceFootprint uses it to tell which source pixels a
 * region needs. ScaleBilinearRegion scales source rows across, then mixes two of them down into
 * each output row.
 */
#include "engine/render/PictureScaler.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace Engine {

namespace {

// Each byte of `a` and `b` mixed, `w` (0..256) of the way from `a` to `b`.
inline std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
  // Two bytes are mixed at a time, each with eight spare bits above it. The weights sum to 256, so
  // a channel reaches at most 255 * 256 and can't carry into its neighbour. Mixing 100 and 200 at
  // `w` 64 gives (100 * 192 + 200 * 64) >> 8 = 125.
  const std::uint32_t v = 256 - w;
  const std::uint32_t rb = (((a & 0xFF00FFu) * v + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
  const std::uint32_t ag = (((a >> 8) & 0xFF00FFu) * v + ((b >> 8) & 0xFF00FFu) * w) & 0xFF00FF00u;
  return rb | ag;
}

// Where output pixels sample a line of source pixels.
struct Taps {
  std::vector<int> first, second;
  std::vector<std::uint32_t> weight;  // of `second`, 0..255
};

// Where one output pixel `d` of `to` samples a line of `from` source pixels, in 256ths.
std::int64_t SampleAt(int from, int to, int d) {
  // Lines up pixel centres, hence the half pixel (128) taken off. From 4 pixels to 2, outputs 0
  // and 1 sample at 128 and 640: halfway between pixels 0 and 1, and between 2 and 3.
  const std::int64_t at = (2LL * d + 1) * from * 256 / (2LL * to) - 128;
  return std::clamp<std::int64_t>(at, 0, static_cast<std::int64_t>(from - 1) * 256);
}

// The taps of output pixels first .. first + count - 1.
Taps TapsFor(int from, int to, int first, int count) {
  Taps taps;
  taps.first.resize(static_cast<std::size_t>(count));
  taps.second.resize(static_cast<std::size_t>(count));
  taps.weight.resize(static_cast<std::size_t>(count));
  for (int d = 0; d < count; ++d) {
    const std::int64_t at = SampleAt(from, to, first + d);
    const int i = static_cast<int>(at >> 8);
    const auto k = static_cast<std::size_t>(d);
    taps.first[k] = i;
    // At the last source pixel the weight is 0, but the second index is still read and must stay
    // in range.
    taps.second[k] = std::min(i + 1, from - 1);
    taps.weight[k] = static_cast<std::uint32_t>(at & 255);
  }
  return taps;
}

}  // namespace

RectI SourceFootprint(SizeI from, SizeI to, RectI region) {
  if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0 || region.w <= 0 || region.h <= 0)
    return {};
  auto span = [](int source, int target, int first, int count) {
    // SampleAt never decreases as the output position grows, so the first and last outputs bound
    // the span; the extra pixel is the second tap.
    const int lo = static_cast<int>(SampleAt(source, target, first) >> 8);
    const int hi = std::min(static_cast<int>(SampleAt(source, target, first + count - 1) >> 8) + 1,
                            source - 1);
    return std::pair{lo, hi - lo + 1};
  };
  const auto [x, w] = span(from.w, to.w, region.x, region.w);
  const auto [y, h] = span(from.h, to.h, region.y, region.h);
  return {x, y, w, h};
}

void ScaleBilinear(PixelRows source, SizeI from, std::span<const PixelPiece> pieces, SizeI to,
                   std::uint8_t* out, int outPitch) {
  ScaleBilinearRegion(source, from, pieces, to, {0, 0, to.w, to.h}, out, outPitch);
}

void ScaleBilinearRegion(PixelRows source, SizeI from, std::span<const PixelPiece> pieces, SizeI to,
                         RectI region, std::uint8_t* out, int outPitch) {
  if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0 || !source.pixels || !out) return;
  // `out` begins at the corner of the clipped region, not of the requested one.
  region = {std::max(region.x, 0), std::max(region.y, 0),
            std::min(region.x + region.w, to.w) - std::max(region.x, 0),
            std::min(region.y + region.h, to.h) - std::max(region.y, 0)};
  if (region.w <= 0 || region.h <= 0) return;
  // Taps come from positions in the full target, so a region gets the same pixels as scaling the
  // whole picture would give it.
  const Taps across = TapsFor(from.w, to.w, region.x, region.w),
             down = TapsFor(from.h, to.h, region.y, region.h);
  const auto width = static_cast<std::size_t>(from.w);
  std::vector<std::uint32_t> assembled(width);
  // A source row as the whole picture has it: the base's row with the pieces' rows over it.
  auto sourceRow = [&](int y) -> const std::uint32_t* {
    const auto* base = reinterpret_cast<const std::uint32_t*>(
        source.pixels + static_cast<std::ptrdiff_t>(y) * source.pitch);
    bool copied = false;
    for (const PixelPiece& p : pieces) {
      if (y < p.dy || y >= p.dy + p.h || !p.rows.pixels) continue;
      const int left = std::max(p.dx, 0), right = std::min(p.dx + p.w, from.w);
      if (left >= right) continue;
      // The base row is copied only once a piece covers part of it, and later pieces overwrite
      // earlier ones. The buffer is shared, so a returned row lasts only until the next call.
      if (!copied) std::memcpy(assembled.data(), base, width * 4);
      copied = true;
      const std::uint8_t* row =
          p.rows.pixels + static_cast<std::ptrdiff_t>(y - p.dy) * p.rows.pitch;
      std::memcpy(assembled.data() + left, row + static_cast<std::ptrdiff_t>(left - p.dx) * 4,
                  static_cast<std::size_t>(right - left) * 4);
    }
    return copied ? assembled.data() : base;
  };
  // Two source rows scaled across, kept while the output rows below still sample them.
  const auto width_out = static_cast<std::size_t>(region.w);
  std::vector<std::uint32_t> scaled[2] = {std::vector<std::uint32_t>(width_out),
                                          std::vector<std::uint32_t>(width_out)};
  int scaledRow[2] = {-1, -1};
  auto cached = [&](int y) -> const std::uint32_t* {
    for (int s = 0; s < 2; ++s)
      if (scaledRow[s] == y) return scaled[s].data();
    return nullptr;
  };
  for (int oy = 0; oy < region.h; ++oy) {
    const auto k = static_cast<std::size_t>(oy);
    const int y0 = down.first[k], y1 = down.second[k];
    const std::uint32_t wy = down.weight[k];
    // Moving from source rows 0 and 1 to rows 1 and 2, row 1 is found in its slot and row 2
    // replaces row 0. At the bottom edge both may be the same row, which the second pass then
    // finds cached.
    for (const int y : {y0, y1}) {
      if (cached(y)) continue;
      // Overwrite the slot that is not the other row this output row needs.
      const int slot = scaledRow[0] == (y == y0 ? y1 : y0) ? 1 : 0;
      const std::uint32_t* row = sourceRow(y);
      std::uint32_t* into = scaled[slot].data();
      for (std::size_t x = 0; x < width_out; ++x)
        into[x] = Mix(row[across.first[x]], row[across.second[x]], across.weight[x]);
      scaledRow[slot] = y;
    }
    const std::uint32_t* top = cached(y0);
    const std::uint32_t* bottom = cached(y1);
    auto* line = reinterpret_cast<std::uint32_t*>(out + static_cast<std::ptrdiff_t>(oy) * outPitch);
    for (std::size_t x = 0; x < width_out; ++x) line[x] = Mix(top[x], bottom[x], wy);
  }
}

}  // namespace Engine

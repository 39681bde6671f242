#pragma once
// Bilinear scaling of 32-bit pixels by our own code. A picture kept as a base with pieces over
// it scales here to exactly the pixels of the whole picture scaled, which SDL's scaler cannot
// give from the pieces; both copies of a stage are scaled here so they are scaled alike.
#include <cstdint>
#include <span>

#include "engine/render/Geometry.h"

namespace Engine {

// Rows of 32-bit pixels (any channel order: every byte is scaled alike).
struct PixelRows {
  const std::uint8_t* pixels = nullptr;  // the top-left pixel
  int pitch = 0;                         // bytes from one row to the next
};

// `w` x `h` pixels copied over the source, their top-left `dx`, `dy` from the source's.
struct PixelPiece {
  PixelRows rows;
  int dx = 0, dy = 0, w = 0, h = 0;
};

// Scales `source` (`from` pixels, with `pieces` copied over it in order) to `to` pixels into
// `out`. Pixel centres line up (the output's pixel x samples the source at
// (x + 0.5) * from.w / to.w - 0.5), edges are clamped; the parts of pieces outside the source
// are ignored.
void ScaleBilinear(PixelRows source, SizeI from, std::span<const PixelPiece> pieces, SizeI to,
                   std::uint8_t* out, int outPitch);
// Only `region` of the `to`-sized output, written with its top-left at `out`: the same pixels
// the whole output has there, so regions scaled apart meet without a seam.
void ScaleBilinearRegion(PixelRows source, SizeI from, std::span<const PixelPiece> pieces, SizeI to,
                         RectI region, std::uint8_t* out, int outPitch);
// The source pixels that `region` of the `to`-sized output samples.
RectI SourceFootprint(SizeI from, SizeI to, RectI region);

}  // namespace Engine

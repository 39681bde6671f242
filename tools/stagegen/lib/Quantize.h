#pragma once
// Palette reduction for the shipped pictures: median cut over the exact colours, refined by a few
// k-means passes, without dithering (flat illustration colours stay flat and compress well).
#include <cstdint>
#include <vector>

#include "Image.h"

namespace StageGen {

struct ColourCount {
  uint32_t rgb;  // 0xRRGGBB
  uint32_t count;
};

std::vector<ColourCount> CountColours(const Image& image,
                                      const std::vector<uint8_t>* mask = nullptr);
// At most maxColours entries (0xRRGGBB), deterministic for the same input.
std::vector<uint32_t> BuildPalette(const std::vector<ColourCount>& colours, int maxColours);

// Maps colours to their nearest palette entry, caching by colour.
class PaletteMapper {
 public:
  explicit PaletteMapper(std::vector<uint32_t> palette);
  uint8_t Index(uint32_t argb);
  const std::vector<uint32_t>& Palette() const { return palette_; }

 private:
  std::vector<uint32_t> palette_;
  std::vector<uint32_t> cacheKey_;
  std::vector<uint8_t> cacheValue_;
};

}  // namespace StageGen

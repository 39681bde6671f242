#pragma once
// "Find the differences for me": compares a picture with its changed copy and proposes one tap
// area per changed region. Changed pixels close together make one region; regions with too few
// changed pixels are specks (compression noise, a stray brush dab), left out and reported. Tap
// areas are padded, at least the game's smallest size, kept inside the picture, and never
// overlap (regions whose areas would are merged).
#include <cstdint>
#include <string>
#include <vector>

namespace QuarvFindDifference::Common {

// An opaque picture in memory: 0xAARRGGBB words, rows top to bottom.
struct PicturePixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> px;

  PicturePixels() = default;
  PicturePixels(int w, int h, std::uint32_t fill = 0xff000000u)
      : width(w), height(h), px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}
  bool Empty() const { return width <= 0 || height <= 0; }
  std::uint32_t At(int x, int y) const { return px[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t& At(int x, int y) { return px[static_cast<std::size_t>(y) * width + x]; }
};

// Pixel rectangle, origin top-left of the picture.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Empty() const { return w <= 0 || h <= 0; }
  int Right() const { return x + w; }
  int Bottom() const { return y + h; }
  bool Intersects(const PixelRect& o) const {
    return !Empty() && !o.Empty() && x < o.Right() && o.x < Right() && y < o.Bottom() &&
           o.y < Bottom();
  }
  PixelRect Union(const PixelRect& o) const;
  PixelRect Intersect(const PixelRect& o) const;
  bool operator==(const PixelRect&) const = default;
};

// The finder's limits. The README lists them with these values.
struct DifferenceFinderSettings {
  // Largest difference in any colour channel (0-255) at which two pixels still count as the same,
  // so JPEG noise and a re-saved picture do not read as changes.
  int colourTolerance = 32;
  // Changed pixels at most this many pixels apart belong to one difference.
  int mergeDistance = 24;
  // A region with fewer changed pixels than this is a speck: ignored and reported.
  int smallestRegion = 30;
  // Margin of the tap area around its changed pixels, in pixels.
  int padding = 12;
  // Smallest side of a tap area, in pixels: the game's 0.8-unit minimum at 100 pixels a unit.
  int smallestTapSide = 80;
  // Largest share of the picture one difference may cover (the generator's largest is 0.08):
  // a larger one is a whole scene changed, found with one tap anywhere.
  float largestShare = 0.125f;
  // When the tap areas together cover at least this share, the pair differs almost everywhere:
  // the copy was saved with another colour profile, brightened, or as a lossy JPEG.
  float everywhereShare = 0.5f;
};

struct FoundDifference {
  PixelRect changed;  // the box around its changed pixels
  PixelRect tap;      // the proposed tap area
  int changedPixels = 0;
};

struct DifferenceFinderResult {
  std::vector<FoundDifference> differences;  // top to bottom, then left to right
  std::vector<PixelRect> specks;             // ignored regions
  int speckPixels = 0;
  bool identical = false;  // not one pixel differs beyond the tolerance
  float coveredShare = 0;  // of the picture, by the tap areas together
  bool differsAlmostEverywhere = false;
  std::string error;  // set when the pictures cannot be compared
  bool Ok() const { return error.empty(); }
};

class DifferenceFinder {
 public:
  explicit DifferenceFinder(DifferenceFinderSettings settings = {}) : settings_(settings) {}
  const DifferenceFinderSettings& Settings() const { return settings_; }

  DifferenceFinderResult Find(const PicturePixels& original, const PicturePixels& changed) const;
  // Whether two pixels differ beyond the colour tolerance.
  bool Differs(std::uint32_t a, std::uint32_t b) const;
  // The box around the pixels that differ inside `area` (clipped to the picture); empty if none.
  PixelRect ChangedBox(const PicturePixels& original, const PicturePixels& changed,
                       const PixelRect& area) const;
  // The tap area for a box of changed pixels: padded, at least the smallest side, inside a
  // picture of that size.
  PixelRect TapAreaFor(const PixelRect& changed, int pictureWidth, int pictureHeight) const;

 private:
  DifferenceFinderSettings settings_;
};

}  // namespace QuarvFindDifference::Common

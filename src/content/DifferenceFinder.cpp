/*
 * Compares two pictures of equal size and turns their changed pixels into a sorted list of
 * differences, each with a tight box and a larger tap area. Find marks the changed pixels,
 * thickens the marks so that near ones connect, and flood-fills them into regions. Small regions
 * are set aside as specks; the rest get tap areas from TapAreaFor and are merged while those areas
 * meet. ChangedBox uses the same colour test to box the changes within a given area.
 */
#include "content/DifferenceFinder.h"

#include <algorithm>
#include <cstdlib>

namespace QuarvFindDifference::Common {

// An empty rectangle adds nothing, whatever its x and y hold; without the two early returns its
// corner would stretch the result.
PixelRect PixelRect::Union(const PixelRect& o) const {
  if (Empty()) return o;
  if (o.Empty()) return *this;
  const int left = std::min(x, o.x), top = std::min(y, o.y);
  return {left, top, std::max(Right(), o.Right()) - left, std::max(Bottom(), o.Bottom()) - top};
}

PixelRect PixelRect::Intersect(const PixelRect& o) const {
  const int left = std::max(x, o.x), top = std::max(y, o.y);
  const int right = std::min(Right(), o.Right()), bottom = std::min(Bottom(), o.Bottom());
  // Rectangles that only share an edge have no pixel in common, so they give an empty result.
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

// Compares the three low bytes one by one and ignores the top byte. The limit is exclusive: with a
// tolerance of 10, a step of 10 in one channel counts as equal and 11 as changed.
bool DifferenceFinder::Differs(std::uint32_t a, std::uint32_t b) const {
  for (int shift : {16, 8, 0}) {
    const int ca = static_cast<int>((a >> shift) & 0xffu),
              cb = static_cast<int>((b >> shift) & 0xffu);
    if (std::abs(ca - cb) > settings_.colourTolerance) return true;
  }
  return false;
}

PixelRect DifferenceFinder::ChangedBox(const PicturePixels& original, const PicturePixels& changed,
                                       const PixelRect& area) const {
  if (original.width != changed.width || original.height != changed.height) return {};
  const PixelRect clip = area.Intersect({0, 0, original.width, original.height});
  // The minimums start past the far edge and the maximums at -1, so the first changed pixel sets
  // all four; maxX still at -1 afterwards means nothing changed.
  int minX = clip.Right(), minY = clip.Bottom(), maxX = -1, maxY = -1;
  for (int y = clip.y; y < clip.Bottom(); ++y)
    for (int x = clip.x; x < clip.Right(); ++x)
      if (Differs(original.At(x, y), changed.At(x, y))) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
  if (maxX < 0) return {};
  // The maximums are inclusive, hence the + 1: changes from x = 3 to x = 7 give a width of 5.
  return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

PixelRect DifferenceFinder::TapAreaFor(const PixelRect& changed, int pictureWidth,
                                       int pictureHeight) const {
  // One axis at a time: pad, grow about the centre to the smallest side, then slide (and at
  // worst shrink) to stay inside the picture.
  auto axis = [&](int start, int length, int limit, int& outStart, int& outLength) {
    // With padding 4, smallest side 40 and limit 100, a change at 2 of length 10 spans -2 to 16.
    // It lacks 22, so it grows to -13 to 27 and then slides to 0 to 40.
    int a = start - settings_.padding, b = start + length + settings_.padding;
    if (b - a < settings_.smallestTapSide) {
      const int grow = settings_.smallestTapSide - (b - a);
      a -= grow / 2;
      b += grow - grow / 2;
    }
    // Cutting to the picture's length must come before the slides: once the span fits, moving it
    // in from one edge cannot push it out over the other.
    if (b - a > limit) {
      a = 0;
      b = limit;
    }
    if (a < 0) {
      b -= a;
      a = 0;
    }
    if (b > limit) {
      a -= b - limit;
      b = limit;
    }
    outStart = a;
    outLength = b - a;
  };
  PixelRect tap;
  axis(changed.x, changed.w, pictureWidth, tap.x, tap.w);
  axis(changed.y, changed.h, pictureHeight, tap.y, tap.h);
  return tap;
}

DifferenceFinderResult DifferenceFinder::Find(const PicturePixels& original,
                                              const PicturePixels& changed) const {
  DifferenceFinderResult result;
  if (original.Empty() || changed.Empty()) {
    result.error = "one of the two pictures is empty";
    return result;
  }
  // The loops below use one index for both pixel arrays, so unequal sizes must stop here.
  if (original.width != changed.width || original.height != changed.height) {
    result.error = "the two pictures differ in size (" + std::to_string(original.width) + " x " +
                   std::to_string(original.height) + " and " + std::to_string(changed.width) +
                   " x " + std::to_string(changed.height) + " pixels)";
    return result;
  }
  const int w = original.width, h = original.height;
  const std::size_t n = static_cast<std::size_t>(w) * h;
  std::vector<std::uint8_t> mask(n, 0);
  bool any = false;
  for (std::size_t i = 0; i < n; ++i)
    if (Differs(original.px[i], changed.px[i])) mask[i] = 1, any = true;
  if (!any) {
    result.identical = true;
    return result;
  }

  // Grow every changed pixel by half the merge distance (a separable square dilation), so pixels
  // at most mergeDistance apart touch; the connected parts of the grown mask are the regions.
  const int r = (settings_.mergeDistance + 1) / 2;
  std::vector<std::uint8_t> rows(n, 0), grown(n, 0);
  // Each row is swept twice, rightwards to mark pixels up to r after a change and leftwards for
  // those up to r before one. The cost therefore does not depend on r.
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* in = &mask[static_cast<std::size_t>(y) * w];
    std::uint8_t* out = &rows[static_cast<std::size_t>(y) * w];
    int last = -1000000;  // last changed x seen
    for (int x = 0; x < w; ++x) {
      if (in[x]) last = x;
      if (x - last <= r) out[x] = 1;
    }
    last = 1000000;
    for (int x = w - 1; x >= 0; --x) {
      if (in[x]) last = x;
      if (last - x <= r) out[x] = 1;
    }
  }
  // The column sweeps read `rows`, not `mask`, so every changed pixel ends up as a square of side
  // 2r + 1, clipped at the picture's edges.
  for (int x = 0; x < w; ++x) {
    int last = -1000000;
    for (int y = 0; y < h; ++y) {
      if (rows[static_cast<std::size_t>(y) * w + x]) last = y;
      if (y - last <= r) grown[static_cast<std::size_t>(y) * w + x] = 1;
    }
    last = 1000000;
    for (int y = h - 1; y >= 0; --y) {
      if (rows[static_cast<std::size_t>(y) * w + x]) last = y;
      if (last - y <= r) grown[static_cast<std::size_t>(y) * w + x] = 1;
    }
  }

  struct Region {
    PixelRect box;
    int pixels = 0;
  };
  std::vector<Region> regions;
  std::vector<int> label(n, -1);
  std::vector<int> stack;
  // Flood fill with its own stack, because recursion could run too deep on a large region. A pixel
  // is labelled when it is pushed, not when popped, so it enters the stack only once.
  for (std::size_t start = 0; start < n; ++start) {
    if (!grown[start] || label[start] >= 0) continue;
    const int id = static_cast<int>(regions.size());
    Region region;
    int minX = w, minY = h, maxX = -1, maxY = -1;
    stack.push_back(static_cast<int>(start));
    label[start] = id;
    while (!stack.empty()) {
      const int i = stack.back();
      stack.pop_back();
      const int x = i % w, y = i / w;
      // Only truly changed pixels count towards the size and the box; the grown ones serve just to
      // connect them, so the box stays tight around the changes.
      if (mask[static_cast<std::size_t>(i)]) {
        ++region.pixels;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          const std::size_t j = static_cast<std::size_t>(ny) * w + nx;
          if (grown[j] && label[j] < 0) {
            label[j] = id;
            stack.push_back(static_cast<int>(j));
          }
        }
    }
    region.box = {minX, minY, maxX - minX + 1, maxY - minY + 1};
    regions.push_back(region);
  }

  for (const Region& region : regions) {
    // Regions below the smallest size are reported as specks with their pixel total, but get no
    // tap area and do not count towards the covered share.
    if (region.pixels < settings_.smallestRegion) {
      result.specks.push_back(region.box);
      result.speckPixels += region.pixels;
      continue;
    }
    result.differences.push_back({region.box, TapAreaFor(region.box, w, h), region.pixels});
  }
  // Tap areas grown to the smallest size may meet: such differences become one.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < result.differences.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < result.differences.size() && !merged; ++j) {
        FoundDifference& a = result.differences[i];
        const FoundDifference& b = result.differences[j];
        if (!a.tap.Intersects(b.tap)) continue;
        a.changed = a.changed.Union(b.changed);
        a.changedPixels += b.changedPixels;
        // Worked out again from the joined box, so the padding is applied once to the whole. The
        // new area can reach differences already compared, which is why the search restarts after
        // each merge; it ends because every merge removes one entry.
        a.tap = TapAreaFor(a.changed, w, h);
        result.differences.erase(result.differences.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
  }
  double covered = 0;  // tap areas never overlap once merged
  for (const FoundDifference& d : result.differences)
    covered += static_cast<double>(d.tap.w) * d.tap.h;
  // Two tap areas of 100 x 100 in a 400 x 200 picture cover 20000 of 80000 pixels, a share of
  // 0.25.
  result.coveredShare = static_cast<float>(covered / (static_cast<double>(w) * h));
  result.differsAlmostEverywhere = result.coveredShare >= settings_.everywhereShare;
  // Sorted top to bottom, then left to right, by the changed box rather than the tap area, since
  // sliding at an edge can shift the latter.
  std::sort(result.differences.begin(), result.differences.end(),
            [](const FoundDifference& a, const FoundDifference& b) {
              return a.changed.y != b.changed.y ? a.changed.y < b.changed.y
                                                : a.changed.x < b.changed.x;
            });
  return result;
}

}  // namespace QuarvFindDifference::Common

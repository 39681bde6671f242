/*
 * Reduces a picture to a limited palette. CountColours makes a sorted histogram, BuildPalette cuts
 * it into boxes at weighted medians and refines the box averages, and PaletteMapper finds the
 * nearest entry for each pixel. Refinement and mapping share one distance function, so colours are
 * grouped by the same measure that later assigns them. Sorting with fixed tie-breaks makes the
 * palette depend on the picture alone and not on hash order.
 */
#include "Quantize.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace StageGen {
namespace {

// Channel weights roughly follow how strongly the eye sees each channel.
constexpr std::array<int64_t, 3> kWeight = {3, 4, 2};

// Channel 0 is red, 1 green and 2 blue, through shifts of 16, 8 and 0.
int Channel(uint32_t rgb, int c) {
  return static_cast<int>((rgb >> (16 - 8 * c)) & 0xff);
}

// Weighted squared distance without a root, enough for comparing. From 0x000000 to 0x010203 it is
// 3*1 + 4*4 + 2*9 = 37.
int64_t Distance(uint32_t a, uint32_t b) {
  int64_t d = 0;
  for (int c = 0; c < 3; ++c) {
    const int64_t v = Channel(a, c) - Channel(b, c);
    d += kWeight[static_cast<size_t>(c)] * v * v;
  }
  return d;
}

struct Box {
  size_t begin, end;  // range in the colour list
  int axis = 0;
  int64_t score = 0;
};

// Picks the channel with the widest weighted span; a tie keeps the earlier one. Spans of 10, 8 and
// 20 weigh 30, 32 and 40, so blue wins, and with 640 pixels the score is 40 * 40 * (1 + 10) =
// 17600.
void Measure(const std::vector<ColourCount>& cs, Box& box) {
  std::array<int, 3> lo{255, 255, 255}, hi{0, 0, 0};
  uint64_t total = 0;
  for (size_t i = box.begin; i < box.end; ++i) {
    for (int c = 0; c < 3; ++c) {
      lo[static_cast<size_t>(c)] = std::min(lo[static_cast<size_t>(c)], Channel(cs[i].rgb, c));
      hi[static_cast<size_t>(c)] = std::max(hi[static_cast<size_t>(c)], Channel(cs[i].rgb, c));
    }
    total += cs[i].count;
  }
  int64_t best = -1;
  for (int c = 0; c < 3; ++c) {
    const int64_t span =
        (hi[static_cast<size_t>(c)] - lo[static_cast<size_t>(c)]) * kWeight[static_cast<size_t>(c)];
    if (span > best) {
      best = span;
      box.axis = c;
    }
  }
  // Split where both spread and pixel count are large; a single colour never splits.
  box.score = (box.end - box.begin < 2) ? -1 : best * best * static_cast<int64_t>(1 + total / 64);
}

}  // namespace

// A mask needs one entry per pixel in the same order, and zero leaves that pixel out; a null mask
// counts the whole image.
std::vector<ColourCount> CountColours(const Image& image, const std::vector<uint8_t>* mask) {
  std::unordered_map<uint32_t, uint32_t> counts;
  counts.reserve(1 << 16);
  for (size_t i = 0; i < image.px.size(); ++i)
    if (!mask || (*mask)[i]) ++counts[image.px[i] & 0xffffffu];
  std::vector<ColourCount> out;
  out.reserve(counts.size());
  for (const auto& [rgb, n] : counts) out.push_back({rgb, n});
  std::sort(out.begin(), out.end(),
            [](const ColourCount& a, const ColourCount& b) { return a.rgb < b.rgb; });
  return out;
}

std::vector<uint32_t> BuildPalette(const std::vector<ColourCount>& input, int maxColours) {
  // Copied because the splits below reorder the list.
  std::vector<ColourCount> cs = input;
  if (cs.empty() || maxColours <= 0) return {};
  if (static_cast<int>(cs.size()) <= maxColours) {
    std::vector<uint32_t> all;
    for (const auto& c : cs) all.push_back(c.rgb);
    return all;
  }
  std::vector<Box> boxes{{0, cs.size()}};
  Measure(cs, boxes[0]);
  while (static_cast<int>(boxes.size()) < maxColours) {
    auto it = std::max_element(boxes.begin(), boxes.end(),
                               [](const Box& a, const Box& b) { return a.score < b.score; });
    // A negative top score means that no box has two colours left to separate.
    if (it->score < 0) break;
    Box box = *it;
    const int axis = box.axis;
    // Sorts only this box's range, so the ranges held by the other boxes stay valid.
    std::sort(cs.begin() + static_cast<long>(box.begin), cs.begin() + static_cast<long>(box.end),
              [axis](const ColourCount& a, const ColourCount& b) {
                const int ca = Channel(a.rgb, axis), cb = Channel(b.rgb, axis);
                return ca != cb ? ca < cb : a.rgb < b.rgb;
              });
    uint64_t total = 0;
    for (size_t i = box.begin; i < box.end; ++i) total += cs[i].count;
    uint64_t acc = 0;
    size_t split = box.begin + 1;
    // Cuts where the running count reaches half the pixels. Counts 5, 1, 1 split after the first
    // colour. Stopping before the last colour keeps both halves non-empty: 1, 1, 8 split after the
    // second.
    for (size_t i = box.begin; i < box.end - 1; ++i) {
      acc += cs[i].count;
      split = i + 1;
      if (acc * 2 >= total) break;
    }
    Box a{box.begin, split}, b{split, box.end};
    Measure(cs, a);
    Measure(cs, b);
    *it = a;
    // May reallocate the vector and invalidate the iterator, so the first half has to be stored
    // through it beforehand.
    boxes.push_back(b);
  }
  std::vector<std::array<double, 3>> centres;
  for (const Box& box : boxes) {
    std::array<double, 3> sum{0, 0, 0};
    double n = 0;
    for (size_t i = box.begin; i < box.end; ++i) {
      for (int c = 0; c < 3; ++c)
        sum[static_cast<size_t>(c)] += Channel(cs[i].rgb, c) * double(cs[i].count);
      n += cs[i].count;
    }
    centres.push_back({sum[0] / n, sum[1] / n, sum[2] / n});
  }
  auto toRgb = [](const std::array<double, 3>& c) {
    uint32_t v = 0;
    for (int k = 0; k < 3; ++k)
      v = (v << 8) | static_cast<uint32_t>(std::clamp(c[static_cast<size_t>(k)] + 0.5, 0.0, 255.0));
    return v;
  };
  // Lloyd refinement: pull each entry to the weighted mean of the colours nearest to it.
  for (int pass = 0; pass < 3; ++pass) {
    std::vector<uint32_t> pal;
    for (const auto& c : centres) pal.push_back(toRgb(c));
    // The first three slots sum the channels weighted by pixel count, and the fourth holds that
    // count.
    std::vector<std::array<double, 4>> acc(pal.size(), {0, 0, 0, 0});
    for (const auto& c : cs) {
      size_t best = 0;
      int64_t bestD = INT64_MAX;
      for (size_t k = 0; k < pal.size(); ++k) {
        const int64_t d = Distance(c.rgb, pal[k]);
        if (d < bestD) {
          bestD = d;
          best = k;
        }
      }
      for (int ch = 0; ch < 3; ++ch)
        acc[best][static_cast<size_t>(ch)] += Channel(c.rgb, ch) * double(c.count);
      acc[best][3] += c.count;
    }
    // An entry that attracted no colour keeps its old centre, which also avoids dividing by zero.
    for (size_t k = 0; k < centres.size(); ++k)
      if (acc[k][3] > 0)
        centres[k] = {acc[k][0] / acc[k][3], acc[k][1] / acc[k][3], acc[k][2] / acc[k][3]};
  }
  std::vector<uint32_t> pal;
  for (const auto& c : centres) pal.push_back(toRgb(c));
  // Rounding can turn two centres into the same colour. Sorting puts equal ones side by side for
  // unique, so the palette may come out smaller than maxColours.
  std::sort(pal.begin(), pal.end());
  pal.erase(std::unique(pal.begin(), pal.end()), pal.end());
  return pal;
}

// The starting key has its top byte set, so it can never equal a 24-bit colour and each slot
// counts as empty until filled.
PaletteMapper::PaletteMapper(std::vector<uint32_t> palette)
    : palette_(std::move(palette)), cacheKey_(1 << 16, 0xffffffffu), cacheValue_(1 << 16, 0) {}

// Looks in a one-entry-per-slot cache before scanning the palette. Colours that share a slot evict
// each other, which costs a new scan but never a wrong answer, because the full colour is
// compared. Equal distances go to the lower index, and an empty palette gives 0. Calls write to
// the cache, so threads must not share a mapper without a lock.
uint8_t PaletteMapper::Index(uint32_t argb) {
  const uint32_t rgb = argb & 0xffffffu;
  const uint32_t slot = (rgb ^ (rgb >> 11) ^ (rgb * 2654435761u >> 16)) & 0xffffu;
  if (cacheKey_[slot] == rgb) return cacheValue_[slot];
  size_t best = 0;
  int64_t bestD = INT64_MAX;
  for (size_t k = 0; k < palette_.size(); ++k) {
    const int64_t d = Distance(rgb, palette_[k]);
    if (d < bestD) {
      bestD = d;
      best = k;
    }
  }
  cacheKey_[slot] = rgb;
  cacheValue_[slot] = static_cast<uint8_t>(best);
  return cacheValue_[slot];
}

}  // namespace StageGen

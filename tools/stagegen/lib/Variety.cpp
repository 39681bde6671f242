/*
 * Reduces pictures to small signatures, compares stages pair by pair and judges the outcome
 * against targets. SignatureOf derives grey levels, edge strengths and a hash from one picture.
 * MeasureVariety takes stages that hold such signatures and sorts each pair's figures into
 * within-theme or between-theme lists, whose medians it keeps. Its result feeds both
 * VarietyMisses, which turns it into messages, and VarietyTable, which prints it. Nothing is
 * shared between calls, so the order matters only through these values.
 */
#include "Variety.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>

#include <fmt/format.h>

namespace StageGen {
namespace {

float Grey(uint32_t p) {
  return static_cast<float>(0.299 * R8(p) + 0.587 * G8(p) + 0.114 * B8(p));
}

// Takes its list by value because nth_element reorders it. An empty list gives 0, which is what a
// theme without pairs ends up with.
double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  const size_t mid = v.size() / 2;
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(mid), v.end());
  double m = v[mid];
  // Everything before `mid` is now no greater than v[mid], so the lower of the two middle values
  // is the largest of that part. For {4, 1, 3, 2}, v[2] is 3 and the largest before it is 2,
  // giving 2.5.
  if (v.size() % 2 == 0)
    m = (m + *std::max_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(mid))) / 2;
  return m;
}

// Bit i stands for the i-th kept coefficient, row by row, so the order of the loops is part of the
// hash. Dropping one of 8 x 8 leaves 63, an odd count: the median is itself a coefficient, and the
// strict comparison leaves its bit clear. The usual DCT scale factors are left out, so compare
// only hashes made here.
uint64_t DctHash(const Image& picture) {
  constexpr int N = 32, K = 8;
  const Image small = picture.Downscale(N, N);
  double g[N][N];
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) g[y][x] = Grey(small.At(x, y));
  double cosT[K][N];
  for (int u = 0; u < K; ++u)
    for (int x = 0; x < N; ++x)
      cosT[u][x] = std::cos((2 * x + 1) * u * 3.14159265358979323846 / (2 * N));
  std::vector<double> coef;
  for (int v = 0; v < K; ++v)
    for (int u = 0; u < K; ++u) {
      if (u == 0 && v == 0) continue;  // the mean brightness says nothing of the layout
      double sum = 0;
      for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) sum += g[y][x] * cosT[u][x] * cosT[v][y];
      coef.push_back(sum);
    }
  const double median = Median(coef);
  uint64_t hash = 0;
  for (size_t i = 0; i < coef.size(); ++i)
    if (coef[i] > median) hash |= uint64_t{1} << i;
  return hash;
}

}  // namespace

PictureSignature SignatureOf(const Image& picture) {
  PictureSignature s;
  const Image small = picture.Downscale(kSigW, kSigH);
  s.grey.resize(small.px.size());
  for (size_t i = 0; i < small.px.size(); ++i) s.grey[i] = Grey(small.px[i]);
  s.edges.assign(s.grey.size(), 0.f);
  // Clamping repeats the border pixels, so the 3 x 3 window below can reach one step outside the
  // picture without reading out of range or inventing an edge there.
  auto at = [&](int x, int y) {
    return s.grey[static_cast<size_t>(std::clamp(y, 0, kSigH - 1)) * kSigW +
                  static_cast<size_t>(std::clamp(x, 0, kSigW - 1))];
  };
  for (int y = 0; y < kSigH; ++y)
    for (int x = 0; x < kSigW; ++x) {
      // Sobel gradients. Where the left column is 0 and the right one 100, gx is 100 + 200 + 100 =
      // 400 and gy is 0, so the stored strength is 400.
      const float gx = at(x + 1, y - 1) + 2 * at(x + 1, y) + at(x + 1, y + 1) - at(x - 1, y - 1) -
                       2 * at(x - 1, y) - at(x - 1, y + 1);
      const float gy = at(x - 1, y + 1) + 2 * at(x, y + 1) + at(x + 1, y + 1) - at(x - 1, y - 1) -
                       2 * at(x, y - 1) - at(x + 1, y - 1);
      s.edges[static_cast<size_t>(y) * kSigW + static_cast<size_t>(x)] =
          std::sqrt(gx * gx + gy * gy);
    }
  s.hash = DctHash(picture);
  return s;
}

double Correlation(const std::vector<float>& a, const std::vector<float>& b) {
  const size_t n = std::min(a.size(), b.size());
  if (n == 0) return 0;
  double ma = 0, mb = 0;
  for (size_t i = 0; i < n; ++i) {
    ma += a[i];
    mb += b[i];
  }
  ma /= static_cast<double>(n);
  mb /= static_cast<double>(n);
  double sab = 0, saa = 0, sbb = 0;
  for (size_t i = 0; i < n; ++i) {
    const double da = a[i] - ma, db = b[i] - mb;
    sab += da * db;
    saa += da * da;
    sbb += db * db;
  }
  // A flat list has no spread and would divide by zero. Otherwise the result runs from -1 to 1,
  // whatever the brightness or contrast of either list.
  return saa <= 0 || sbb <= 0 ? 0 : sab / std::sqrt(saa * sbb);
}

int HashDistance(uint64_t a, uint64_t b) {
  return std::popcount(a ^ b);
}

// Cuts after the second underscore, then drops a numeric tail: "farm_3_red_barn_2" becomes
// "red_barn_2", then "red_barn". A name with fewer than two underscores comes back whole.
std::string ObjectOfSprite(const std::string& sprite) {
  const size_t a = sprite.find('_');
  const size_t b = a == std::string::npos ? a : sprite.find('_', a + 1);
  if (b == std::string::npos) return sprite;
  std::string object = sprite.substr(b + 1);
  const size_t last = object.rfind('_');
  // The size test matters because all_of is true for an empty range: without it, a name ending in
  // an underscore would lose it.
  if (last != std::string::npos && last + 1 < object.size() &&
      std::all_of(object.begin() + static_cast<std::ptrdiff_t>(last) + 1, object.end(),
                  [](char c) { return c >= '0' && c <= '9'; }))
    object.resize(last);
  return object;
}

VarietyFigures MeasureVariety(const std::vector<VarietyStage>& stages) {
  VarietyFigures out;
  std::map<std::string, std::vector<size_t>> byTheme;
  for (size_t i = 0; i < stages.size(); ++i) byTheme[stages[i].theme].push_back(i);
  std::vector<double> betweenEdge, betweenGrey;
  std::map<std::string, std::vector<double>> withinEdge, withinGrey;
  std::map<std::string, ThemeFigures> themes;
  for (const auto& [name, list] : byTheme) {
    ThemeFigures& t = themes[name];
    t.theme = name;
    t.stages = static_cast<int>(list.size());
  }
  for (size_t i = 0; i < stages.size(); ++i)
    for (size_t j = i + 1; j < stages.size(); ++j) {
      const VarietyStage &a = stages[i], &b = stages[j];
      const double e = Correlation(a.signature.edges, b.signature.edges);
      const double g = Correlation(a.signature.grey, b.signature.grey);
      const int bits = HashDistance(a.signature.hash, b.signature.hash);
      // Tested before the theme split, so close pairs of different themes count too. closeThemes
      // and closePairs must grow together, since VarietyMisses reads them by the same index.
      if (bits < VarietyTargets{}.minHashBits) {
        out.closeThemes.push_back({a.theme, b.theme});
        out.closePairs.push_back(fmt::format("stages {} and {} are {} perceptual-hash bits apart",
                                             a.label, b.label, bits));
      }
      if (bits < out.closestBits) {
        out.closestBits = bits;
        out.closestA = a.label;
        out.closestB = b.label;
      }
      if (a.theme != b.theme) {
        betweenEdge.push_back(e);
        betweenGrey.push_back(g);
        continue;
      }
      withinEdge[a.theme].push_back(e);
      withinGrey[a.theme].push_back(g);
      ThemeFigures& t = themes[a.theme];
      if (bits < t.closestBits) {
        t.closestBits = bits;
        t.closestA = a.label;
        t.closestB = b.label;
      }
    }
  out.betweenEdgeMedian = Median(betweenEdge);
  out.betweenGreyMedian = Median(betweenGrey);
  for (auto& [name, t] : themes) {
    t.edgeMedian = Median(withinEdge[name]);
    t.greyMedian = Median(withinGrey[name]);
    std::map<std::string, int> counts;
    for (size_t i : byTheme[name])
      for (const std::string& o : stages[i].objects) {
        ++counts[o];
        ++t.differences;
      }
    t.kinds = static_cast<int>(counts.size());
    // The map runs in name order and the comparison is strict, so on a tie the alphabetically
    // first object wins: with barn and cow at 3 each, barn is reported.
    for (const auto& [object, n] : counts)
      if (n > t.topCount) {
        t.topCount = n;
        t.topKind = object;
      }
    out.themes.push_back(t);
  }
  return out;
}

// Reports misses for every theme without looking at its `checkedTargets`; telling binding ones
// from the rest is left to the caller, by the target bit in each entry.
std::vector<VarietyMiss> VarietyMisses(const VarietyFigures& f, const VarietyTargets& t) {
  std::vector<VarietyMiss> out;
  for (const ThemeFigures& th : f.themes) {
    if (th.stages < std::max(2, t.minStages)) continue;
    // A negative between-theme median counts as 0, or the limit would drop below zero. With a
    // median of 0.2 and a ratio of 1.5 the limit is 0.3; the tiny margin lets a value on the limit
    // pass despite rounding.
    if (th.edgeMedian > t.edgeRatio * std::max(f.betweenEdgeMedian, 0.0) + 1e-9)
      out.push_back({th.theme, kTargetEdges,
                     fmt::format("theme {}: its stages' edge layouts correlate at a median of "
                                 "{:.3f}, more than {:.1f} times the {:.3f} between themes",
                                 th.theme, th.edgeMedian, t.edgeRatio, f.betweenEdgeMedian)});

    if (th.kinds < t.minKinds)
      out.push_back({th.theme, kTargetKinds,
                     fmt::format("theme {}: its differences change {} kinds of object, at least "
                                 "{} wanted",
                                 th.theme, th.kinds, t.minKinds)});
    if (th.TopShare() > t.maxKindShare + 1e-9)
      out.push_back({th.theme, kTargetShare,
                     fmt::format("theme {}: \"{}\" holds {} of its {} differences ({:.0f} %, at "
                                 "most {:.0f} % wanted)",
                                 th.theme, th.topKind, th.topCount, th.differences,
                                 100 * th.TopShare(), 100 * t.maxKindShare)});
  }
  // Stands outside the theme loop, so minStages does not apply: one close pair is a miss even in a
  // small package.
  for (size_t i = 0; i < f.closePairs.size(); ++i) {
    const std::string text = f.closePairs[i] + fmt::format(", at least {} wanted", t.minHashBits);
    out.push_back({f.closeThemes[i].first, kTargetHash, text});
    if (f.closeThemes[i].second != f.closeThemes[i].first)
      out.push_back({f.closeThemes[i].second, kTargetHash, text});
  }
  return out;
}

std::string VarietyTable(const VarietyFigures& f) {
  std::string s = fmt::format(
      "variety: between themes the edge layouts correlate at a median of {:.3f}, grey levels at "
      "{:.3f}; the closest pair of stages is {} hash bits apart ({} and {})\n",
      f.betweenEdgeMedian, f.betweenGreyMedian, f.closestBits, f.closestA, f.closestB);
  s += "  theme        stages   edge   grey  closest bits  kinds  top kind\n";
  for (const ThemeFigures& t : f.themes)
    s += fmt::format("  {:<12} {:>6}  {:5.3f}  {:5.3f}  {:>12}  {:>5}  {} {} of {} ({:.0f} %)\n",
                     t.theme, t.stages, t.edgeMedian, t.greyMedian, t.closestBits, t.kinds,
                     t.topKind, t.topCount, t.differences, 100 * t.TopShare());
  return s;
}

}  // namespace StageGen

/*
 * Turns the pixels that differ between two pictures into figures for how findable a difference is,
 * then judges them singly and along a story. MeasureDifference supplies the solid area and
 * contrast behind `ease`; UnfairReason checks the area against a minimum that falls with
 * difficulty. StageEase merges a stage's differences into one number, and CheckEaseCurve compares
 * such numbers between nearby stages. No state is kept between calls.
 */
#include "Fairness.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace StageGen {

// Both pictures must have the same size, since `area` is clipped to `a` alone. An area outside the
// picture gives all-zero figures.
DifferenceFigures MeasureDifference(const Image& a, const Image& b, const RectI& area) {
  DifferenceFigures f;
  const RectI r = area.Intersect({0, 0, a.width, a.height});
  if (r.Empty()) return f;
  std::vector<uint8_t> strong(static_cast<size_t>(r.w) * r.h, 0);
  double sum = 0;
  for (int y = 0; y < r.h; ++y)
    for (int x = 0; x < r.w; ++x) {
      const uint32_t pa = a.At(r.x + x, r.y + y), pb = b.At(r.x + x, r.y + y);
      if (pa == pb) continue;
      const double de = DeltaE(PixelLab(pa), PixelLab(pb));
      if (de < kStrongDeltaE) continue;
      strong[static_cast<size_t>(y) * r.w + x] = 1;
      ++f.strongPixels;
      sum += de;
    }
  f.strongDeltaE = f.strongPixels ? sum / f.strongPixels : 0;
  // Erosion in two passes (rows, then columns) of the strong mask by the solid radius.
  const int k = kSolidRadius;
  // With k = 2, a run of five strong pixels ending at x = 6 marks x = 4, and longer runs mark one
  // more centre per pixel. Runs start at zero at the area's border, so pixels within k of it never
  // count as solid.
  std::vector<uint8_t> rows(strong.size(), 0);
  for (int y = 0; y < r.h; ++y) {
    int run = 0;
    for (int x = 0; x < r.w; ++x) {
      run = strong[static_cast<size_t>(y) * r.w + x] ? run + 1 : 0;
      // A run of 2k+1 ending at x makes x-k solid along the row.
      if (run >= 2 * k + 1) rows[static_cast<size_t>(y) * r.w + x - k] = 1;
    }
  }
  // The column pass needs just the count, so centres are not stored. A 5x5 strong block yields 1
  // solid pixel, a 10x10 block 6x6 = 36.
  for (int x = 0; x < r.w; ++x) {
    int run = 0;
    for (int y = 0; y < r.h; ++y) {
      run = rows[static_cast<size_t>(y) * r.w + x] ? run + 1 : 0;
      if (run >= 2 * k + 1) ++f.solidPixels;
    }
  }
  // The root turns area into a side length: 900 solid pixels at a mean ΔE of 30 give 30 * 30 / 30
  // = 30. Contrast beyond 60 adds nothing.
  f.ease = std::sqrt(static_cast<double>(f.solidPixels)) * std::min(f.strongDeltaE, 60.0) / 30.0;
  return f;
}

int MinSolidPixels(double d) {
  d = std::clamp(d, 0.0, 1.0);
  return static_cast<int>(std::lround(700 + (220 - 700) * d));
}

double TargetEase(double d) {
  // Halfway, at d = 0.5, this gives the geometric mean of 82 and 44, about 60.
  d = std::clamp(d, 0.0, 1.0);
  // Log-linear from the first stage to the last, as the measured story runs.
  return std::exp(std::log(82.0) + (std::log(44.0) - std::log(82.0)) * d);
}

double StageEase(const std::vector<DifferenceFigures>& diffs) {
  if (diffs.empty()) return 0;
  double logSum = 0;
  // The floor keeps the logarithm finite when a difference has no solid pixels, while still
  // dragging the stage down: eases of 40 and 0 average to 0.2.
  for (const DifferenceFigures& f : diffs) logSum += std::log(std::max(f.ease, 1e-3));
  return std::exp(logSum / static_cast<double>(diffs.size()));
}

std::string UnfairReason(const DifferenceFigures& f, double difficulty) {
  const int need = MinSolidPixels(difficulty);
  if (f.solidPixels >= need) return {};
  if (f.strongPixels == 0) return "no strong change (faint or hazy)";
  return "only " + std::to_string(f.solidPixels) + " solid changed pixels of the " +
         std::to_string(need) + " needed (" + std::to_string(f.strongPixels) +
         " strong, mostly thin edges or hidden)";
}

// Neighbours are found by distance in `order`, not by index, so rows may come unsorted and gaps in
// the numbering shrink the group. A stage with no neighbours, or a median of zero, keeps the
// neutral ratio 1.
std::vector<double> NeighbourRatios(const std::vector<StageEaseRow>& rows) {
  std::vector<double> ratios(rows.size(), 1.0);
  for (size_t i = 0; i < rows.size(); ++i) {
    std::vector<double> near;
    for (size_t j = 0; j < rows.size(); ++j)
      if (j != i && rows[j].storyId == rows[i].storyId &&
          std::abs(rows[j].order - rows[i].order) <= 3)
        near.push_back(rows[j].ease);
    if (near.empty()) continue;
    std::sort(near.begin(), near.end());
    const size_t m = near.size() / 2;
    const double median = near.size() % 2 ? near[m] : (near[m - 1] + near[m]) / 2;
    ratios[i] = median > 0 ? rows[i].ease / median : 1.0;
  }
  return ratios;
}

// Takes its rows by value to sort them, so problems come out in story order and ratios[i] matches
// the sorted rows[i]. With neighbours at 50, 60, 70 and 80 the median is 65, so an ease of 110
// gives 1.69 and is reported.
std::vector<std::string> CheckEaseCurve(std::vector<StageEaseRow> rows) {
  std::sort(rows.begin(), rows.end(), [](const StageEaseRow& a, const StageEaseRow& b) {
    return a.storyId != b.storyId ? a.storyId < b.storyId : a.order < b.order;
  });
  std::vector<std::string> problems;
  const std::vector<double> ratios = NeighbourRatios(rows);
  for (size_t i = 0; i < rows.size(); ++i)
    if (ratios[i] > kCurveSpike || ratios[i] < 1.0 / kCurveSpike) {
      char buf[160];
      std::snprintf(buf, sizeof buf, "%.2f x as easy as its neighbours (ease %.1f)", ratios[i],
                    rows[i].ease);
      problems.push_back("stage " + rows[i].label + ": difficulty spike, " + buf);
    }
  return problems;
}

}  // namespace StageGen

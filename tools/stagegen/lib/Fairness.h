#pragma once
// Whether a player can be expected to find a difference: how much of it is a strong, solid
// change at the game's scale, rather than thin edges, faint haze or a few hidden pixels, and how
// easy each stage is against the story's curve.
#include <string>
#include <vector>

#include "Image.h"

namespace StageGen {

// A pixel changes strongly when its colour moves by at least this CIELAB ΔE.
constexpr double kStrongDeltaE = 20.0;
// A strongly changed pixel is solid when every pixel within this many picture pixels changed
// strongly too: on the reference phone one picture pixel is about one screen pixel, so a change
// must be at least 5 px thick (about 0.6 mm) to count, and outlines, slivers and tips do not.
constexpr int kSolidRadius = 2;

struct DifferenceFigures {
  int strongPixels = 0;
  int solidPixels = 0;
  double strongDeltaE = 0;  // mean ΔE over the strong pixels
  double ease = 0;          // grows with the solid area's side and its contrast
};

// Figures of the change from `a` to `b` inside `area`.
DifferenceFigures MeasureDifference(const Image& a, const Image& b, const RectI& area);

// The least solid change a difference needs at a stage's difficulty (0..1).
int MinSolidPixels(double difficulty);

// The ease the story's curve expects at a difficulty, and how far one stage may stray from it.
double TargetEase(double difficulty);
constexpr double kEaseBand = 1.3;  // a stage's ease within [target / band, target * band]

// A stage's ease: the geometric mean of its differences' (the hardest ones weigh in).
double StageEase(const std::vector<DifferenceFigures>& diffs);

// Why a difference is unfair at this difficulty, or empty when it is fair.
std::string UnfairReason(const DifferenceFigures& f, double difficulty);

struct StageEaseRow {
  std::string label;  // e.g. "1_7 (market_002)"
  int storyId = 0;
  int order = 0;
  double difficulty = 0;
  double ease = 0;
};
// Spikes along each story: a stage whose ease is more than `kCurveSpike` times off the median of
// its neighbours (three on each side, same story). One problem line per spike.
constexpr double kCurveSpike = 1.6;
std::vector<std::string> CheckEaseCurve(std::vector<StageEaseRow> rows);
// The ratio of a stage's ease to the median of its neighbours, in row order.
std::vector<double> NeighbourRatios(const std::vector<StageEaseRow>& rows);

}  // namespace StageGen

#pragma once
// Choosing and drawing the differences of one stage: edits of scene items applied to a copy of
// the scene, accepted only when each is visible enough, stays inside its own region, and the
// tap areas around them keep apart.
#include <cstdint>
#include <string>
#include <vector>

#include "Image.h"
#include "Scene.h"

namespace StageGen {

// How hard a stage is, 0 (first stages) to 1 (last stages of the main story).
struct Visibility {
  int minPixels;     // pixels whose colour moves by at least kVisibleDeltaE
  double minDeltaE;  // mean CIELAB ΔE over those pixels
  int minTapSide;    // pixels; never below 80 (0.8 world units)
  int tapPadding;    // pixels added around the changed pixels
};
constexpr double kVisibleDeltaE = 8.0;
Visibility VisibilityFor(double difficulty);

struct Difference {
  DiffKind kind = DiffKind::Colour;
  int item = -1;
  std::string objectName;
  RectI region;   // everything the edit may touch
  RectI changed;  // bounding box of the pixels that differ
  RectI tap;      // tap area in picture pixels
  int visiblePixels = 0;
  double meanDeltaE = 0;
};

struct StagePictures {
  Scene first, second;
  Image p1, p2;
  std::vector<Difference> diffs;
};

// Measures the pixels of `b` that differ from `a` inside `r`.
void MeasureChange(const Image& a, const Image& b, const RectI& r, RectI& changed, int& visible,
                   double& meanDeltaE);

bool MakeDifferences(const Scene& scene, int count, double difficulty, uint64_t seed,
                     StagePictures& out, std::string& error);

}  // namespace StageGen

#pragma once
// What every theme builder uses to put objects into a scene: placement by bottom edge with depth
// ordering, overlap control, and background helpers (hills, gradients, bands).
#include <string>
#include <vector>

#include "Painter.h"
#include "Rng.h"
#include "Scene.h"

namespace StageGen {

class ThemeBuilder {
 public:
  ThemeBuilder(Scene& scene, uint64_t seed) : scene_(scene), rng_(seed) {}
  Rng& R() { return rng_; }
  Scene& S() { return scene_; }
  int W() const { return scene_.width; }
  int H() const { return scene_.height; }

  // Adds an item whose bottom edge is at `bottom`; count and variant are drawn from the kind's
  // ranges unless set afterwards. layer: 0 far, 1 middle, 2 near, 3 air.
  Item& Add(const std::string& kind, double x, double bottom, double w, double h, const Rgb& c1,
            const Rgb& c2, const Rgb& c3, int layer);
  // Tries random spots in [x0,x1] x [bottom0,bottom1] for an item of size (w,h) scaled by a
  // random factor in [s0,s1], rejecting spots that cover other items by more than maxOverlap of
  // either area. Returns nullptr when nothing fits.
  Item* Place(const std::string& kind, double x0, double x1, double b0, double b1, double w,
              double h, double s0, double s1, const Rgb& c1, const Rgb& c2, const Rgb& c3,
              int layer, double maxOverlap = 0.25, int tries = 40);
  // Puts `kind` items along a support (shelf, counter, table), left to right, with gaps.
  void Row(int support, const std::vector<std::string>& kinds, double x0, double x1, double top,
           double minH, double maxH, const std::vector<Rgb>& colours);
  // Places up to n items hidden in the first copy: candidates for "added" differences.
  void Optional(const std::string& kind, double x0, double x1, double b0, double b1, double w,
                double h, const std::vector<Rgb>& colours, int layer, int n);
  double Overlap(const RectI& r, int layerFilter) const;
  Rgb Pick(const std::vector<Rgb>& colours) { return rng_.Pick(colours); }

 private:
  Scene& scene_;
  Rng rng_;
};

// Background painting helpers.
void VerticalGradient(Painter& p, double y0, double y1, double w, const Rgb& top,
                      const Rgb& bottom);
void HillBand(Painter& p, double w, double h, double baseY, double amp, int bumps, uint32_t seed,
              const Rgb& fill, bool outline = true);
void Band(Painter& p, double y, double w, double h, const Rgb& fill);

}  // namespace StageGen

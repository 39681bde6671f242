/*
 * Converts colours between RGB, HSL and CIELAB, and measures the distance between two of them. Hue
 * shifts make a round trip through HSL, while distances first undo the sRGB curve and then go
 * through XYZ to Lab. RGB channels run from 0 to 1, and no function keeps state.
 */
#include "Colour.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace StageGen {

Rgb Hex(uint32_t rgb) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

// t is not clamped: 0 gives a, 1 gives b, and values outside that range extrapolate.
Rgb Mix(const Rgb& a, const Rgb& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Darken(const Rgb& c, double amount) {
  return Mix(c, {0, 0, 0}, amount);
}
Rgb Lighten(const Rgb& c, double amount) {
  return Mix(c, {1, 1, 1}, amount);
}

// Hue is in degrees; greys get hue 0 and saturation 0, which avoids dividing by a zero spread. (1,
// 0.5, 0) gives 30, 1 and 0.5. The 6 added under red keeps hues from going negative: (1, 0, 0.5)
// gives 330.
void ToHsl(const Rgb& c, double& h, double& s, double& l) {
  const double mx = std::max({c.r, c.g, c.b});
  const double mn = std::min({c.r, c.g, c.b});
  l = (mx + mn) / 2;
  if (mx - mn < 1e-9) {
    h = 0;
    s = 0;
    return;
  }
  const double d = mx - mn;
  s = l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
  if (mx == c.r)
    h = (c.g - c.b) / d + (c.g < c.b ? 6 : 0);
  else if (mx == c.g)
    h = (c.b - c.r) / d + 2;
  else
    h = (c.r - c.g) / d + 4;
  h *= 60;
}

static double HueToChannel(double p, double q, double t) {
  if (t < 0) t += 1;
  if (t > 1) t -= 1;
  if (t < 1.0 / 6) return p + (q - p) * 6 * t;
  if (t < 0.5) return q;
  if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
  return p;
}

Rgb FromHsl(double h, double s, double l) {
  // The double fmod wraps negative hues too: -30 becomes 330. ShiftHue relies on this.
  h = std::fmod(std::fmod(h, 360.0) + 360.0, 360.0) / 360.0;
  s = std::clamp(s, 0.0, 1.0);
  l = std::clamp(l, 0.0, 1.0);
  if (s < 1e-9) return {l, l, l};
  const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
  const double p = 2 * l - q;
  return {HueToChannel(p, q, h + 1.0 / 3), HueToChannel(p, q, h), HueToChannel(p, q, h - 1.0 / 3)};
}

Rgb ShiftHue(const Rgb& c, double degrees) {
  double h, s, l;
  ToHsl(c, h, s, l);
  return FromHsl(h + degrees, s, l);
}

static double Linear(double v) {
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// The straight part near black meets the cube root at the threshold, where both give 24/116.
static double LabF(double t) {
  return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
}

Lab ToLab(const Rgb& c) {
  const double r = Linear(std::clamp(c.r, 0.0, 1.0));
  const double g = Linear(std::clamp(c.g, 0.0, 1.0));
  const double b = Linear(std::clamp(c.b, 0.0, 1.0));
  // Dividing by 0.95047 and 1.08883 scales to the D65 white, so white comes out near L 100 with a
  // and b near 0.
  const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
  const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
  const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
  const double fx = LabF(x), fy = LabF(y), fz = LabF(z);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

Lab ToLab8(uint8_t r, uint8_t g, uint8_t b) {
  return ToLab({r / 255.0, g / 255.0, b / 255.0});
}

double DeltaE(const Lab& a, const Lab& b) {
  const double dl = a.l - b.l, da = a.a - b.a, db = a.b - b.b;
  return std::sqrt(dl * dl + da * da + db * db);
}

double DeltaE(const Rgb& a, const Rgb& b) {
  return DeltaE(ToLab(a), ToLab(b));
}

}  // namespace StageGen

#pragma once
// Colours as the generator thinks of them (0..1 floats), with the perceptual helpers the
// difference checks need (CIELAB and ΔE).
#include <cstdint>

namespace StageGen {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

struct Lab {
  double l = 0, a = 0, b = 0;
};

Rgb Hex(uint32_t rgb);
Rgb Mix(const Rgb& a, const Rgb& b, double t);
Rgb Darken(const Rgb& c, double amount);   // towards black, keeping hue
Rgb Lighten(const Rgb& c, double amount);  // towards white
// Hue rotation in degrees and saturation/lightness scaling, via HSL.
Rgb ShiftHue(const Rgb& c, double degrees);
Rgb FromHsl(double hDeg, double s, double l);
void ToHsl(const Rgb& c, double& hDeg, double& s, double& l);

Lab ToLab(const Rgb& c);
Lab ToLab8(uint8_t r, uint8_t g, uint8_t b);
double DeltaE(const Lab& a, const Lab& b);  // CIE76
double DeltaE(const Rgb& a, const Rgb& b);

}  // namespace StageGen

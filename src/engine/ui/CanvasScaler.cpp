/*
 * Computes screen pixels per canvas unit, either fixed or from the screen's size against a
 * reference.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float CanvasScaler::ScaleWithScreenSize(SizeI screen, Vec2 reference, float match) {
  // The logarithms below need positive ratios.
  if (screen.w <= 0 || screen.h <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
  const float t = std::clamp(match, 0.f, 1.f);
  const float logWidth = std::log2(static_cast<float>(screen.w) / reference.x);
  const float logHeight = std::log2(static_cast<float>(screen.h) / reference.y);
  // A 2160x1920 screen against 1080x1920 has logs 1 and 0, so a match of 0.5 gives 2^0.5, about
  // 1.41.
  return std::exp2(Lerp(logWidth, logHeight, t));
}

float CanvasScaler::ScaleFactorFor(SizeI screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  return ScaleWithScreenSize(screen, referenceResolution, matchWidthOrHeight);
}

}  // namespace Engine

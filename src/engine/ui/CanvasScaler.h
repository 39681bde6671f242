#pragma once
// How big canvas units are on this screen. Scaling with the screen size blends between fitting
// the reference width and the reference height in log space, so a blend of 0.5 treats a screen
// twice as wide and half as tall as the reference as the same scale.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Geometry.h"

namespace Engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler final : public Component {
 public:
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{1080, 1920};
  // 0 matches the width, 1 the height.
  float matchWidthOrHeight = 0;
  // Used in constant pixel size mode.
  float scaleFactor = 1;

  float ScaleFactorFor(SizeI screen) const;
  static float ScaleWithScreenSize(SizeI screen, Vec2 reference, float match);
};

}  // namespace Engine

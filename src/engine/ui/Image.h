#pragma once
// A sprite (or, without one, a plain colour rectangle) stretched over the element: simple,
// nine-sliced by the sprite's borders, or filled (horizontal, vertical, radial 360).
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageMesh.h"

namespace Engine {

enum class ImageType { Simple, Sliced, Filled };

class Image : public Graphic {
 public:
  SpritePtr sprite;
  ImageType type = ImageType::Simple;
  // Simple and filled images keep the sprite's proportions, centred in the rectangle.
  bool preserveAspect = false;
  // Sliced images: whether the middle piece is drawn.
  bool fillCenter = true;
  FillMethod fillMethod = FillMethod::Radial360;
  FillOrigin fillOrigin = FillOrigin::Bottom;
  bool fillClockwise = true;
  // Sliced borders: sprite pixels per canvas unit relative to the sprite's own density.
  float pixelsPerUnitMultiplier = 1;

  // Tween hooks (DoFillAmount); clamped to 0..1.
  float GetFillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

  void SetSprite(SpritePtr s) { sprite = std::move(s); }
  // Sizes the element to the sprite's pixels (at 100 sprite pixels per unit, one canvas unit
  // per pixel).
  void SetNativeSize();

  void Draw(const UiDrawContext& context) override;

 private:
  float fillAmount_ = 1;
};

}  // namespace Engine

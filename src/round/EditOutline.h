#pragma once
// A rectangle drawn around its object's unit square (a difference's or a proposal's tap area) in
// the stage maker: four edges of a steady on-screen width whatever the object's scale, and a
// square handle at the bottom-right corner that resizes it.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace QuarvFindDifference::Common {

class EditOutline : public Engine::Component {
 public:
  Engine::Color color{0.2f, 0.85f, 0.35f, 1};
  // Screen pixels, through `camera` (world units of 0.04 without one).
  float thicknessPixels = 4;
  float handlePixels = 18;
  bool showHandle = true;
  Engine::Ref<Engine::Camera> camera;
  int sortingOrder = 20;

  // Edge width and handle size in world units, as last laid out.
  float ThicknessWorld() const;
  float HandleWorld() const;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void Layout();
  std::array<Engine::Ref<Engine::SpriteRenderer>, 5> parts_;  // left, right, top, bottom, handle
};

}  // namespace QuarvFindDifference::Common

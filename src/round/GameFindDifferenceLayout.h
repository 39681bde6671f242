#pragma once
// Places the game screen's parts for the current screen (see RoundLayout): the picture cameras'
// viewports and fit, the bars of the HUD and the effect camera's scale. Applied once the
// pictures are known and again whenever the screen changes size (a resized window).
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Geometry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "round/CameraScreenResolution.h"
#include "round/RoundLayout.h"

namespace QuarvFindDifference::Gameplay {

class GameFindDifferenceLayout : public Engine::Component {
 public:
  // Deepest zoom: the fitted view divided by this.
  static constexpr float kMaxZoomIn = 3;

  Engine::Ref<Engine::CanvasScaler> scaler;
  Engine::Ref<Engine::RectTransform> topBar;
  Engine::Ref<Engine::RectTransform> bottomBar;
  // The wanted boxes' row in the bottom bar: its spacing narrows so every box keeps its size.
  Engine::Ref<Engine::HorizontalLayoutGroup> wantedRow;
  float wantedSpacing = 22;
  Engine::Ref<Engine::SpriteRenderer> mainPicture;
  std::array<Engine::Ref<Engine::Camera>, 2> pictureCameras;
  Engine::Ref<CameraScreenResolution> screenFit;
  Engine::Ref<Engine::Camera> effectCamera;

  void Apply();
  const RoundLayout& Current() const { return layout_; }

 protected:
  void LateUpdate() override;

 private:
  void PlaceBar(Engine::RectTransform* bar, const Engine::RectF& pixels, float scale) const;
  void FitWantedRow();
  RoundLayout layout_;
  Engine::SizeI appliedFor_{0, 0};
  std::size_t wantedCount_ = 0;
};

}  // namespace QuarvFindDifference::Gameplay

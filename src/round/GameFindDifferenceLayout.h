#pragma once
// Places the game screen's parts for the current screen (see RoundLayout): the picture cameras'
// viewports and fit, the HUD's panel and each of its controls, the wanted list's panel and
// boxes, and the effect camera's scale. Applied once the pictures are known and again whenever
// the screen changes size (a resized window), the wanted list changes or `leftHanded` does.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Geometry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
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
  // The HUD's parts, children of `topBar`.
  Engine::Ref<Engine::RectTransform> homeButton, levelName, timerBox, settingButton, hintButton;
  Engine::Ref<Engine::Text> levelText;
  // The hint's prompt, hanging under the hint button.
  Engine::Ref<Engine::RectTransform> hintPrompt;
  // The wanted boxes' parent (stretched over `bottomBar`) and the bar's own panel, which is
  // hidden where the list sits inside the HUD's.
  Engine::Ref<Engine::RectTransform> wantedList;
  Engine::Ref<Engine::Image> wantedPanel;
  Engine::Ref<Engine::SpriteRenderer> mainPicture;
  std::array<Engine::Ref<Engine::Camera>, 2> pictureCameras;
  Engine::Ref<CameraScreenResolution> screenFit;
  Engine::Ref<Engine::Camera> effectCamera;
  // The thumb's buttons on the left (hint, settings) and the rest mirrored.
  bool leftHanded = false;

  void Apply();
  const RoundLayout& Current() const { return layout_; }

 protected:
  void LateUpdate() override;

 private:
  void PlaceBar(Engine::RectTransform* bar, const Engine::RectF& pixels) const;
  // `child` centred on `pixels`, in the coordinates of its parent panel `panel`.
  void PlaceIn(Engine::RectTransform* child, const Engine::RectF& pixels,
               const Engine::RectF& panel) const;
  void PlaceHud();
  void PlaceWanted();
  int WantedCount() const;
  RoundLayout layout_;
  Engine::SizeI appliedFor_{0, 0};
  int wantedCount_ = -1;
  bool appliedLeftHanded_ = false;
};

}  // namespace QuarvFindDifference::Gameplay

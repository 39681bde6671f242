#pragma once
// The picture stage's edit mode under a mouse or a finger (the stage maker): press on a
// difference to select it, drag it to move it, drag its corner handle to resize it; the wheel
// zooms both pictures about the pointer and a drag off the differences looks around a zoomed
// picture. Works through either picture camera; presses over the UI are left to the UI.
#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/HandlerList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "round/HiddenObject.h"
#include "round/StagePictureSetup.h"

namespace QuarvFindDifference::Common {

class PictureEditTool : public Engine::Component {
 public:
  // A tap area is never made smaller than this (picture-data units) by a drag.
  static constexpr float kSmallestSide = 0.2f;
  // Pixels a pointer must travel before a press becomes a drag.
  static constexpr float kDragThresholdPixels = 6;
  // Pixels around the corner that count as the resize handle.
  static constexpr float kHandlePixels = 22;
  // Closest zoom: the fitted view divided by this.
  static constexpr float kMaxZoomIn = 8;
  // Zoom per wheel step.
  static constexpr float kWheelZoomStep = 1.2f;

  std::array<Engine::Ref<Engine::Camera>, 2> cameras;
  Engine::Ref<StagePictureSetup> pictureSetup;

  // A difference was moved or resized by a drag.
  Engine::HandlerList<HiddenObject&> onEdited;
  // The selection changed (null: none).
  Engine::HandlerList<HiddenObject*> onSelected;
  // A tap on the picture that hit no difference, in world coordinates.
  Engine::HandlerList<Engine::Vec2> onEmptyTap;

  // The view that shows the whole picture (set when the picture is fitted): both cameras zoom
  // in from it and never out past it.
  void SetFittedView(float orthographicSize, Engine::Vec2 pictureSize);
  HiddenObject* Selected() const { return selected_.Get(); }
  void Select(HiddenObject* object);
  // The difference under a world point, front (latest) first; null if none.
  HiddenObject* HitTest(Engine::Vec2 world) const;

 protected:
  void Update() override;

 private:
  enum class Mode { None, Press, Move, Resize, Pan };
  Engine::Camera* CameraAt(Engine::Vec2 screen) const;
  void Zoom(Engine::Camera& under, Engine::Vec2 screen, float wheel);
  // Moves both cameras to `centre`, kept so the picture still fills what it can of the view.
  void LookAt(Engine::Vec2 centre);

  Mode mode_ = Mode::None;
  std::int64_t pointer_ = 0;
  Engine::Ref<Engine::Camera> camera_;
  Engine::Ref<HiddenObject> selected_;
  Engine::Vec2 startScreen_;
  Engine::Vec2 startWorld_;
  Engine::Vec3 startPosition_;
  Engine::Vec3 startScale_;
  bool onHandle_ = false;
  bool hit_ = false;
  float fittedSize_ = 0;
  Engine::Vec2 pictureSize_;
  Engine::Vec2 startCamera_;
};

}  // namespace QuarvFindDifference::Common

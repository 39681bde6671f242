#pragma once
// The touch layer of a world: fingers made from Input's pointers, completed taps, pinch and drag
// gestures. It runs in the TouchEvents phase, after the UI has had the pointers, so the over-UI
// test it asks answers for the current frame.
//
// Gestures read the fingers held now; a finger that began over UI is left out unless a filter
// asks for it, so a drag on a button never pans the world behind it.
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/HandlerList.h"
#include "engine/core/World.h"
#include "engine/input/Finger.h"
#include "engine/render/Geometry.h"

namespace Engine {

struct FingerFilter {
  bool ignoreStartedOverGui = true;
  // Only fingers that went down inside this screen rectangle (pixels), when set.
  std::optional<RectF> startedInside;
};

class TouchInput final : public WorldService {
 public:
  // A tap lifts within this much real time...
  static constexpr double kTapSeconds = 0.5;
  // ...and never strays further than this from where it went down (times the screen density).
  static constexpr float kDragThresholdPixels = 10;
  // A wheel turn never shrinks the view by more than this factor in one frame.
  static constexpr float kMinWheelFactor = 0.1f;

  explicit TouchInput(World& world);
  ~TouchInput() override;
  static TouchInput& Of(World& world) { return world.Service<TouchInput>(); }

  // Fingers held now or lifted this frame, in the order they went down.
  const std::vector<Finger>& Fingers() const { return fingers_; }
  // Held fingers that pass the filter.
  std::vector<const Finger*> GetFingers(const FingerFilter& filter = {}) const;
  // Fingers listed this frame, lifted ones included: a one-finger tap sees a count of 1.
  int FingerCount() const { return static_cast<int>(fingers_.size()); }
  int HeldFingerCount() const;

  // The pinch this frame of the filtered fingers: current spread / previous spread (above 1
  // when they move apart), times the wheel's share (below).
  float PinchScale(const FingerFilter& filter = {}, float wheelSensitivity = 0) const;
  // What a view's size is multiplied by for that pinch: previous / current spread, and for the
  // wheel 1 - wheel x sensitivity (turning it away from the player zooms in). The wheel counts
  // only while the mouse is where the filter allows a finger to start.
  float PinchRatio(const FingerFilter& filter = {}, float wheelSensitivity = 0) const;
  // Average movement of the filtered fingers this frame, in screen pixels.
  Vec2 ScreenDelta(const FingerFilter& filter = {}) const;

  static Vec2 ScreenCenter(std::span<const Finger* const> fingers);
  static Vec2 LastScreenCenter(std::span<const Finger* const> fingers);
  static float PinchScale(std::span<const Finger* const> fingers);

  // The UI's event system answers whether a screen point is over a UI element.
  void SetOverUiQuery(std::function<bool(Vec2)> query) { overUi_ = std::move(query); }
  bool IsOverUi(Vec2 screenPoint) const { return overUi_ && overUi_(screenPoint); }
  // Drag threshold in pixels for this screen.
  float DragThreshold() const;

  HandlerList<const Finger&> onFingerDown;
  HandlerList<const Finger&> onFingerTap;  // before onFingerUp of the same finger
  HandlerList<const Finger&> onFingerUp;

 private:
  void RunPhase();
  void Track();
  bool Passes(const Finger& finger, const FingerFilter& filter) const;
  float WheelFactor(const FingerFilter& filter, float sensitivity) const;

  World& world_;
  HandlerId system_;
  std::vector<Finger> fingers_;
  std::function<bool(Vec2)> overUi_;
};

}  // namespace Engine

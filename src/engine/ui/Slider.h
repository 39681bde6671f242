#pragma once
// A value between min and max picked along a track: a tap on the track jumps there, a drag
// follows the pointer (grabbing the handle keeps the grab offset). The fill rectangle spans
// from the start to the value and the handle sits at the value; both are placed by anchors in
// their parents, whose rectangle is the track.
#include "engine/core/HandlerList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  HandlerList<float> onValueChanged;

  float Value() const;
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float NormalizedValue() const;
  void SetNormalizedValue(float normalized);

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 protected:
  void LateUpdate() override;

 private:
  float Clamp(float value) const;
  void Set(float value, bool notify);
  // The track: the handle's parent, else the fill's parent, else the slider itself.
  RectTransform* TrackRect() const;
  void UpdateFromPointer(Vec2 screen);
  void UpdateVisuals();
  bool Horizontal() const;
  bool Reversed() const;

  float value_ = 0;
  Vec2 grabOffset_{};
};

}  // namespace Engine

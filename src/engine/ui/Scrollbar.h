#pragma once
// A bar whose handle shows a scroll position (value 0..1) and the visible share (size 0..1);
// dragging the handle or tapping the track sets the value.
#include "engine/core/HandlerList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class RectTransform;

enum class ScrollbarDirection { LeftToRight, BottomToTop };

class Scrollbar : public Selectable, public IDragHandler {
 public:
  ScrollbarDirection direction = ScrollbarDirection::BottomToTop;
  // Placed by anchors inside its parent, which is the track.
  Ref<RectTransform> handleRect;
  HandlerList<float> onValueChanged;

  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float Size() const { return size_; }
  void SetSize(float size);

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 protected:
  void LateUpdate() override;

 private:
  void Set(float value, bool notify);
  void UpdateFromPointer(Vec2 screen);
  void UpdateVisuals();
  float value_ = 0;
  float size_ = 0.2f;
};

}  // namespace Engine

/*
 * Keeps a value within a range and maps it to and from positions along a track. Pointer positions
 * become a fraction of the track's length, then a value, which passes through one setter that
 * clamps, moves the fill and handle, and notifies. The last LateUpdate step repeats the clamping
 * and placing, so public fields edited directly take effect without a setter.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

bool Slider::Horizontal() const {
  return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
}

bool Slider::Reversed() const {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::Clamp(float v) const {
  // The ends are sorted because minValue may be above maxValue, and std::clamp needs its low bound
  // first.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

float Slider::Value() const {
  return Clamp(value_);
}

void Slider::SetValue(float value) {
  Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
  Set(value, false);
}

void Slider::Set(float value, bool notify) {
  const float v = Clamp(value);
  // The value is stored before the handlers run, so a handler that sets the same value again stops
  // here instead of recursing.
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(v);
}

float Slider::NormalizedValue() const {
  if (maxValue == minValue) return 0;
  // Also holds for a swapped range: with min 10, max 0 and value 8 it gives -2 / -10 = 0.2.
  return std::clamp((Value() - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(Lerp(minValue, maxValue, std::clamp(normalized, 0.f, 1.f)));
}

RectTransform* Slider::TrackRect() const {
  if (RectTransform* h = handleRect.Get())
    if (RectTransform* p = h->ParentRect()) return p;
  if (RectTransform* f = fillRect.Get())
    if (RectTransform* p = f->ParentRect()) return p;
  return GetGameObject().GetComponent<RectTransform>();
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (!IsInteractable()) return;
  // Clears the offset of an earlier grab, which would otherwise shift a tap on the bare track.
  grabOffset_ = {};
  // Grabbing the handle keeps it under the finger where it was taken, instead of jumping.
  if (RectTransform* h = handleRect.Get(); h && h->ContainsScreenPoint(data.position)) {
    RectTransform* track = TrackRect();
    const auto p = track ? track->ScreenPointToLocalPoint(data.position) : std::nullopt;
    const auto c =
        track ? track->ScreenPointToLocalPoint(h->LocalPointToScreenPoint(h->Rect().Center()))
              : std::nullopt;
    // With the handle's centre at 50 and the pointer at 54 the offset is 4, so dragging to 74 puts
    // the centre at 70.
    if (p && c) grabOffset_ = *p - *c;
    return;
  }
  UpdateFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
  if (IsInteractable()) UpdateFromPointer(data.position);
}

void Slider::UpdateFromPointer(Vec2 screen) {
  RectTransform* track = TrackRect();
  if (!track) return;
  const auto local = track->ScreenPointToLocalPoint(screen);
  if (!local) return;
  const UiRect r = track->Rect();
  const Vec2 p = *local - grabOffset_;
  const float length = Horizontal() ? r.width : r.height;
  if (length <= 0) return;
  // Measured from the rectangle's own edge: with r.x = -100, width 200 and p.x = 50 this is 0.75,
  // or 0.25 once reversed.
  float t = Horizontal() ? (p.x - r.x) / r.width : (p.y - r.y) / r.height;
  t = std::clamp(t, 0.f, 1.f);
  if (Reversed()) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::UpdateVisuals() {
  const float t = NormalizedValue();
  const int axis = Horizontal() ? 0 : 1;
  // Writes one axis only, so the anchors across the track keep what the layout gave them.
  auto set = [axis](Vec2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
  if (RectTransform* f = fillRect.Get()) {
    Vec2 lo = f->anchorMin, hi = f->anchorMax;
    set(lo, Reversed() ? 1 - t : 0);
    set(hi, Reversed() ? 1 : t);
    f->SetAnchors(lo, hi);
  }
  if (RectTransform* h = handleRect.Get()) {
    const float at = Reversed() ? 1 - t : t;
    Vec2 lo = h->anchorMin, hi = h->anchorMax;
    set(lo, at);
    set(hi, at);
    h->SetAnchors(lo, hi);
  }
}

void Slider::LateUpdate() {
  Selectable::LateUpdate();
  // Stored directly rather than through Set, so a value moved by a changed range doesn't invoke
  // onValueChanged.
  value_ = Value();  // min, max or whole numbers may have changed
  UpdateVisuals();
}

}  // namespace Engine

/*
 * Holds a value and a size between 0 and 1 and shows both through the handle's anchors in its
 * track. Pointer input is turned into a value by UpdateFromPointer and passes through Set, which
 * clamps it, moves the handle and then notifies.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Scrollbar::SetValue(float value) {
  Set(value, true);
}

void Scrollbar::SetValueWithoutNotify(float value) {
  Set(value, false);
}

void Scrollbar::Set(float value, bool notify) {
  const float v = std::clamp(value, 0.f, 1.f);
  // An unchanged value ends here, so listeners hear only of real changes.
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(v);
}

void Scrollbar::SetSize(float size) {
  size_ = std::clamp(size, 0.f, 1.f);
  UpdateVisuals();
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (IsInteractable()) UpdateFromPointer(data.position);
}

void Scrollbar::OnDrag(PointerEventData& data) {
  if (IsInteractable()) UpdateFromPointer(data.position);
}

void Scrollbar::UpdateFromPointer(Vec2 screen) {
  RectTransform* handle = handleRect.Get();
  RectTransform* track = handle ? handle->ParentRect() : nullptr;
  if (!track) track = GetGameObject().GetComponent<RectTransform>();
  if (!track) return;
  const auto local = track->ScreenPointToLocalPoint(screen);
  if (!local) return;
  const UiRect r = track->Rect();
  const bool horizontal = direction == ScrollbarDirection::LeftToRight;
  const float length = horizontal ? r.width : r.height;
  const float travel = length * (1 - size_);
  // A handle as long as the track has nowhere to go, and the division below would fail.
  if (travel <= 0) return;
  // The handle's middle follows the pointer.
  const float along = horizontal ? local->x - r.x : local->y - r.y;
  // On a track of 200 with size 0.2 the handle is 40 and its travel 160, so a pointer at 100 gives
  // (100 - 20) / 160 = 0.5. Set clamps positions beyond the ends.
  SetValue((along - length * size_ / 2) / travel);
}

void Scrollbar::UpdateVisuals() {
  RectTransform* h = handleRect.Get();
  if (!h) return;
  // At value 1 and size 0.2 the handle spans 0.8 to 1, ending flush with the track.
  const float start = value_ * (1 - size_);
  Vec2 lo = h->anchorMin, hi = h->anchorMax;
  if (direction == ScrollbarDirection::LeftToRight) {
    lo.x = start;
    hi.x = start + size_;
  } else {
    lo.y = start;
    hi.y = start + size_;
  }
  h->SetAnchors(lo, hi);
}

void Scrollbar::LateUpdate() {
  Selectable::LateUpdate();
  UpdateVisuals();
}

}  // namespace Engine

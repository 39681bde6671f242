/*
 * Works out which normalised scroll position brings an element to the middle of the window, then
 * jumps or glides there. Awake stores the references the other methods read, so a move requested
 * before it does nothing. Both kinds of move take their goal from GetScrollTargetPos, which
 * measures element and window in the scroll view's own local space.
 */
#include "menus/home/ScrollRectEnsureVisible.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Mask.h"

using namespace Engine;

void ScrollRectEnsureVisible::Awake() {
  GameObject& self = GetGameObject();
  scrollRect_ = self.GetComponent<ScrollRect>();
  scrollTransform_ = self.GetComponent<RectTransform>();
  // A mask on this same object is passed over; without one further down, GetScrollTargetPos falls
  // back to the viewport and then to the scroll view's own rectangle.
  if (!maskTransform)
    for (Mask* mask : self.GetComponentsInChildren<Mask>(true))
      if (&mask->GetGameObject() != &self) {
        maskTransform = mask->GetGameObject().GetComponent<RectTransform>();
        break;
      }
}

std::optional<Vec2> ScrollRectEnsureVisible::CentreInView(const RectTransform& element) const {
  const RectTransform* view = scrollTransform_.Get();
  if (!view) return std::nullopt;
  const Vec2 screen = element.LocalPointToScreenPoint(element.Rect().Center());
  return view->ScreenPointToLocalPoint(screen);
}

Vec2 ScrollRectEnsureVisible::GetScrollTargetPos(RectTransform& target) {
  ScrollRect* scroll = scrollRect_.Get();
  if (!scroll) return {};
  const Vec2 current = scroll->GetNormalizedPosition();
  const RectTransform* window = maskTransform ? maskTransform.Get() : scroll->viewport.Get();
  if (!window) window = scrollTransform_.Get();
  const auto item = CentreInView(target);
  const auto middle = window ? CentreInView(*window) : std::nullopt;
  if (!item || !middle) return current;
  const Vec2 offset = *middle - *item;
  const Vec2 room = scroll->ContentBounds().Size() - scroll->ViewBounds().Size();
  Vec2 step{};
  // Content as large as the view leaves no room to divide by, so that axis keeps its position.
  // With 1000 units of content in a 400 unit view, room is 600; an item 150 below the middle gives
  // a step of 0.25, taking position 1 to 0.75.
  if (scroll->horizontal && std::fabs(room.x) > 1e-3f) step.x = offset.x / room.x;
  if (scroll->vertical && std::fabs(room.y) > 1e-3f) step.y = offset.y / room.y;
  Vec2 result = current - step;
  if (scroll->movementType != MovementType::Unrestricted)
    result = {std::clamp(result.x, 0.0f, 1.0f), std::clamp(result.y, 0.0f, 1.0f)};
  return result;
}

void ScrollRectEnsureVisible::CenterOnItem(RectTransform& target) {
  ScrollRect* scroll = scrollRect_.Get();
  if (!scroll) return;
  const Vec2 to = GetScrollTargetPos(target);
  scroll->StopMovement();
  scroll->SetNormalizedPosition(to);
}

void ScrollRectEnsureVisible::TweenCenterOnItem(RectTransform& target, float tweenSpeed,
                                                std::function<void()> onDone) {
  ScrollRect* scroll = scrollRect_.Get();
  if (!scroll) return;
  const Vec2 to = GetScrollTargetPos(target);
  const Vec2 from = scroll->GetNormalizedPosition();
  const float distance = std::hypot(to.x - from.x, to.y - from.y);
  // A distance of 0.5 at speed 2 takes 0.25 seconds; a speed of zero or less gives no duration.
  const float duration = tweenSpeed > 0 ? distance / tweenSpeed : 0;
  scroll->StopMovement();
  DoNormalizedPos(*scroll, to, duration).SetRealTime().OnComplete(std::move(onDone));
}

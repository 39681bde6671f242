/*
 * Scrolls by changing the content's anchoredPosition, measuring both rectangles in the viewport's
 * local space. A drag is anchored in OnBeginDrag, followed in OnDrag and let go in OnEndDrag,
 * unless it was handed to an object above, which then gets all three calls. LateUpdate springs or
 * glides the content while it is not dragged, samples its velocity while it is, and then refreshes
 * the bars and reports a changed position. CalculateOffset supplies the overshoot to both the
 * pointer handlers and LateUpdate, so they agree on where the edges are.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiMotion.h"

namespace Engine {

namespace {

float& At(Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float At(const Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
  if (RectTransform* v = viewport.Get()) return v;
  return GetGameObject().GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  const RectTransform* view = ViewRect();
  if (!view) return {};
  const UiRect r = view->Rect();
  return {r.Min(), r.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  const RectTransform* view = ViewRect();
  const RectTransform* c = content.Get();
  if (!view || !c) return {};
  // A view squashed by a zero scale has no inverse map, so the bounds come back empty.
  const auto toView = view->LocalToScreen().Inverse();
  if (!toView) return {};
  // Going through screen space brings in the scale and rotation of the content and of whatever
  // lies between it and the view. The corners are then boxed, as a rotated rectangle is not
  // aligned with the view's axes.
  const Affine2 m = *toView * c->LocalToScreen();
  const UiRect r = c->Rect();
  const Vec2 corners[4] = {m.Apply(r.Min()), m.Apply({r.x, r.y + r.height}), m.Apply(r.Max()),
                           m.Apply({r.x + r.width, r.y})};
  Bounds b{corners[0], corners[0]};
  for (const Vec2& p : corners) {
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  const Bounds view_ = ViewBounds();
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = At(view_.Size(), axis) - At(b.Size(), axis);
    // Pads short content to the view's size. With a view 300 high, content 100 high and pivot y of
    // 1, the excess of 200 all goes below, so the content rests at the top; a pivot of 0.5 puts
    // 100 on each side.
    if (excess > 0) {
      At(b.min, axis) -= excess * At(c->pivot, axis);
      At(b.max, axis) += excess * (1 - At(c->pivot, axis));
    }
  }
  return b;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset{};
  if (movementType == MovementType::Unrestricted || !content) return offset;
  const Bounds view = ViewBounds();
  Bounds b = ContentBounds();
  b.min += delta;
  b.max += delta;
  // ContentBounds is at least as large as the view, so at most one edge per axis can have come
  // inside. With a view from 0 to 100, content from 10 to 210 gives -10 and content from -120 to
  // 80 gives 20.
  if (horizontal) {
    if (b.min.x > view.min.x)
      offset.x = view.min.x - b.min.x;
    else if (b.max.x < view.max.x)
      offset.x = view.max.x - b.max.x;
  }
  if (vertical) {
    if (b.max.y < view.max.y)
      offset.y = view.max.y - b.max.y;
    else if (b.min.y > view.min.y)
      offset.y = view.min.y - b.min.y;
  }
  return offset;
}

void ScrollRect::SetContentPosition(Vec2 position) {
  RectTransform* c = content.Get();
  if (!c) return;
  // An axis that doesn't scroll keeps its present coordinate, whatever the caller worked out for
  // it.
  if (!horizontal) position.x = c->anchoredPosition.x;
  if (!vertical) position.y = c->anchoredPosition.y;
  c->anchoredPosition = position;
}

float ScrollRect::NormalizedAxis(int axis) const {
  if (!content || !ViewRect()) return 0;
  const Bounds view = ViewBounds(), b = ContentBounds();
  const float hidden = At(b.Size(), axis) - At(view.Size(), axis);
  // With nothing hidden there is no range to divide by, so the result is one end or the other.
  if (hidden <= 0.001f) return At(view.min, axis) > At(b.min, axis) + 0.001f ? 1.f : 0.f;
  // A view from 0 to 100 over content from -50 to 250 hides 200 and gives 50 / 200 = 0.25.
  // Over-pulled content gives values below 0 or above 1.
  return (At(view.min, axis) - At(b.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedAxis(float value, int axis) {
  RectTransform* c = content.Get();
  if (!c || !ViewRect()) return;
  if (movementType != MovementType::Unrestricted) value = std::clamp(value, 0.f, 1.f);
  const Bounds view = ViewBounds(), b = ContentBounds();
  const float hidden = At(b.Size(), axis) - At(view.Size(), axis);
  // The inverse of NormalizedAxis: with 200 hidden and the view starting at 0, a value of 0.25
  // puts the content's lower edge at -50.
  const float wantedMin = At(view.min, axis) - value * hidden;
  const float move = wantedMin - At(b.min, axis);
  // Returns before the velocity is cleared, so setting the position it already has doesn't stop a
  // glide.
  if (std::fabs(move) < 0.001f) return;
  At(c->anchoredPosition, axis) += move;
  At(velocity_, axis) = 0;
}

Vec2 ScrollRect::GetNormalizedPosition() const {
  return {NormalizedAxis(0), NormalizedAxis(1)};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  SetNormalizedAxis(position.x, 0);
  SetNormalizedAxis(position.y, 1);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  forwardTo_ = nullptr;
  const Vec2 d = data.position - data.pressPosition;
  // A vertical-only view passes on a drag of (30, 5) but keeps one of (5, 30); an exact diagonal
  // is kept too.
  const bool across = (!horizontal && std::fabs(d.x) > std::fabs(d.y)) ||
                      (!vertical && std::fabs(d.y) > std::fabs(d.x));
  if (across) {
    // The search starts at the parent, or it would find this view itself. When nothing above takes
    // drags, the view handles the drag after all.
    GameObject* above = EventSystem::FindHandler<IDragHandler>(GetGameObject().Parent());
    if (above) {
      forwardTo_ = above;
      EventSystem::Send<IBeginDragHandler>(above,
                                           [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
      return;
    }
  }
  const RectTransform* view = ViewRect();
  if (!view || !content) return;
  const auto local = view->ScreenPointToLocalPoint(data.position);
  if (!local) return;
  // OnDrag measures from these two fixed points instead of adding up steps, so movement lost at an
  // edge doesn't shift the content against the pointer.
  pointerStart_ = *local;
  contentStart_ = content->anchoredPosition;
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (GameObject* above = forwardTo_.Get()) {
    EventSystem::Send<IDragHandler>(above, [&](IDragHandler& h) { h.OnDrag(data); });
    return;
  }
  const RectTransform* view = ViewRect();
  RectTransform* c = content.Get();
  if (!dragging_ || !view || !c) return;
  const auto local = view->ScreenPointToLocalPoint(data.position);
  if (!local) return;
  Vec2 position = contentStart_ + (*local - pointerStart_);
  const Vec2 offset = CalculateOffset(position - c->anchoredPosition);
  // Lands exactly on the edge when the pointer has gone past it. Elastic movement then moves off
  // the edge again by what RubberDelta makes of the overshoot; clamped movement stays there.
  position += offset;
  if (movementType == MovementType::Elastic) {
    const Vec2 viewSize = ViewBounds().Size();
    for (int axis = 0; axis < 2; ++axis)
      if (At(offset, axis) != 0)
        At(position, axis) -= RubberDelta(At(offset, axis), At(viewSize, axis));
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
  if (GameObject* above = forwardTo_.Get()) {
    EventSystem::Send<IEndDragHandler>(above, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    forwardTo_ = nullptr;
    return;
  }
  // The velocity is left alone, since LateUpdate glides on with it.
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
  RectTransform* c = content.Get();
  if (!c) return;
  Vec2 delta{0, -data.scrollDelta};
  // A view that only scrolls sideways takes the wheel sideways.
  if (horizontal && !vertical) {
    delta.x = delta.y;
    delta.y = 0;
  }
  Vec2 position = c->anchoredPosition + delta * scrollSensitivity;
  // Elastic content may overshoot here and is brought back by the spring in LateUpdate.
  if (movementType == MovementType::Clamped)
    position += CalculateOffset(position - c->anchoredPosition);
  SetContentPosition(position);
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.Get();
  if (!c || !ViewRect()) return;
  const float dt = GetWorld().GetTime().RealDeltaTime();
  const Vec2 offset = CalculateOffset({});
  if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
    Vec2 position = c->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
        float speed = At(velocity_, axis);
        const float from = At(c->anchoredPosition, axis);
        const float to = from + At(offset, axis);
        At(position, axis) = SmoothDamp(from, to, speed, elasticity, dt);
        // The spring approaches without ever arriving and crawls once slow; within half a
        // unit (about a pixel) is home.
        if (std::fabs(At(position, axis) - to) < 0.5f) {
          At(position, axis) = to;
          speed = 0;
        }
        if (std::fabs(speed) < 1) speed = 0;
        At(velocity_, axis) = speed;
      } else if (inertia) {
        float& v = At(velocity_, axis);
        // Raising the rate to the elapsed time makes the glide independent of the frame rate: at
        // 0.135, a speed of 100 falls to 13.5 after one second however many frames that took.
        v *= std::pow(decelerationRate, dt);
        // Decay alone never reaches zero; cutting off slow speeds lets the view come to rest.
        if (std::fabs(v) < 1) v = 0;
        At(position, axis) += v * dt;
      } else {
        At(velocity_, axis) = 0;
      }
    }
    // A glide can carry the content past an edge within one step, so it is corrected before being
    // written.
    if (movementType == MovementType::Clamped)
      position += CalculateOffset(position - c->anchoredPosition);
    SetContentPosition(position);
  }
  // A zero time step would divide by zero. Blending evens out jerky pointer input: a step of 0.02
  // s gives the newest sample a weight of 0.2, and the cap at 1 stops long steps from overshooting
  // it.
  if (dragging_ && inertia && dt > 0) {
    const Vec2 now = (c->anchoredPosition - previousPosition_) / dt;
    velocity_ = Lerp(velocity_, now, std::min(1.f, dt * 10));
  }
  // Stored after the velocity sample, which needs the old value, and also when idle, so a new drag
  // starts from a current position.
  previousPosition_ = c->anchoredPosition;
  UpdateScrollbars();
  const Vec2 normalized = GetNormalizedPosition();
  if (normalized != lastNormalized_) {
    // The starting value of -1, -1 marks the first pass, which records the position without
    // reporting a change.
    const bool first = lastNormalized_ == Vec2{-1, -1};
    lastNormalized_ = normalized;
    if (!first) onValueChanged.Invoke(normalized);
  }
}

void ScrollRect::Bind(Ref<Scrollbar>& slot, HandlerId& handler, Scrollbar* bar, int axis) {
  // The old bar's handler goes first, or that bar would keep driving this view.
  if (Scrollbar* old = slot.Get()) old->onValueChanged.Remove(handler);
  slot = bar;
  handler = 0;
  if (!bar) return;
  handler = bar->onValueChanged.Add([this, axis](float v) { SetNormalizedAxis(v, axis); }, this);
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
  Bind(horizontalBar_, horizontalHandler_, bar, 0);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
  Bind(verticalBar_, verticalHandler_, bar, 1);
}

void ScrollRect::UpdateScrollbars() {
  if (!horizontalBar_ && !verticalBar_) return;
  const Bounds view = ViewBounds(), b = ContentBounds();
  const Vec2 offset = CalculateOffset({});
  auto update = [&](Scrollbar* bar, int axis) {
    if (!bar) return;
    const float size = At(b.Size(), axis);
    // A view of 100 over content of 400 gives 0.25; pulling 20 past an edge shrinks the handle to
    // 80 / 400 = 0.2.
    bar->SetSize(size > 0 ? (At(view.Size(), axis) - std::fabs(At(offset, axis))) / size : 1);
    // Notifying would come back through the handler added in Bind and could move the content and
    // stop its glide.
    bar->SetValueWithoutNotify(NormalizedAxis(axis));
  };
  update(horizontalBar_.Get(), 0);
  update(verticalBar_.Get(), 1);
}

}  // namespace Engine

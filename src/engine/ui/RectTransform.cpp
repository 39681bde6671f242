/*
 * Computes where a UI element lies from its anchors, pivot, anchored position and size delta.
 * Place does the arithmetic inside a parent rectangle; FrameIn joins the result with the parent's
 * transform, and Frame climbs through the ancestors to a canvas or the screen. No frame is stored
 * here, so a changed field takes effect on the next query, and each query walks the chain again.
 * Local coordinates have their origin at the pivot, and screen and world queries map through the
 * frame's toScreen.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiWalk.h"

namespace Engine {

RectPlacement RectTransform::Place(const UiRect& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                                   Vec2 anchoredPosition, Vec2 sizeDelta) {
  // When both anchors coincide the span is 0 and sizeDelta is the size itself. For a parent 200
  // wide, anchors 0 to 1, sizeDelta -20 and a centred pivot, the size is 180 and the pivot lies at
  // 100, leaving a margin of 10 on both sides.
  const Vec2 span{parent.width * (anchorMax.x - anchorMin.x),
                  parent.height * (anchorMax.y - anchorMin.y)};
  const Vec2 size = span + sizeDelta;
  // The pivot sits at the same fraction of the anchor span as of the element itself.
  const Vec2 anchorRef{parent.x + parent.width * Lerp(anchorMin.x, anchorMax.x, pivot.x),
                       parent.y + parent.height * Lerp(anchorMin.y, anchorMax.y, pivot.y)};
  RectPlacement out;
  out.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  out.pivotInParent = anchorRef + anchoredPosition;
  return out;
}

Vec2 RectTransform::OffsetMin() const {
  // The offset of the element's minimum corner from the minimum anchor corner. The parent's size
  // cancels out, so no parent is needed.
  return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vec2 RectTransform::OffsetMax() const {
  return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x),
          anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMin(Vec2 offset) {
  const Vec2 change = offset - OffsetMin();
  // Size and position change together so that the opposite corner stays put. Moving the minimum by
  // 5 with a centred pivot takes 5 off the size and shifts the position by 2.5, which leaves
  // OffsetMax unchanged.
  sizeDelta -= change;
  anchoredPosition += Vec2{change.x * (1 - pivot.x), change.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMax(Vec2 offset) {
  const Vec2 change = offset - OffsetMax();
  sizeDelta += change;
  anchoredPosition += Vec2{change.x * pivot.x, change.y * pivot.y};
}

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {};
  sizeDelta = {};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  // The anchors already contribute their share of the parent: for a size of 300 in a parent 400
  // wide with anchors 0.25 to 0.75, sizeDelta becomes 100.
  const Vec2 parentSize = ParentFrame().rect.Size();
  if (axis == Axis::Horizontal)
    sizeDelta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
  else
    sizeDelta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
}

Affine2 RectTransform::LocalToParent(const UiRect& parentRect) const {
  const RectPlacement p =
      Place(parentRect, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta);
  const Transform& t = GetTransform();
  const Vec3 scale = t.LocalScale();
  // The rightmost factor applies first: scale, then rotation, then the move to the pivot's place.
  // The local origin is the pivot, so an element turns and scales around it.
  Affine2 m = Affine2::Translation(p.pivotInParent);
  if (t.LocalRotation() != 0) m = m * Affine2::Rotation(t.LocalRotation());
  return m * Affine2::Scaling({scale.x, scale.y});
}

UiFrame RectTransform::FrameIn(const UiFrame& parent) const {
  // The size excludes the element's own scale, which is carried by toScreen; children are
  // therefore laid out in unscaled units.
  const Vec2 size =
      Place(parent.rect, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta).rect.Size();
  return {{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y},
          parent.toScreen * LocalToParent(parent.rect)};
}

UiFrame RectTransform::ParentFrame() const {
  if (const RectTransform* parent = ParentRect()) return parent->Frame();
  return Canvas::ScreenFrame(GetWorld());
}

UiFrame RectTransform::Frame() const {
  // A canvas's own rectangle is the screen: its fields are not used.
  if (const Canvas* canvas = GetGameObject().GetComponent<Canvas>()) return canvas->RootFrame();
  return FrameIn(ParentFrame());
}

RectTransform* RectTransform::ParentRect() const {
  // Objects without a RectTransform are skipped, so their own transforms have no effect on the
  // elements below them.
  for (GameObject* o = GetGameObject().Parent(); o; o = o->Parent())
    if (RectTransform* r = o->GetComponent<RectTransform>()) return r;
  return nullptr;
}

Canvas* RectTransform::GetCanvas() const {
  return GetGameObject().GetComponentInParent<Canvas>();
}

std::array<Vec2, 4> RectTransform::ScreenCorners() const {
  const UiFrame f = Frame();
  const UiRect& r = f.rect;
  // In local space the order is bottom-left, top-left, top-right, bottom-right; a rotated element
  // keeps this order, so the first corner need not be lowest on screen.
  return {f.toScreen.Apply(r.Min()), f.toScreen.Apply({r.x, r.y + r.height}),
          f.toScreen.Apply(r.Max()), f.toScreen.Apply({r.x + r.width, r.y})};
}

RectF RectTransform::ScreenRect() const {
  return ScreenBounds(Frame());
}

std::optional<Vec2> RectTransform::ScreenPointToLocalPoint(Vec2 screen) const {
  // A transform that flattens the element, such as a scale of 0 on one axis, has no inverse, so
  // callers must handle the empty result.
  const auto inverse = LocalToScreen().Inverse();
  if (!inverse) return std::nullopt;
  return inverse->Apply(screen);
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  const UiFrame f = Frame();
  const auto inverse = f.toScreen.Inverse();
  // Testing in local space follows the rotated shape exactly, unlike ScreenRect, whose bounds are
  // wider.
  return inverse && f.rect.Contains(inverse->Apply(screen));
}

namespace {
Vec3 ScreenToWorld(const RectTransform& rt, Vec2 screen) {
  // The canvas decides how screen and world points correspond; an element outside any canvas uses
  // the conversion without a camera.
  if (const Canvas* canvas = rt.GetCanvas()) return canvas->ScreenToWorldPoint(screen);
  return Canvas::ScreenToWorldWithoutCamera(rt.GetWorld(), screen);
}
}  // namespace

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
  const auto c = ScreenCorners();
  return {ScreenToWorld(*this, c[0]), ScreenToWorld(*this, c[1]), ScreenToWorld(*this, c[2]),
          ScreenToWorld(*this, c[3])};
}

Vec3 RectTransform::GetWorldPosition() const {
  // The local origin is the pivot, so this is the pivot's position and not the centre, unless the
  // two coincide.
  return ScreenToWorld(*this, LocalToScreen().Apply({0, 0}));
}

void RectTransform::SetWorldPosition(Vec3 world) {
  const Canvas* canvas = GetCanvas();
  SetScreenPosition(canvas ? canvas->WorldToScreenPoint(world)
                           : Canvas::WorldToScreenWithoutCamera(GetWorld(), world));
}

void RectTransform::SetScreenPosition(Vec2 screen) {
  if (GetGameObject().GetComponent<Canvas>()) return;  // a canvas always covers the screen
  const UiFrame parent = ParentFrame();
  const auto toParent = parent.toScreen.Inverse();
  if (!toParent) return;
  // The move is worked out in the parent's space, where anchoredPosition shifts the pivot one for
  // one. From (100, 50) to a target at (130, 40) it changes by (30, -10), and anchors and size
  // stay as they are.
  const Vec2 current =
      Place(parent.rect, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta).pivotInParent;
  anchoredPosition += toParent->Apply(screen) - current;
}

RectTransform& EnsureRectTransform(GameObject& object) {
  // Returns the existing component if there is one, so repeated calls don't add a second.
  if (RectTransform* r = object.GetComponent<RectTransform>()) return *r;
  return object.AddComponent<RectTransform>();
}

}  // namespace Engine

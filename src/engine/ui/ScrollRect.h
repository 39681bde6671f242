#pragma once
// A scroll view: `content` moves inside `viewport` (this object's rectangle when unset), dragged
// by a pointer or the wheel, gliding on with inertia after release. Elastic movement lets it be
// pulled past its edges with growing resistance and springs back; clamped movement stops it at
// the edges. Normalised position: 0 at the left/bottom, 1 at the right/top. Optional scroll
// bars follow and drive it. Motion runs on real time, so it works while the game is paused.
// A drag along an axis the view doesn't scroll goes on to the next drag handler above it, so a
// vertical list inside a page scroller still lets the pages be swiped.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandlerList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {

class RectTransform;
class Scrollbar;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  // Seconds the spring takes to bring over-pulled content back.
  float elasticity = 0.1f;
  bool inertia = true;
  // Share of the velocity left after one second of gliding.
  float decelerationRate = 0.135f;
  // Canvas units per wheel step.
  float scrollSensitivity = 60;
  HandlerList<Vec2> onValueChanged;

  // Tween hooks (DoNormalizedPos).
  Vec2 GetNormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float HorizontalNormalizedPosition() const { return NormalizedAxis(0); }
  float VerticalNormalizedPosition() const { return NormalizedAxis(1); }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(v, 0); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(v, 1); }

  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool IsDragging() const { return dragging_; }

  void SetHorizontalScrollbar(Scrollbar* bar);
  void SetVerticalScrollbar(Scrollbar* bar);

  // The viewport's own rectangle and the content's bounds, in the viewport's local space.
  struct Bounds {
    Vec2 min, max;
    Vec2 Size() const { return max - min; }
  };
  Bounds ViewBounds() const;
  // Content smaller than the view counts as the view's size, placed by the content's pivot.
  Bounds ContentBounds() const;

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;

 protected:
  void OnDisable() override;
  void LateUpdate() override;

 private:
  RectTransform* ViewRect() const;
  // How far the content would have to move back to sit inside its limits after moving `delta`.
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentPosition(Vec2 position);
  float NormalizedAxis(int axis) const;
  void SetNormalizedAxis(float value, int axis);
  void UpdateScrollbars();
  void Bind(Ref<Scrollbar>& slot, HandlerId& handler, Scrollbar* bar, int axis);

  Vec2 pointerStart_{};
  Vec2 contentStart_{};
  Vec2 velocity_{};
  Vec2 previousPosition_{};
  Vec2 lastNormalized_{-1, -1};
  bool dragging_ = false;
  Ref<GameObject> forwardTo_;
  Ref<Scrollbar> horizontalBar_;
  Ref<Scrollbar> verticalBar_;
  HandlerId horizontalHandler_ = 0;
  HandlerId verticalHandler_ = 0;
};

}  // namespace Engine

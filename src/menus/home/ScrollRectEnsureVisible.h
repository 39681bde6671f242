#pragma once
// Scrolls a scroll view so that one of its elements sits in the middle of the visible window.
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

class ScrollRectEnsureVisible : public Engine::Component {
 public:
  // The visible window; when unset, the first mask found among the children.
  Engine::Ref<Engine::RectTransform> maskTransform;

  // Jumps at once.
  void CenterOnItem(Engine::RectTransform& target);
  // Glides at `tweenSpeed` normalised units per second, then calls `onDone`.
  void TweenCenterOnItem(Engine::RectTransform& target, float tweenSpeed,
                         std::function<void()> onDone = nullptr);
  // The scroll view's normalised position that puts `target` in the middle of the window.
  Engine::Vec2 GetScrollTargetPos(Engine::RectTransform& target);

 protected:
  void Awake() override;

 private:
  // The centre of `element` in the scroll view's local space.
  std::optional<Engine::Vec2> CentreInView(const Engine::RectTransform& element) const;

  Engine::Ref<Engine::ScrollRect> scrollRect_;
  Engine::Ref<Engine::RectTransform> scrollTransform_;
};

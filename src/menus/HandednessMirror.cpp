/*
 * Compares the left-handed option with the side the rectangle is on, at the start and after each
 * frame's updates, and flips the rectangle only when the two differ.
 */
#include "menus/HandednessMirror.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/AccessibilityOptions.h"

namespace {

Engine::TextAnchor MirrorAlignment(Engine::TextAnchor a) {
  using A = Engine::TextAnchor;
  switch (a) {
    case A::UpperLeft:
      return A::UpperRight;
    case A::UpperRight:
      return A::UpperLeft;
    case A::MiddleLeft:
      return A::MiddleRight;
    case A::MiddleRight:
      return A::MiddleLeft;
    case A::LowerLeft:
      return A::LowerRight;
    case A::LowerRight:
      return A::LowerLeft;
    default:
      return a;
  }
}

}  // namespace

void HandednessMirror::Mirror(Engine::RectTransform& rect) {
  // Copied first, because each new anchor needs the opposite old one: x from 0.1 to 0.3 becomes
  // 0.7 to 0.9, which keeps min below max.
  const Engine::Vec2 min = rect.anchorMin, max = rect.anchorMax;
  rect.SetAnchors({1 - max.x, min.y}, {1 - min.x, max.y});
  rect.pivot.x = 1 - rect.pivot.x;
  rect.anchoredPosition.x = -rect.anchoredPosition.x;
  if (auto* text = rect.GetGameObject().GetComponent<Engine::Text>())
    text->alignment = MirrorAlignment(text->alignment);
}

void HandednessMirror::Start() {
  Follow();
}

void HandednessMirror::LateUpdate() {
  Follow();
}

void HandednessMirror::Follow() {
  if (AccessibilityOptions::LeftHanded() == mirrored_) return;
  if (auto* rect = GetGameObject().GetComponent<Engine::RectTransform>()) Mirror(*rect);
  // Flipped even without a RectTransform, so the flag always follows the option.
  mirrored_ = !mirrored_;
}

/*
 * Combines an element's colour with its state tint and group alpha, and calls EnsureRectTransform
 * both on waking and on each access.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Graphic::Awake() {
  EnsureRectTransform(GetGameObject());
}

Color Graphic::DrawColor(float groupAlpha) const {
  Color c = color * stateTint_;
  c.a *= groupAlpha;
  return c;
}

RectTransform& Graphic::GetRectTransform() const {
  return EnsureRectTransform(GetGameObject());
}

}  // namespace Engine

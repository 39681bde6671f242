/*
 * Sizes and places one tab from the width and left edge its caller computes.
 */
#include "screenstack/TabButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Ovix::View {

void TabButton::Awake() {
  m_Rect = &Engine::EnsureRectTransform(GetGameObject());
}

void TabButton::Resize(float width, float left) {
  // Covers a call that comes before this object's Awake.
  if (!m_Rect) m_Rect = &Engine::EnsureRectTransform(GetGameObject());
  Engine::RectTransform& rect = *m_Rect;
  rect.sizeDelta = {width, rect.sizeDelta.y};
  // The position is the tab's middle: a left edge of -300 and a width of 240 give -180.
  rect.anchoredPosition = {left + width / 2, 0};
}

}  // namespace Ovix::View

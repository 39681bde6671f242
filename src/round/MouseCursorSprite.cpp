/*
 * Awake finds the rectangle that Update places on the pointer each frame; without one, Update does
 * nothing.
 */
#include "round/MouseCursorSprite.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "round/PointerPosition.h"

void MouseCursorSprite::Awake() {
  rect_ = GetGameObject().GetComponent<Engine::RectTransform>();
}

void MouseCursorSprite::Start() {
  GetWorld().DontDestroyOnLoad(GetGameObject());
}

void MouseCursorSprite::ToggleCursor(bool value) {
  // Switches the image's object rather than this component, so an image on a child object can be
  // hidden while the position is still followed.
  if (Engine::Image* image = m_CursorImg.Get()) image->GetGameObject().SetActive(value);
}

void MouseCursorSprite::ToggleCursor() {
  // Flips the image's own active flag, whatever its parents' state.
  if (Engine::Image* image = m_CursorImg.Get()) ToggleCursor(!image->GetGameObject().ActiveSelf());
}

void MouseCursorSprite::Update() {
  Engine::RectTransform* rect = rect_.Get();
  if (!rect) return;
  if (!m_Camera)
    if (Engine::Canvas* canvas = rect->GetCanvas()) m_Camera = canvas->worldCamera;
  // The rectangle's own conversions go through the canvas's UI camera.
  rect->SetScreenPosition(CurrentPointerScreenPosition(GetWorld()));
}

/*
 * Limits where a dragged camera may go, so that its view stays over the picture. Start hooks
 * IsPositionOutOfBound into the drag camera, which hands it a wanted position and gets an allowed
 * one back. Each call works the limits out anew from the current picture size, view size and zoom,
 * around the home position taken in Start.
 */
#include "round/SpriteRectBoundPositionChecker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

void SpriteRectBoundPositionChecker::Start() {
  Engine::GameObject& self = GetGameObject();
  if (!m_Camera) m_Camera = self.GetComponent<Engine::Camera>();
  if (!dragCamera) dragCamera = self.GetComponent<Engine::DragCamera>();
  if (!pinchZoom) pinchZoom = self.GetComponent<Engine::PinchZoomCamera>();
  if (Engine::DragCamera* drag = dragCamera.Get())
    drag->SetPositionCheck(
        [this](Engine::Vec3 pos, Engine::Vec3& bounded) {
          return IsPositionOutOfBound(pos, bounded);
        },
        this);
  if (Engine::SpriteRenderer* picture = pictureRenderer.Get()) {
    const Engine::RectF bounds = picture->Bounds();
    spriteBound = {bounds.w / 2, bounds.h / 2};
  } else {
    Engine::Log::Warning(
        "SpriteRectBoundPositionChecker on '{}' has no picture; the view stays home", self.Name());
  }
  startPos = GetTransform().Position();
  defaultWidth = referenceOrthographicSize * (referenceAspectRatio.x / referenceAspectRatio.y);
  defaultHeight = referenceOrthographicSize;
}

bool SpriteRectBoundPositionChecker::IsPositionOutOfBound(Engine::Vec3 pos,
                                                          Engine::Vec3& boundedPos) {
  // The picture may be given after Start (a round set up on a screen already running).
  if (const Engine::SpriteRenderer* picture = pictureRenderer.Get()) {
    const Engine::RectF bounds = picture->Bounds();
    // A picture that has no size yet leaves the last known half size in force.
    if (bounds.w > 0 && bounds.h > 0) spriteBound = {bounds.w / 2, bounds.h / 2};
  }
  const Engine::Camera* camera = m_Camera.Get();
  if (!camera) {
    boundedPos = pos;
    return true;
  }
  const float size = camera->orthographicSize;
  const float viewWidth = size * camera->Aspect() * 2;
  // Half picture width 8 and view width 10.8 around home 0 allow -2.6 to 2.6. Half width 4 would
  // give 1.4 to -1.4; min and max with home turn both into 0, which keeps low at or below high as
  // std::clamp requires.
  const float lowX = std::min(startPos.x - spriteBound.x + viewWidth / 2, startPos.x);
  const float lowY = std::min(startPos.y - spriteBound.y + size, startPos.y);
  const float highX = std::max(startPos.x + spriteBound.x - viewWidth / 2, startPos.x);
  const float highY = std::max(startPos.y + spriteBound.y - size, startPos.y);

  const Engine::PinchZoomCamera* zoom = pinchZoom.Get();
  const float ratio = zoom && zoom->Zoom > 0 ? zoom->ZoomRatio() : 1.f;
  // Padding 2 at ratio 1.5 gives 1; negative padding counts as 0.
  const float bottom = std::clamp(paddingBottom * (ratio - 1), 0.f, std::max(paddingBottom, 0.f));
  const float top = std::clamp(paddingTop * (ratio - 1), 0.f, std::max(paddingTop, 0.f));

  boundedPos = {std::clamp(pos.x, lowX, highX), std::clamp(pos.y, lowY - bottom, highY + top),
                pos.z};
  return true;
}

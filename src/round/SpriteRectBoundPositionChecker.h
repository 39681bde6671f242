#pragma once
// Keeps a picture camera's view inside its picture while it is dragged: the view's edges never
// pass the picture's, a view wider (or taller) than the picture stays at its home on that axis,
// and when zoomed in paddingTop/paddingBottom allow extra travel, growing from nothing at zoom
// ratio 1 to the full padding at ratio 2.
//
// Put it on the picture camera's object with the camera's DragCamera and PinchZoomCamera, and
// point pictureRenderer at the picture's SpriteRenderer. On its first frame it takes its own
// position as the view's home and becomes the drag's position check.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/DragCamera.h"
#include "engine/input/PinchZoomCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

class SpriteRectBoundPositionChecker : public Engine::Component {
 public:
  float paddingTop = 0;
  float paddingBottom = 0;
  Engine::Ref<Engine::Camera> m_Camera;
  Engine::Ref<Engine::SpriteRenderer> pictureRenderer;
  Engine::Ref<Engine::DragCamera> dragCamera;
  Engine::Ref<Engine::PinchZoomCamera> pinchZoom;
  Engine::Vec2 referenceAspectRatio{9, 16};
  float referenceOrthographicSize = 9.6f;

  // Computed on the first frame.
  Engine::Vec2 spriteBound;
  Engine::Vec3 startPos;
  float defaultWidth = 0;
  float defaultHeight = 0;

  // Always true; `boundedPos` is the position the camera may take.
  bool IsPositionOutOfBound(Engine::Vec3 pos, Engine::Vec3& boundedPos);

 protected:
  void Start() override;
};

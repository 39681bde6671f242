#pragma once
// An on-screen pointer image that follows the finger or mouse (for screen recordings and demos).
// Put it on a UI element under a canvas with m_CursorImg pointing at the image; it moves the
// element's pivot onto the pointer every frame and survives screen loads from its first frame.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class MouseCursorSprite : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> m_CursorImg;
  // The UI camera, looked up from the canvas the first time it is needed.
  Engine::Ref<Engine::Camera> m_Camera;

  void ToggleCursor(bool value);
  void ToggleCursor();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  Engine::Ref<Engine::RectTransform> rect_;
};

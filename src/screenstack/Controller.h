#pragma once
// Base of every screen: a behaviour on the root object of the screen's scene. The stack calls
// the virtual hooks; a screen overrides those it cares about.
#include <any>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "screenstack/IController.h"
#include "screenstack/Manager.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Ovix::View {

class SceneAnimation;

class Controller : public Engine::Component, public IController {
 public:
  Engine::Canvas* Canvas() const { return m_Canvas.Get(); }
  void SetCanvas(Engine::Canvas* canvas) { m_Canvas = canvas; }
  Engine::Camera* Camera() const { return m_Camera.Get(); }
  void SetCamera(Engine::Camera* camera) { m_Camera = camera; }
  const std::shared_ptr<Manager::Data>& Data() const { return m_Data; }
  void SetData(std::shared_ptr<Manager::Data> data) { m_Data = std::move(data); }
  Engine::GameObject* Shield() const { return m_Shield.Get(); }

  // When true the screen directly below is switched off while this one is shown.
  bool FullScreen = false;
  // The screen's transition animation; every screen has one.
  Engine::Ref<SceneAnimation> Animation;

  // When its scene has loaded and it has been registered, before any animation.
  virtual void OnActive(const std::any& data);
  // When the screen above it has been closed and popped.
  virtual void OnReFocus();
  // When the screen is fully on display.
  virtual void OnShown();
  // When the screen is about to go.
  virtual void OnHidden();
  // When the back key is pressed with this screen on top; closes it by default.
  virtual void OnKeyBack();

  // Ask the animation for its show or hide.
  void Show();
  void Hide();
  // The dimming layer behind a pop-up's content (never for a screen at sorting order 0).
  void CreateShield();
  // Finds the canvas if unset and, unless it has a camera already, sorts it and gives it the UI
  // camera.
  void SetupCanvas(int sortingOrder);

 protected:
  Engine::Ref<Engine::Canvas> m_Canvas;
  Engine::Ref<Engine::Camera> m_Camera;
  std::shared_ptr<Manager::Data> m_Data;
  Engine::Ref<Engine::GameObject> m_Shield;
};

}  // namespace Ovix::View

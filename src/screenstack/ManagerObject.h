#pragma once
// The screen stack's one persistent object: the input shield on its own top canvas, the scene
// fades, the UI and background cameras and the back key.
#include <string_view>

#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "screenstack/Tweener.h"

namespace Ovix::View {

class ManagerObject : public Tweener {
 public:
  enum class State { SHIELD_OFF, SHIELD_ON, SHIELD_FADE_IN, SHIELD_FADE_OUT, SCENE_LOADING };
  // The render layer of UI objects.
  static constexpr int kUiLayer = 5;

  static std::string_view StateName(State state);

  // Set by the template before the object wakes.
  Engine::Ref<Engine::Canvas> m_Canvas;
  Engine::Ref<Engine::Camera> m_BgCamera;
  Engine::Ref<Engine::Camera> m_UiCamera;
  Engine::Ref<Engine::Image> m_Shield;
  EaseType m_FadeInEaseType = EaseType::easeInOutExpo;
  EaseType m_FadeOutEaseType = EaseType::easeInOutExpo;
  Engine::Color m_ShieldColor{0, 0, 0, 1};

  State GetState() const { return m_State; }
  bool Active() const { return m_Active; }
  Engine::Camera* UICamera() const { return m_UiCamera.Get(); }

  void ActivateBackgroundCamera(bool active);
  void ShieldOff();
  void ShieldOn();
  void ShieldOnColor();
  // instant: without the fade (nothing is on display to fade from or over).
  void FadeOutScene(bool instant = false);
  void FadeInScene(bool instant = false);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void ApplyProgress(float progress) override;
  void OnEndAnimation() override;

 private:
  void SetActive(bool active);
  void SetShieldColor(Engine::Color color);
  void OnFadedOut();
  void OnFadedIn();
  void UpdateInput();
  Engine::Coroutine StartUp();

  bool m_Active = false;
  // Set once every canvas draws through the UI camera; a first screen is not reported shown before.
  bool m_CanvasesReady = false;
  State m_State = State::SHIELD_OFF;
  EasingFunction m_FadeInEase;
  EasingFunction m_FadeOutEase;
  float m_StartAlpha = 0;
  float m_EndAlpha = 0;
};

}  // namespace Ovix::View

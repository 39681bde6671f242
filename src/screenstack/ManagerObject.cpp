#include "screenstack/ManagerObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "screenstack/Controller.h"
#include "screenstack/DontChangeCanvasCamera.h"
#include "screenstack/Manager.h"

namespace Ovix::View {

std::string_view ManagerObject::StateName(State state) {
  switch (state) {
    case State::SHIELD_OFF:
      return "SHIELD_OFF";
    case State::SHIELD_ON:
      return "SHIELD_ON";
    case State::SHIELD_FADE_IN:
      return "SHIELD_FADE_IN";
    case State::SHIELD_FADE_OUT:
      return "SHIELD_FADE_OUT";
    case State::SCENE_LOADING:
      return "SCENE_LOADING";
  }
  return "UNKNOWN";
}

void ManagerObject::Awake() {
  Engine::World& world = GetWorld();
  world.DontDestroyOnLoad(GetGameObject());
  // The engine's event system is a service of the world: it exists from here on and lives as
  // long as the world, so it survives every scene load. It already scales its drag threshold
  // by the screen density.
  Engine::EventSystem::Of(world);
  m_FadeInEase = GetEasingFunction(m_FadeInEaseType);
  m_FadeOutEase = GetEasingFunction(m_FadeOutEaseType);
  SetActive(false);
}

void ManagerObject::Start() {
  StartCoroutine(StartUp());
}

Engine::Coroutine ManagerObject::StartUp() {
  co_await Engine::NextFrame();
  if (Engine::Canvas* own = m_Canvas.Get(); own && !own->worldCamera) own->worldCamera = m_UiCamera;
  for (Engine::Canvas* canvas : Engine::CanvasRegistry::Of(GetWorld()).InDrawingOrder()) {
    // Every canvas of this engine draws in screen space; only the marker keeps its camera.
    if (canvas->GetGameObject().GetComponent<DontChangeCanvasCamera>()) continue;
    canvas->worldCamera = m_UiCamera;
  }
  m_CanvasesReady = true;
  co_await Engine::NextFrame();
  // The first screen may already be showing a pop-up; its shield stays until that has settled.
  Manager::LowerShieldWhenSettled();
}

void ManagerObject::ActivateBackgroundCamera(bool active) {
  if (Engine::Camera* camera = m_BgCamera.Get()) camera->GetGameObject().SetActive(active);
}

void ManagerObject::SetActive(bool active) {
  m_Active = active;
  if (Engine::Image* shield = m_Shield.Get()) shield->GetGameObject().SetActive(active);
}

void ManagerObject::SetShieldColor(Engine::Color color) {
  if (Engine::Image* shield = m_Shield.Get()) shield->color = color;
}

void ManagerObject::ShieldOff() {
  if (m_State != State::SHIELD_ON) return;
  m_State = State::SHIELD_OFF;
  SetActive(false);
}

void ManagerObject::ShieldOn() {
  if (m_State != State::SHIELD_OFF) return;
  m_State = State::SHIELD_ON;
  SetActive(true);
  SetShieldColor({0, 0, 0, 0});
}

void ManagerObject::ShieldOnColor() {
  if (m_State != State::SHIELD_OFF) return;
  m_State = State::SHIELD_ON;
  SetActive(true);
  SetShieldColor(m_ShieldColor);
}

void ManagerObject::FadeOutScene(bool instant) {
  const float duration = instant ? 0.f : Manager::SceneFadeDuration();
  if (duration == 0) {
    OnFadedOut();
    ShieldOn();
    return;
  }
  SetActive(true);
  m_StartAlpha = 0;
  m_EndAlpha = 1;
  m_AnimationDuration = duration;
  Play();
  m_State = State::SHIELD_FADE_OUT;
}

void ManagerObject::FadeInScene(bool instant) {
  if (instant) {
    // On display from its first frame; the fade still ends in the next update, after the new
    // screen's components have started, as a real fade would.
    SetActive(true);
    SetShieldColor({m_ShieldColor.r, m_ShieldColor.g, m_ShieldColor.b, 0});
    m_StartAlpha = 0;
    m_EndAlpha = 0;
    m_AnimationDuration = 0;
    Play();
    m_State = State::SHIELD_FADE_IN;
    return;
  }
  const float duration = Manager::SceneFadeDuration();
  if (duration != 0) {
    SetActive(true);
    m_StartAlpha = 1;
    m_EndAlpha = 0;
    m_AnimationDuration = duration;
    Play();
    m_State = State::SHIELD_FADE_IN;
    return;
  }
  // Without a fade the new main screen is on display at once and must still hear OnShown.
  OnFadedIn();
}

void ManagerObject::ApplyProgress(float progress) {
  const EasingFunction& curve = m_State == State::SHIELD_FADE_IN ? m_FadeInEase : m_FadeOutEase;
  SetShieldColor({m_ShieldColor.r, m_ShieldColor.g, m_ShieldColor.b,
                  curve(m_StartAlpha, m_EndAlpha, progress)});
}

void ManagerObject::OnEndAnimation() {
  if (m_State == State::SHIELD_FADE_OUT)
    OnFadedOut();
  else if (m_State == State::SHIELD_FADE_IN)
    OnFadedIn();
}

void ManagerObject::OnFadedOut() {
  m_State = State::SCENE_LOADING;
  Manager::OnFadedOut();
}

void ManagerObject::OnFadedIn() {
  m_State = State::SHIELD_OFF;
  SetActive(false);
  Manager::OnFadedIn();
}

void ManagerObject::Update() {
  // A first screen shown at once takes taps only once its canvases have their camera.
  if (m_CanvasesReady || m_State != State::SHIELD_FADE_IN) Tweener::Update();
  UpdateInput();
}

void ManagerObject::UpdateInput() {
  if (!Engine::Input::Of(GetWorld()).BackPressed() || Manager::IsActiveShield()) return;
  if (Controller* top = Manager::TopController()) top->OnKeyBack();
}

}  // namespace Ovix::View

#pragma once
// The menus' pop-ups on a live screen stack: a 540 x 960 headless screen, a plain main screen
// "Base" under them, and taps delivered as a player's are, at the centre of the topmost element
// of a name.
#include <SDL_events.h>

#include <string>
#include <vector>

#include "MenusFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/ui/UiElementInfo.h"
#include "menus/PopupScenes.h"
#include "screenstack/Controller.h"
#include "screenstack/Manager.h"
#include "screenstack/SceneAnimation.h"

namespace Testing {

class BaseScreen final : public Ovix::View::Controller {
 public:
  std::string SceneName() const override { return "Base"; }
  void OnKeyBack() override { ++backKeys; }
  int backKeys = 0;
};

class PopupTest : public MenusTest {
 protected:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  PopupTest() { Open(); }

  void Open() {
    Engine::Graphics::Of(*world).Open({.headless = true, .size = {kWidth, kHeight}}, nullptr);
    Engine::Input::Of(*world).SetPolling(false);
    MenuScenes::RegisterPopupScenes(*world);
    world->RegisterScene("Base", [](Engine::Scene& scene) {
      Engine::GameObject& root = scene.CreateObject("Base");
      auto& controller = root.AddComponent<BaseScreen>();
      Engine::GameObject& canvas = root.CreateChild("Canvas");
      canvas.AddComponent<Engine::Canvas>();
      auto& animation = canvas.AddComponent<Ovix::View::SceneAnimation>();
      animation.m_Controller = &controller;
      controller.Animation = &animation;
    });
    Ovix::View::Manager::Load("Base");
    Steps(40);
  }

  std::vector<std::string> Stack() { return Ovix::View::Manager::StackSceneNames(); }
  // Adds a pop-up and runs until it is on display and the shield is down.
  void Raise(const std::string& scene, std::any data = {}) {
    Ovix::View::Manager::Add(scene, std::move(data));
    Steps(30);
  }

  // The topmost active element of that name, or null.
  const Engine::UiElementInfo* Element(const std::string& name) {
    elements_ = Engine::CollectUiElements(*world);
    const Engine::UiElementInfo* found = nullptr;
    for (const auto& element : elements_)
      if (element.name == name) found = &element;
    return found;
  }
  // A press and release at the centre of the topmost element of that name, one frame each.
  void Tap(const std::string& name) {
    const Engine::UiElementInfo* element = Element(name);
    ASSERT_NE(element, nullptr) << "no element " << name;
    TapAt(element->rect.x + element->rect.w / 2, element->rect.y + element->rect.h / 2);
  }
  // The dimmed area above the box.
  void TapBackground() { TapAt(kWidth / 2.0f, kHeight * 0.08f); }
  void TapAt(float x, float y) {
    Mouse(SDL_MOUSEMOTION, x, y);
    Mouse(SDL_MOUSEBUTTONDOWN, x, y);
    Steps(1);
    Mouse(SDL_MOUSEBUTTONUP, x, y);
    Steps(1);
  }
  // A drag of `dx` pixels from (x, y) over a few frames, then the release.
  void DragAt(float x, float y, float dx) {
    Mouse(SDL_MOUSEMOTION, x, y);
    Mouse(SDL_MOUSEBUTTONDOWN, x, y);
    Steps(1);
    for (int i = 1; i <= 6; ++i) {
      Mouse(SDL_MOUSEMOTION, x + dx * i / 6, y);
      Steps(1);
    }
    Mouse(SDL_MOUSEBUTTONUP, x + dx, y);
    Steps(1);
  }
  void PressBack() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    Engine::Input::Of(*world).FeedEvent(e);
    Steps(1);
  }

 private:
  void Mouse(Uint32 type, float x, float y) {
    SDL_Event e{};
    if (type == SDL_MOUSEMOTION) {
      e.type = SDL_MOUSEMOTION;
      e.motion.x = static_cast<Sint32>(x);
      e.motion.y = static_cast<Sint32>(y);
    } else {
      e.type = type;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<Sint32>(x);
      e.button.y = static_cast<Sint32>(y);
      e.button.clicks = 1;
    }
    Engine::Input::Of(*world).FeedEvent(e);
  }

  std::vector<Engine::UiElementInfo> elements_;
};

}  // namespace Testing

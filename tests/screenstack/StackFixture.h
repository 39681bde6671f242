#pragma once
// A world on a 60 fps virtual clock with screens that write every call they get into one
// journal, so tests can assert the order of steps across screens.
#include <gtest/gtest.h>

#include <SDL_events.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "screenstack/Controller.h"
#include "screenstack/Manager.h"
#include "screenstack/ManagerObject.h"
#include "screenstack/SceneDefaultAnimation.h"

namespace ScreenStackTesting {

using Journal = std::vector<std::string>;

class ProbeController : public Ovix::View::Controller {
 public:
  std::string name;
  std::shared_ptr<Journal> journal;
  // Called from OnReFocus so a test can look at the stack from inside the hook.
  std::function<void()> onReFocus;
  // When set, the back key is logged instead of closing.
  bool logBackKey = false;
  // A tabbed screen reports no scene name of its own.
  bool noSceneName = false;

  std::string SceneName() const override { return noSceneName ? std::string() : name; }
  void OnActive(const std::any& data) override {
    const int* value = std::any_cast<int>(&data);
    Note("OnActive:" + (value ? std::to_string(*value) : std::string("none")));
  }
  void OnReFocus() override {
    Note("OnReFocus");
    if (onReFocus) onReFocus();
  }
  void OnShown() override { Note("OnShown"); }
  void OnHidden() override { Note("OnHidden"); }
  void OnKeyBack() override {
    Note("OnKeyBack");
    if (!logBackKey) Controller::OnKeyBack();
  }
  void Note(const std::string& what) { journal->push_back(name + ":" + what); }
};

// The default transition with a length of its own, for screens that animate at different speeds.
class TimedAnimation : public Ovix::View::SceneDefaultAnimation {
 public:
  float seconds = 0;

 protected:
  void Awake() override {
    SceneDefaultAnimation::Awake();
    if (seconds > 0) m_AnimationDuration = seconds;
  }
};

struct ScreenSpec {
  bool fullScreen = false;
  bool ownCamera = false;
  bool canvasHasCamera = false;
  int canvasSortingOrder = 0;
  Ovix::View::SceneDefaultAnimation::AnimationType animation =
      Ovix::View::SceneDefaultAnimation::AnimationType::None;
  float panelY = 0;
  bool noSceneName = false;
  bool noAnimation = false;
  float animationSeconds = 0;  // 0: the stack's default
};

class StackTest : public ::testing::Test {
 protected:
  StackTest()
      : owned_(std::make_unique<Engine::World>(std::make_unique<Engine::VirtualClock>(1.0 / 60))),
        world(*owned_) {
    Engine::Input::Of(world).SetPolling(false);
  }
  void TearDown() override { owned_.reset(); }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Step();
  }

  // Registers a scene whose root carries a ProbeController, a canvas and an animated panel.
  void Screen(const std::string& name, ScreenSpec spec = {}) {
    world.RegisterScene(name, [this, name, spec](Engine::Scene& scene) {
      Engine::GameObject& root = scene.CreateObject(name + "Root");
      auto& controller = root.AddComponent<ProbeController>();
      controller.name = name;
      controller.journal = journal;
      controller.FullScreen = spec.fullScreen;
      controller.logBackKey = true;
      controller.noSceneName = spec.noSceneName;
      Engine::GameObject& canvasObject = root.CreateChild("Canvas");
      auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
      canvas.sortingOrder = spec.canvasSortingOrder;
      if (spec.canvasHasCamera) {
        Engine::GameObject& own = root.CreateChild("CanvasCamera");
        canvas.worldCamera = &own.AddComponent<Engine::Camera>();
      }
      Engine::GameObject& panel = canvasObject.CreateChild("Panel");
      Engine::RectTransform& panelRect = Engine::EnsureRectTransform(panel);
      panelRect.Stretch();
      panelRect.anchoredPosition.y = spec.panelY;
      if (!spec.noAnimation) {
        auto& animation = panel.AddComponent<TimedAnimation>();
        animation.m_AnimationType = spec.animation;
        animation.m_Controller = &controller;
        animation.seconds = spec.animationSeconds;
        controller.Animation = &animation;
      }
      if (spec.ownCamera)
        controller.SetCamera(&root.CreateChild("Camera").AddComponent<Engine::Camera>());
    });
  }

  ProbeController* Probe(const std::string& name) {
    for (Engine::Scene* scene : world.Scenes())
      for (const auto& root : scene->Roots())
        if (auto* probe = root->GetComponent<ProbeController>(); probe && probe->name == name)
          return probe;
    return nullptr;
  }

  void PressBack() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    Engine::Input::Of(world).FeedEvent(e);
  }

  Ovix::View::ManagerObject::State ShieldState() {
    return Ovix::View::Manager::Object()->GetState();
  }

  // Loads a main screen and runs until its fade has ended.
  void StartOn(const std::string& name) {
    Ovix::View::Manager::Load(name);
    Steps(40);
    journal->clear();
  }

  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  Engine::LogCapture log;

 private:
  std::unique_ptr<Engine::World> owned_;

 protected:
  Engine::World& world;
};

}  // namespace ScreenStackTesting

/*
 * Registers the demo's scenes, each name paired with a function that builds its objects. A builder
 * creates a root with its controller, then a canvas and a panel, and links the animation and
 * controller to each other before adding labels and buttons. Those buttons drive the stack through
 * Manager by scene name, so the names used there have to match the ones registered at the end.
 * DMain is the entry point, and its Start leads to DTop.
 */
#include "screenstack/DemoScenes.h"

#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "screenstack/DGameController.h"
#include "screenstack/DLoadingController.h"
#include "screenstack/DMain.h"
#include "screenstack/DPopupController.h"
#include "screenstack/DSelectController.h"
#include "screenstack/DTopController.h"
#include "screenstack/DemoKit.h"
#include "screenstack/Manager.h"
#include "screenstack/SceneDefaultAnimation.h"
#include "screenstack/SceneLegacyAnimation.h"
#include "screenstack/TemplateController.h"

namespace Ovix::View {

namespace {

using Type = SceneDefaultAnimation::AnimationType;
using DemoKit::Button;
using DemoKit::Label;

// A main screen's content panel with the animation it closes with.
template <typename T>
T& MainScreen(Engine::Scene& scene, const std::string& name, Engine::Color color,
              Engine::GameObject*& panel) {
  // The controller is returned and the content panel comes back through the reference parameter,
  // so each caller can add its own buttons to it.
  Engine::GameObject& root = scene.CreateObject(name);
  auto& controller = root.AddComponent<T>();
  Engine::GameObject& canvas = DemoKit::MakeCanvas(root);
  panel = &DemoKit::Panel(canvas, "Panel", {}, color).GetGameObject();
  auto& animation = panel->AddComponent<SceneDefaultAnimation>();
  animation.m_AnimationType = Type::Fade;
  panel->AddComponent<Engine::CanvasGroup>();
  // Both links are needed: this one tells the animation which screen it serves, and the next lets
  // Controller::Show and Hide find the animation. Without the next one the screen would appear at
  // once with a warning.
  animation.m_Controller = &controller;
  controller.Animation = &animation;
  Label(*panel, name, {0, 780}, 80);
  return controller;
}

void BuildTop(Engine::Scene& scene) {
  Engine::GameObject* panel = nullptr;
  auto& top = MainScreen<DTopController>(scene, "DTop", {0.16f, 0.2f, 0.3f, 1}, panel);
  struct Push {
    const char* name;
    const char* label;
    // Sent as the pop-up's data: DPopupController casts 0 and above to an AnimationType, while a
    // negative value turns on full-screen mode with a slide from the bottom.
    int type;
  };
  const Push pushes[] = {
      {"PushFade", "Fade pop-up", 1},         {"PushScale", "Scale pop-up", 2},
      {"PushBottom", "Slide from bottom", 3}, {"PushTop", "Slide from top", 4},
      {"PushLeft", "Slide from left", 5},     {"PushRight", "Slide from right", 6},
      {"PushNone", "No animation", 0},        {"PushFull", "Full-screen pop-up", -1}};
  float y = 600;
  for (const Push& p : pushes) {
    // Copied to a plain int because the click handler outlives the local array, and because the
    // pop-up reads its data with any_cast<int>, which accepts no other type.
    const int type = p.type;
    Button(*panel, p.name, p.label, {0, y}, [type] { Manager::Add("DPopup", type); });
    // Buttons are 110 high, so a step of 135 leaves a gap of 25. Eight pushes bring y from 600
    // down to -480, where the next button goes, and the last one lands at -885.
    y -= 135;
  }
  // No data is passed, so DPopupController::OnActive logs and returns without touching the
  // animation.
  Button(*panel, "PushLegacy", "Clip pop-up", {0, y}, [] { Manager::Add("DLegacyPopup"); });
  y -= 135;
  Button(*panel, "PushTemplate", "Template pop-up", {0, y}, [] { Manager::Add("DTemplate"); });
  y -= 135;
  Button(*panel, "LoadSelect", "Replace: select", {0, y}, [] { Manager::Load("DSelect"); });
  y -= 135;
  // The click handler keeps a Ref and tests it before use, rather than relying on the local
  // reference to the controller.
  Engine::Ref<DTopController> self = &top;
  Button(*panel, "ShowLoading", "Loading overlay", {0, y}, [self] {
    if (self) self->ShowLoadingForAWhile();
  });
}

void BuildSelect(Engine::Scene& scene) {
  Engine::GameObject* panel = nullptr;
  MainScreen<DSelectController>(scene, "DSelect", {0.2f, 0.35f, 0.25f, 1}, panel);
  Button(*panel, "LoadGame", "Replace: game", {0, 200}, [] { Manager::Load("DGame"); });
  Button(*panel, "LoadTop", "Replace: top", {0, 50}, [] { Manager::Load("DTop"); });
  Button(*panel, "PushBottom", "Slide from bottom", {0, -100}, [] { Manager::Add("DPopup", 3); });
}

void BuildGame(Engine::Scene& scene) {
  Engine::GameObject* panel = nullptr;
  // The panel's alpha of 0.6 lets the background colour of the screen's own camera show through.
  auto& controller = MainScreen<DGameController>(scene, "DGame", {0.35f, 0.2f, 0.2f, 0.6f}, panel);
  auto& camera = scene.CreateObject("GameCamera").AddComponent<Engine::Camera>();
  camera.backgroundColor = {0.55f, 0.3f, 0.15f, 1};
  controller.SetCamera(&camera);
  Button(*panel, "PushFull", "Full-screen pop-up", {0, 200}, [] { Manager::Add("DPopup", -1); });
  Button(*panel, "LoadTop", "Replace: top", {0, 50}, [] { Manager::Load("DTop"); });
}

void BuildPopup(Engine::Scene& scene) {
  Engine::GameObject& root = scene.CreateObject("DPopup");
  auto& controller = root.AddComponent<DPopupController>();
  Engine::GameObject& canvas = DemoKit::MakeCanvas(root);
  Engine::GameObject& panel =
      DemoKit::Panel(canvas, "Panel", {860, 900}, {0.95f, 0.85f, 0.55f, 1}).GetGameObject();
  panel.AddComponent<Engine::CanvasGroup>();
  // No animation type is chosen here, because DPopupController::OnActive sets it from the data
  // given when the pop-up is pushed.
  auto& animation = panel.AddComponent<SceneDefaultAnimation>();
  animation.m_Controller = &controller;
  controller.Animation = &animation;
  Label(panel, "DPopup", {0, 330}, 64);
  // Pushes the same scene name again, so copies of this pop-up can be stacked; 3 is the slide from
  // the bottom.
  Button(panel, "PopupPush", "Push another", {0, 130}, [] { Manager::Add("DPopup", 3); });
  Button(panel, "PopupReplace", "Replace: select", {0, -20}, [] { Manager::Load("DSelect"); });
  Button(panel, "PopupClose", "Close", {0, -170}, [] { Manager::Close(); });
}

void BuildLegacyPopup(Engine::Scene& scene) {
  Engine::GameObject& root = scene.CreateObject("DLegacyPopup");
  auto& controller = root.AddComponent<DPopupController>();
  // Replaces the name DPopup set by the shared controller's constructor, so that SceneName and the
  // log match the name this scene is registered under.
  controller.sceneName = "DLegacyPopup";
  Engine::GameObject& canvas = DemoKit::MakeCanvas(root);
  Engine::GameObject& panel =
      DemoKit::Panel(canvas, "Panel", {860, 700}, {0.7f, 0.9f, 0.75f, 1}).GetGameObject();
  auto& player = panel.AddComponent<Engine::AnimationPlayer>();
  using Engine::AnimatedProperty;
  using Engine::Ease;
  // Show grows the panel from 0.2 to full size while it turns from -20 to 0; the Hide clip below
  // shrinks it from full size to nothing.
  player.AddClip(Engine::AnimationClip::Builder("Show")
                     .ScaleKey(0, 0.2f, Ease::OutBack)
                     .ScaleKey(1, 1)
                     .Key(AnimatedProperty::Rotation, 0, -20, Ease::OutQuad)
                     .Key(AnimatedProperty::Rotation, 1, 0)
                     .Build());
  player.AddClip(
      Engine::AnimationClip::Builder("Hide").ScaleKey(0, 1, Ease::InBack).ScaleKey(1, 0).Build());
  auto& animation = panel.AddComponent<SceneLegacyAnimation>();
  animation.m_Controller = &controller;
  controller.Animation = &animation;
  Label(panel, "Clip pop-up", {0, 200}, 64);
  Button(panel, "PopupClose", "Close", {0, -150}, [] { Manager::Close(); });
}

void BuildTemplate(Engine::Scene& scene) {
  Engine::GameObject& root = scene.CreateObject("DTemplate");
  auto& controller = root.AddComponent<TemplateController>();
  Engine::GameObject& canvas = DemoKit::MakeCanvas(root);
  Engine::GameObject& panel =
      DemoKit::Panel(canvas, "Panel", {800, 500}, {0.85f, 0.85f, 0.9f, 1}).GetGameObject();
  // The base animation has no motion: it reports after the four-step wait.
  auto& animation = panel.AddComponent<SceneAnimation>();
  animation.m_Controller = &controller;
  controller.Animation = &animation;
  Label(panel, "TemplateController", {0, 100}, 56);
  Button(panel, "PopupClose", "Close", {0, -100}, [] { Manager::Close(); });
}

void BuildLoading(Engine::Scene& scene) {
  Engine::GameObject& root = scene.CreateObject("DLoading");
  auto& controller = root.AddComponent<DLoadingController>();
  Engine::GameObject& canvas = DemoKit::MakeCanvas(root);
  Engine::GameObject& panel =
      DemoKit::Panel(canvas, "Panel", {}, {0.05f, 0.05f, 0.1f, 0.85f}).GetGameObject();
  auto& animation = panel.AddComponent<SceneAnimation>();
  animation.m_Controller = &controller;
  controller.Animation = &animation;
  // There is no close button here: the overlay is switched on and off through
  // Manager::LoadingAnimation, after DMain has given the manager this scene's name.
  Label(panel, "Loading...", {0, 0}, 72);
}

}  // namespace

// Call this before loading any demo scene, since the buttons and DMain refer to the scenes by
// these names alone.
void RegisterDemoScenes(Engine::World& world) {
  // This scene holds nothing but the start-up behaviour, so loading it is enough to set the demo
  // going.
  world.RegisterScene(
      "DMain", [](Engine::Scene& scene) { scene.CreateObject("DMain").AddComponent<DMain>(); });
  world.RegisterScene("DTop", BuildTop);
  world.RegisterScene("DSelect", BuildSelect);
  world.RegisterScene("DGame", BuildGame);
  world.RegisterScene("DPopup", BuildPopup);
  world.RegisterScene("DLegacyPopup", BuildLegacyPopup);
  world.RegisterScene("DTemplate", BuildTemplate);
  world.RegisterScene("DLoading", BuildLoading);
}

}  // namespace Ovix::View

/*
 * Runs screen changes as a chain of requests and reports. Load and Add queue a request, the
 * scene-loaded handler matches it to the scene that arrives, puts the screen on the stack and
 * starts its fade or show animation, and the report at the animation's end completes the change.
 * Main screens go through the manager object's fade states, while pop-ups are tracked in
 * m_Transitions so that the shield stays up until they have settled. All of it shares one
 * ManagerState, and a request must be queued before its scene is loaded, or the handler finds
 * none.
 */
#include "screenstack/Manager.h"

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "screenstack/CameraDestroyer.h"
#include "screenstack/Controller.h"
#include "screenstack/ManagerObject.h"
#include "screenstack/ManagerObjectTemplate.h"
#include "screenstack/ManagerState.h"
#include "screenstack/TemplateRegistry.h"

namespace Ovix::View {

using Engine::Log::Error;
using Engine::Log::Warning;
using State = ManagerObject::State;

namespace {

// The request this scene was loaded for: the first of its name and mode. A scene loaded by
// other means has none.
std::shared_ptr<Manager::Data> TakeRequest(ManagerState& s, const std::string& sceneName,
                                           bool additive) {
  // Searching from the front serves equal requests in the order they were made. The mode is part
  // of the match, so a pop-up never takes the data of a main-screen load of the same scene.
  for (auto it = s.m_DataQueue.begin(); it != s.m_DataQueue.end(); ++it) {
    if (it->sceneName != sceneName || it->additive != additive) continue;
    std::shared_ptr<Manager::Data> data = it->data;
    s.m_DataQueue.erase(it);
    return data;
  }
  return nullptr;
}

void BeginTransition(ManagerState& s, Controller& controller) {
  s.m_Transitions.emplace_back(&controller);
}

void EndTransition(ManagerState& s, Controller& controller) {
  auto it = std::find_if(s.m_Transitions.begin(), s.m_Transitions.end(),
                         [&](const Engine::Ref<Controller>& r) { return r.Get() == &controller; });
  if (it != s.m_Transitions.end()) s.m_Transitions.erase(it);
}

// No pop-up is still coming, showing or hiding. Screens that went with their scene count as done.
bool TransitionsSettled(ManagerState& s) {
  std::erase_if(s.m_Transitions, [](const Engine::Ref<Controller>& r) { return !r; });
  if (!s.m_Transitions.empty()) return false;
  // Queued main-screen loads don't count here: the fade states cover them, and only pop-ups hold
  // up the plain shield.
  return std::none_of(s.m_DataQueue.begin(), s.m_DataQueue.end(),
                      [](const ManagerState::Request& r) { return r.additive; });
}

void ShieldOffWhenSettled(ManagerState& s) {
  ManagerObject* object = s.Object.Get();
  // Only SHIELD_ON is lowered; during a fade or a scene load the shield belongs to the manager
  // object, which takes it down itself.
  if (object && object->GetState() == State::SHIELD_ON && TransitionsSettled(s))
    object->ShieldOff();
}

}  // namespace

// Looks without taking and without creating the manager. The pointer leads into the Data held by
// the queued request, so it should be used at once and not stored.
const std::any* Manager::RequestedData(const std::string& sceneName) {
  ManagerState* s = Find();
  if (!s) return nullptr;
  for (const ManagerState::Request& r : s->m_DataQueue)
    if (r.sceneName == sceneName && !r.additive && r.data) return &r.data->data;
  return nullptr;
}

void Manager::LowerShieldWhenSettled() {
  if (ManagerState* s = Find()) ShieldOffWhenSettled(*s);
}

// ---- state and first use ----

ManagerState* Manager::Find() {
  Engine::World* world = Engine::World::Instance();
  return world ? world->FindService<ManagerState>() : nullptr;
}

ManagerState& Manager::State() {
  Engine::World* world = Engine::World::Instance();
  assert(world && "the screen stack needs a live world");
  // Initialise runs only when the service is new, so each world gets one scene handler and one
  // manager object.
  if (ManagerState* state = world->FindService<ManagerState>()) return *state;
  ManagerState& state = world->Service<ManagerState>();
  state.Initialise();
  return state;
}

ManagerState::~ManagerState() {
  world.sceneLoaded.Remove(sceneLoadedHandler_);
}

void ManagerState::Initialise() {
  world.GetTime().SetTargetFrameRate(60);
  sceneLoadedHandler_ = world.sceneLoaded.Add([](Engine::Scene& scene, Engine::LoadSceneMode mode) {
    Manager::OnSceneLoaded(scene, mode);
  });
  TemplateRegistry& templates = TemplateRegistry::Of(world);
  // A template registered under this name beforehand is kept, which lets a program supply its own
  // manager object.
  if (!templates.Has(kManagerObjectTemplate))
    templates.Register(kManagerObjectTemplate, BuildManagerObject);
  Engine::GameObject* made = templates.Instantiate(kManagerObjectTemplate);
  // Without a manager object the stack still works: Load and OnSceneLoaded then call the fade
  // reports directly, and no shield is raised.
  if (!made) return;
  Object = made->GetComponentInChildren<ManagerObject>(true);
  if (!Object) Error("The template \"{}\" has no ManagerObject", kManagerObjectTemplate);
  made->SetName("ManagerObject");
}

// ---- requests ----

void Manager::Load(const std::string& sceneName, std::any data) {
  ManagerState& s = State();
  ManagerObject* object = s.Object.Get();
  // A load during a fade is dropped, not queued. One that arrives while a scene is loading is kept
  // in a single slot, where the latest wins, and OnFadedIn starts it.
  if (object && (object->GetState() == State::SHIELD_FADE_IN ||
                 object->GetState() == State::SHIELD_FADE_OUT)) {
    Warning("Scene is fading in/out, this load will be ignored");
    return;
  }
  if (object && object->GetState() == State::SCENE_LOADING) {
    // The previous load's scene is on its way; fading out now would cut its fade-in short.
    if (s.m_DeferredLoad)
      Warning("The load of '{}' waiting for the scene being loaded is replaced by '{}'",
              s.m_DeferredLoad->sceneName, sceneName);
    s.m_DeferredLoad = ManagerState::DeferredLoad{sceneName, std::move(data)};
    return;
  }
  // The request and the scene name must be in place before the fade starts, because a fade of zero
  // length calls OnFadedOut, and so LoadScene, before FadeOutScene returns.
  s.m_DataQueue.push_back(
      {sceneName, false, std::make_shared<Data>(std::move(data), nullptr, nullptr)});
  s.m_MainSceneName = sceneName;
  if (object)
    object->FadeOutScene(s.m_FirstScreen && s.m_ControllerStack.empty());
  else
    OnFadedOut();
}

void Manager::OnFadedOut() {
  ManagerState& s = State();
  // The old main screen hears OnHidden before the load is issued, while its scene is still there.
  if (Controller* main = s.m_MainController.Get()) main->OnHidden();
  s.world.LoadScene(s.m_MainSceneName, Engine::LoadSceneMode::Single);
}

void Manager::Add(const std::string& sceneName, std::any data, Callback onShown,
                  Callback onHidden) {
  ManagerState& s = State();
  s.m_DataQueue.push_back(
      {sceneName, true,
       std::make_shared<Data>(std::move(data), std::move(onShown), std::move(onHidden))});
  if (!s.world.LoadScene(sceneName, Engine::LoadSceneMode::Additive)) {
    s.m_DataQueue.pop_back();  // nothing will come to take it (the world logged why)
    return;
  }
  // Raised only once the load was accepted; after a refused one no screen would come to lower it.
  if (ManagerObject* object = s.Object.Get()) object->ShieldOn();
}

void Manager::Close() {
  ManagerState& s = State();
  if (s.m_ControllerStack.empty()) return;
  Controller* top = s.m_ControllerStack.back().controller.Get();
  if (!top) {
    // An entry without a screen has nothing to hide; raising the shield would never end.
    Warning("The top screen has no controller; Close ignored");
    return;
  }
  // A full-screen pop-up has switched off the screen below it, so that screen is switched on again
  // before the hide animation uncovers it. The closing screen itself stays on the stack until
  // OnHidden.
  if (s.m_ControllerStack.size() >= 2) ActivatePreviousController(true);
  if (ManagerObject* object = s.Object.Get()) object->ShieldOn();
  // Registered before Hide, so that a hide that ends at once still finds its entry to remove.
  BeginTransition(s, *top);
  top->Hide();
}

// ---- loading overlay ----

std::string Manager::LoadingSceneName() {
  return State().m_LoadingSceneName;
}

void Manager::SetLoadingSceneName(const std::string& name) {
  ManagerState& s = State();
  // The name is stored first because OnSceneLoaded recognises the overlay by it.
  s.m_LoadingSceneName = name;
  s.world.LoadScene(name, Engine::LoadSceneMode::Additive);
}

void Manager::LoadingAnimation(bool active) {
  ManagerState& s = State();
  Controller* loading = s.m_LoadingController.Get();
  if (!loading) {
    Error("Loading Controller has not been set");
    return;
  }
  s.m_LoadingActive = active;
  loading->GetGameObject().SetActive(active);
}

// ---- scene loads ----

Controller* Manager::GetController(Engine::Scene& scene) {
  // Only the root objects themselves are asked, so a screen's controller must sit on a root; the
  // first one found wins.
  for (const auto& root : scene.Roots())
    if (Controller* controller = root->GetComponent<Controller>()) return controller;
  return nullptr;
}

void Manager::OnSceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode mode) {
  ManagerState& s = State();
  Controller* controller = GetController(scene);
  if (!controller) {
    s.m_ControllerStack.push_back({nullptr, nullptr, scene.Name()});
    // Its request has no screen to go to; left queued it would hold the shield up.
    TakeRequest(s, scene.Name(), mode == Engine::LoadSceneMode::Additive);
    ShieldOffWhenSettled(s);
    return;
  }
  // Names are compared only once an overlay is named: a tabbed screen has no name of its own.
  if (!s.m_LoadingSceneName.empty() && controller->SceneName() == s.m_LoadingSceneName) {
    controller->SetupCanvas(98);
    s.m_LoadingController = controller;
    // The overlay must survive later main-screen loads. It returns before the stack is touched, so
    // it is never counted, closed or refocused as a screen.
    s.world.DontDestroyOnLoad(controller->GetGameObject());
    LoadingAnimation(false);
    return;
  }
  if (mode == Engine::LoadSceneMode::Single) s.m_ControllerStack.clear();
  std::shared_ptr<Data> data =
      TakeRequest(s, scene.Name(), mode == Engine::LoadSceneMode::Additive);
  // A scene loaded by other means gets empty data, so the code below can use it without checks and
  // Unload can still find the scene by its handle.
  if (!data) data = std::make_shared<Data>();
  data->scene = scene.Handle();
  s.m_ControllerStack.push_back({controller, data, scene.Name()});
  controller->SetData(data);

  // The canvas gets the screen's index in the stack: 0 for the main screen, 1 for the first
  // pop-up.
  controller->SetupCanvas(static_cast<int>(s.m_ControllerStack.size()) - 1);
  controller->CreateShield();
  controller->OnActive(data->data);
  // Anything above the bottom entry is a pop-up and ends here with its show animation. The rest is
  // for a main screen, which includes a scene added to an empty stack.
  if (s.m_ControllerStack.size() > 1) {
    BeginTransition(s, *controller);
    controller->Show();
    return;
  }
  ManagerObject* object = s.Object.Get();
  if (Engine::Camera* camera = controller->Camera()) {
    if (object) object->ActivateBackgroundCamera(false);
    if (!camera->GetGameObject().GetComponent<CameraDestroyer>())
      camera->GetGameObject().AddComponent<CameraDestroyer>();
  }
  s.m_MainController = controller;
  // Read before it is cleared: the first screen of a world appears without a fade, later ones fade
  // in.
  const bool first = s.m_FirstScreen;
  s.m_FirstScreen = false;
  if (object)
    object->FadeInScene(first);
  else
    OnFadedIn();
}

void Manager::OnFadedIn() {
  ManagerState& s = State();
  if (Controller* main = s.m_MainController.Get()) main->OnShown();
  if (s.m_DeferredLoad) {
    // Moved out and cleared before Load runs, since that call may store a new deferred load or
    // come back here. The manager object has already set SHIELD_OFF by now, so the load is not
    // turned away.
    ManagerState::DeferredLoad load = std::move(*s.m_DeferredLoad);
    s.m_DeferredLoad.reset();
    Load(load.sceneName, std::move(load.data));
  }
}

// ---- animation reports ----

void Manager::OnShown(Controller& controller) {
  ManagerState& s = State();
  EndTransition(s, controller);
  // The screen below is switched off only now, when the full-screen one covers it completely;
  // during the animation it still shows.
  if (controller.FullScreen && s.m_ControllerStack.size() >= 2)
    ActivatePreviousController(controller, false);
  controller.OnShown();
  if (const auto& data = controller.Data(); data && data->onShown) data->onShown();
  // Checked after the callbacks: if one of them has added another pop-up, its queued request keeps
  // the shield up without a gap.
  ShieldOffWhenSettled(s);
}

void Manager::OnHidden(Controller& controller) {
  ManagerState& s = State();
  EndTransition(s, controller);
  // Held here: the callback may outlive the controller once its scene is unloaded.
  const std::shared_ptr<Data> data = controller.Data();
  // OnHidden or the callback may destroy the controller; this reference then turns null instead of
  // dangling.
  Engine::Ref<Controller> hidden(&controller);
  controller.OnHidden();
  if (data && data->onHidden) data->onHidden();
  // The screen that was closed goes, even when another has been added above it meanwhile.
  const bool wasTop = hidden && TopController() == hidden.Get();
  Unload(hidden.Get(), data);
  if (Controller* top = wasTop ? TopController() : nullptr) top->OnReFocus();
  ShieldOffWhenSettled(s);
}

void Manager::Unload(Controller* controller, const std::shared_ptr<Data>& data) {
  ManagerState& s = State();
  auto& stack = s.m_ControllerStack;
  for (std::size_t i = stack.size(); i-- > 0;) {
    // With a null controller no entry is removed, but the scene is still unloaded through the
    // handle in its data.
    if (!controller || stack[i].controller.Get() != controller) continue;
    stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(i));
    break;
  }
  if (!data || data->scene == 0) return;
  for (Engine::Scene* scene : s.world.Scenes())
    if (scene->Handle() == data->scene) {
      // Scenes are matched by handle, not name, as the same pop-up may be open twice. The return
      // leaves the loop before it can step through a list that the unload may have changed.
      s.world.UnloadScene(*scene);
      return;
    }
}

void Manager::ActivatePreviousController(bool active) {
  if (Controller* top = TopController()) ActivatePreviousController(*top, active);
}

void Manager::ActivatePreviousController(Controller& controller, bool active) {
  const auto& stack = State().m_ControllerStack;
  for (std::size_t i = stack.size(); i-- > 0;) {
    if (stack[i].controller.Get() != &controller) continue;
    // The bottom screen has nothing below it, and an entry without a controller is passed over;
    // only the direct neighbour is switched.
    if (i == 0) return;
    if (Controller* below = stack[i - 1].controller.Get()) below->GetGameObject().SetActive(active);
    return;
  }
}

// ---- queries and settings ----

bool Manager::IsActiveShield() {
  ManagerState& s = State();
  const ManagerObject* object = s.Object.Get();
  // The loading overlay counts as a shield too, so the Back key is ignored while it is active.
  return (object && object->Active()) || s.m_LoadingActive;
}

Controller* Manager::TopController() {
  const ManagerState& s = State();
  // Null can mean an empty stack or a top entry whose scene had no controller, so stackCount may
  // be above zero while this is null.
  return s.m_ControllerStack.empty() ? nullptr : s.m_ControllerStack.back().controller.Get();
}

int Manager::stackCount() {
  return static_cast<int>(State().m_ControllerStack.size());
}

Controller* Manager::MainController() {
  return State().m_MainController.Get();
}

std::vector<std::string> Manager::StackSceneNames() {
  std::vector<std::string> names;
  const auto& stack = State().m_ControllerStack;
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) names.push_back(it->sceneName);
  return names;
}

Engine::Color Manager::ShieldColor() {
  return State().ShieldColor;
}
void Manager::SetShieldColor(Engine::Color color) {
  State().ShieldColor = color;
}
float Manager::SceneFadeDuration() {
  return State().SceneFadeDuration;
}
void Manager::SetSceneFadeDuration(float seconds) {
  // Read when a fade begins, so a change affects the next fade and not a running one. Zero skips
  // fading, but the reports still come.
  State().SceneFadeDuration = seconds;
}
float Manager::SceneAnimationDuration() {
  return State().SceneAnimationDuration;
}
void Manager::SetSceneAnimationDuration(float seconds) {
  State().SceneAnimationDuration = seconds;
}

ManagerObject* Manager::Object() {
  // Creates the manager on first use, unlike Find, and is null if the template gave no
  // ManagerObject.
  return State().Object.Get();
}

}  // namespace Ovix::View

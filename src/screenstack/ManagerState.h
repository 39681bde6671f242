#pragma once
// The screen stack's state in the live world; a new world starts afresh, as a new app run would.
#include <any>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/HandlerList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "screenstack/Manager.h"

namespace Ovix::View {

class Controller;
class ManagerObject;

class ManagerState final : public Engine::WorldService {
 public:
  // One entry of the stack; an empty one (no controller) stands for a scene without a screen.
  struct Entry {
    Engine::Ref<Controller> controller;
    std::shared_ptr<Manager::Data> data;
    std::string sceneName;
  };

  // A Load or Add whose scene has not loaded yet, matched to its scene by name and mode.
  struct Request {
    std::string sceneName;
    bool additive = false;
    std::shared_ptr<Manager::Data> data;
  };
  // A Load that arrived while the previous one's scene was loading; carried out after its fade.
  struct DeferredLoad {
    std::string sceneName;
    std::any data;
  };

  explicit ManagerState(Engine::World& owner) : world(owner) {}
  ~ManagerState() override;

  // The first-use steps that need the state to exist already.
  void Initialise();

  Engine::World& world;
  std::vector<Entry> m_ControllerStack;  // back() is the top
  std::deque<Request> m_DataQueue;
  std::optional<DeferredLoad> m_DeferredLoad;
  // Pop-ups whose show or hide has been asked for and not yet reported: the shield stays up
  // until all have ended and every added scene has loaded.
  std::vector<Engine::Ref<Controller>> m_Transitions;
  bool m_LoadingActive = false;
  std::string m_MainSceneName;
  Engine::Ref<Controller> m_MainController;
  // Until the first main screen is on display there is nothing to fade from: it shows at once.
  bool m_FirstScreen = true;
  std::string m_LoadingSceneName;
  Engine::Ref<Controller> m_LoadingController;
  Engine::Color ShieldColor{0, 0, 0, 0.45f};
  float SceneFadeDuration = 0.15f;
  float SceneAnimationDuration = 0.283f;
  Engine::Ref<ManagerObject> Object;

 private:
  Engine::HandlerId sceneLoadedHandler_ = 0;
};

}  // namespace Ovix::View

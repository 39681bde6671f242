#pragma once
// The running game: scenes, the frame step, time, timed sequences and the services that hang off
// the world (tweens, input, rendering...). One world lives at a time.
//
// Frame step, in order: input -> pending scene loads -> Start of new components -> UI events ->
// touch events and Update -> timed sequences -> tweens -> LateUpdate -> deferred destroys and
// unloads -> render -> present.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/CoroutineScheduler.h"
#include "engine/core/FrameClock.h"
#include "engine/core/HandlerList.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace Engine {

enum class LoadSceneMode { Single, Additive };

// Points of the frame step where engine systems (input, touch, tweens, drawing) plug in.
enum class FramePhase { Input, UiEvents, TouchEvents, Tweens, Render, Present };

using SceneBuilder = std::function<void(Scene&)>;

// Base of per-world services created on first use (see World::Service).
class WorldService {
 public:
  virtual ~WorldService() = default;
};

class World {
 public:
  explicit World(std::unique_ptr<FrameClock> clock);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The live world, or null.
  static World* Instance();

  Time& GetTime() { return time_; }
  const Time& GetTime() const { return time_; }
  CoroutineScheduler& Coroutines() { return scheduler_; }

  // Runs one frame step.
  void Step();

  // Scenes.
  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const;
  std::vector<std::string> RegisteredScenes() const;
  // Carried out at the start of the next frame step. False (with an error) for unknown names.
  bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // Carried out with the deferred destroys of the current frame step.
  bool UnloadScene(const std::string& name);
  // The same for one scene of many loaded under the same name (pop-ups opened twice).
  bool UnloadScene(Scene& scene);
  Scene* GetActiveScene() const { return active_; }
  Scene* FindScene(const std::string& name) const;
  std::vector<Scene*> Scenes() const;
  Scene& PersistentScene();
  HandlerList<Scene&, LoadSceneMode> sceneLoaded;
  HandlerList<Scene&> sceneUnloaded;

  // Objects.
  GameObject& CreateObject(std::string name);
  // Builds a tree with `builder` (a template); hooks run once the whole tree is built.
  template <typename Builder>
  GameObject& Instantiate(Builder&& builder, GameObject* parent = nullptr) {
    BuildScope scope(*this);
    GameObject& root = parent ? parent->CreateChild("") : CreateObject("");
    builder(root);
    return root;
  }
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  void DontDestroyOnLoad(GameObject& object);
  // The first active object of that name in any scene (depth first), or null.
  GameObject* FindObject(std::string_view name) const;
  template <typename T>
  T* FindObjectOfType() const {
    for (Scene* s : Scenes())
      for (const auto& root : s->Roots())
        if (T* t = root->GetComponentInChildren<T>()) return t;
    return nullptr;
  }

  // While a scope lives, Awake/OnEnable of new objects wait; they run in creation order when the
  // outermost scope ends, so builders can set fields first.
  class BuildScope {
   public:
    explicit BuildScope(World& world);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    World& world_;
  };
  bool IsBuilding() const { return buildDepth_ > 0; }

  // Systems and services.
  HandlerId AddSystem(FramePhase phase, std::function<void()> system);
  void RemoveSystem(HandlerId id);
  template <typename T>
  T& Service() {
    auto it = services_.find(typeid(T));
    if (it == services_.end()) it = services_.emplace(typeid(T), std::make_unique<T>(*this)).first;
    return static_cast<T&>(*it->second);
  }
  template <typename T>
  T* FindService() const {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // Quitting: the app's loop ends after the current frame step.
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  // Wall-clock seconds the frames so far spent drawing and presenting (the render and present
  // phases), so that benchmarks can tell a screen's own work from its drawing.
  double DrawSeconds() const { return drawSeconds_; }

  std::size_t LiveComponentCount() const { return live_.size() - liveHoles_; }

 private:
  friend class GameObject;
  friend class Component;
  friend class Scene;

  struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
  };

  Scene& CreateScene(const std::string& name, bool persistent);
  void CarryOutLoads();
  void RunStarts();
  void RunUpdates(bool late);
  void CarryOutDestroys();
  void CarryOutUnloads();
  void UnloadNow(Scene* scene);
  void RunSystems(FramePhase phase);

  void RegisterLive(Component* c);
  void UnregisterLive(Component* c);
  void QueueStart(Component* c) { startQueue_.push_back(Ref<Component>(c)); }
  void NoteBuilt(GameObject* o) { built_.push_back(Ref<GameObject>(o)); }
  void FlushBuilt();
  void CompactLive();

  std::unique_ptr<FrameClock> clock_;
  Time time_;
  CoroutineScheduler scheduler_;
  double drawSeconds_ = 0;
  std::unordered_map<std::string, SceneBuilder> registry_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  Scene* persistent_ = nullptr;
  int nextSceneHandle_ = 1;
  std::vector<PendingLoad> pendingLoads_;
  std::vector<std::variant<Ref<GameObject>, Ref<Component>>> destroyQueue_;
  std::vector<Component*> live_;
  std::size_t liveHoles_ = 0;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Ref<GameObject>> built_;
  int buildDepth_ = 0;
  struct System {
    HandlerId id;
    FramePhase phase;
    std::function<void()> run;
  };
  std::vector<System> systems_;
  HandlerId lastSystemId_ = 0;
  std::unordered_map<std::type_index, std::unique_ptr<WorldService>> services_;
  bool quitRequested_ = false;
};

}  // namespace Engine

/*
 * Carries a world through its frames by queuing structural changes and applying them at fixed
 * points of Step. Load, unload and destroy requests merely record a name, a flag or a Ref, so
 * hooks can issue them while objects are being walked. New objects wait in built_ until the
 * outermost build scope ends, and components then pass through the start queue before they receive
 * updates. Lists that hooks can change mid-walk are read by index up to a fixed count, moved to a
 * local first, or given null holes that are removed later.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <chrono>

#include "engine/core/Hooks.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {
World* g_liveWorld = nullptr;
}  // namespace

// The clock must not be null. time_ refers to *clock_ and scheduler_ to time_, so the three
// members must stay declared in that order.
World::World(std::unique_ptr<FrameClock> clock)
    : clock_(std::move(clock)), time_(*clock_), scheduler_(time_) {
  assert(!g_liveWorld && "only one World may live at a time");
  g_liveWorld = this;
}

World::~World() {
  // Scenes go first: their OnDestroy hooks may still use services and timed sequences.
  for (std::size_t i = 0; i < scenes_.size(); ++i) scenes_[i]->TearDown();
  scenes_.clear();
  active_ = persistent_ = nullptr;
  // Services go while g_liveWorld is still set and the scheduler and time still exist, so their
  // destructors can reach all three.
  services_.clear();
  g_liveWorld = nullptr;
}

World* World::Instance() {
  return g_liveWorld;
}

void World::Step() {
  time_.BeginFrame();
  RunSystems(FramePhase::Input);
  CarryOutLoads();
  // Follows the loads so that components of a scene built in this step get Start before their
  // first Update.
  RunStarts();
  RunSystems(FramePhase::UiEvents);
  RunSystems(FramePhase::TouchEvents);
  RunUpdates(false);
  scheduler_.ResumeDue();
  RunSystems(FramePhase::Tweens);
  RunUpdates(true);
  CarryOutDestroys();
  CarryOutUnloads();
  const auto drawStart = std::chrono::steady_clock::now();
  RunSystems(FramePhase::Render);
  RunSystems(FramePhase::Present);
  drawSeconds_ +=
      std::chrono::duration<double>(std::chrono::steady_clock::now() - drawStart).count();
}

// ---- scenes ----

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
  registry_[name] = std::move(builder);
}

bool World::HasScene(const std::string& name) const {
  return registry_.contains(name);
}

std::vector<std::string> World::RegisteredScenes() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : registry_) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

bool World::LoadScene(const std::string& name, LoadSceneMode mode) {
  if (!HasScene(name)) {
    Log::Error("Scene '{}' couldn't be loaded because it has not been registered", name);
    return false;
  }
  pendingLoads_.push_back({name, mode});
  return true;
}

bool World::UnloadScene(const std::string& name) {
  Scene* scene = FindScene(name);
  if (!scene || scene->IsPersistent()) {
    Log::Warning("Scene '{}' is not loaded and cannot be unloaded", name);
    return false;
  }
  // FindScene skips flagged scenes, so with two scenes of one name loaded, a second call marks the
  // other one and a third returns false.
  scene->unloadRequested_ = true;
  return true;
}

bool World::UnloadScene(Scene& scene) {
  if (scene.IsPersistent() || scene.unloadRequested_) {
    Log::Warning("Scene '{}' is not loaded and cannot be unloaded", scene.Name());
    return false;
  }
  scene.unloadRequested_ = true;
  return true;
}

Scene* World::FindScene(const std::string& name) const {
  for (const auto& s : scenes_)
    if (s->Name() == name && !s->unloadRequested_) return s.get();
  return nullptr;
}

std::vector<Scene*> World::Scenes() const {
  std::vector<Scene*> out;
  for (const auto& s : scenes_) out.push_back(s.get());
  return out;
}

Scene& World::PersistentScene() {
  if (!persistent_) persistent_ = &CreateScene("DontDestroyOnLoad", true);
  return *persistent_;
}

// Scenes are held by pointer, so the returned reference survives growth of scenes_.
Scene& World::CreateScene(const std::string& name, bool persistent) {
  scenes_.push_back(std::make_unique<Scene>(*this, name, nextSceneHandle_++, persistent));
  scenes_.back()->loaded_ = true;
  return *scenes_.back();
}

void World::CarryOutLoads() {
  // A builder may ask for further loads; those wait for the next frame like any other.
  std::vector<PendingLoad> loads = std::move(pendingLoads_);
  pendingLoads_.clear();
  for (const PendingLoad& load : loads) {
    if (load.mode == LoadSceneMode::Single) {
      // Collected first because UnloadNow erases from scenes_, which would invalidate a loop over
      // it.
      std::vector<Scene*> old;
      for (const auto& s : scenes_)
        if (!s->IsPersistent()) old.push_back(s.get());
      for (Scene* s : old) UnloadNow(s);
    }
    Scene& scene = CreateScene(load.name, false);
    scene.loaded_ = false;
    // An additive scene becomes active only if there is none; otherwise World::CreateObject called
    // in its builder still adds to the scene that was already active.
    if (load.mode == LoadSceneMode::Single || !active_) active_ = &scene;
    {
      // The scope closes after the try block, so Awake and OnEnable run before loaded_ is set and
      // sceneLoaded fires. If the builder throws a std::exception, the scene stays, with whatever
      // was built so far.
      BuildScope scope(*this);
      try {
        registry_.at(load.name)(scene);
      } catch (const std::exception& e) {
        Log::Error("Building scene '{}' failed: {}", load.name, e.what());
      }
    }
    scene.loaded_ = true;
    sceneLoaded.Invoke(scene, load.mode);
  }
}

void World::UnloadNow(Scene* scene) {
  scene->TearDown();
  // Handlers get a scene that is already torn down but still allocated; it is freed by the erase
  // below.
  sceneUnloaded.Invoke(*scene);
  if (active_ == scene) active_ = nullptr;
  auto it = std::find_if(scenes_.begin(), scenes_.end(),
                         [scene](const std::unique_ptr<Scene>& p) { return p.get() == scene; });
  if (it != scenes_.end()) scenes_.erase(it);
  if (!active_)
    for (const auto& s : scenes_)
      if (!s->IsPersistent()) {
        active_ = s.get();
        break;
      }
}

void World::CarryOutUnloads() {
  std::vector<Scene*> doomed;
  for (const auto& s : scenes_)
    if (s->unloadRequested_) doomed.push_back(s.get());
  for (Scene* s : doomed) UnloadNow(s);
}

// ---- objects ----

GameObject& World::CreateObject(std::string name) {
  if (!active_) active_ = &CreateScene("Untitled", false);
  return active_->CreateObject(std::move(name));
}

void World::Destroy(GameObject* object) {
  if (!object || object->destroyRequested_) return;
  object->destroyRequested_ = true;
  destroyQueue_.emplace_back(Ref<GameObject>(object));
}

void World::Destroy(Component* component) {
  if (!component) return;
  destroyQueue_.emplace_back(Ref<Component>(component));
}

// Moves the whole tree: passing a nested object takes its root and all its siblings along.
void World::DontDestroyOnLoad(GameObject& object) {
  GameObject& root = object.Root();
  if (root.GetScene().IsPersistent()) return;
  Scene& target = PersistentScene();
  target.AdoptRoot(root.GetScene().DetachRoot(&root));
}

// Children are pushed in reverse so that the first is popped first. An inactive object hides its
// whole subtree from the search.
GameObject* World::FindObject(std::string_view name) const {
  std::vector<const GameObject*> stack;
  for (const auto& s : scenes_) {
    for (auto it = s->Roots().rbegin(); it != s->Roots().rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
      const GameObject* o = stack.back();
      stack.pop_back();
      if (!o->ActiveInHierarchy()) continue;
      if (o->Name() == name) return const_cast<GameObject*>(o);
      for (auto it = o->Children().rbegin(); it != o->Children().rend(); ++it)
        stack.push_back(it->get());
    }
  }
  return nullptr;
}

void World::CarryOutDestroys() {
  // Destroy hooks may destroy more; keep going until the queue is empty.
  while (!destroyQueue_.empty()) {
    // Hooks append to the emptied member queue, never to the batch being walked; the outer loop
    // then handles those entries in the same step.
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& entry : queue) {
      if (auto* go = std::get_if<Ref<GameObject>>(&entry)) {
        GameObject* o = go->Get();
        // If a parent and its child are both queued, freeing the parent frees the child, whose Ref
        // then reads null here.
        if (!o) continue;
        o->TearDown();
        if (GameObject* parent = o->Parent())
          parent->DetachChild(o).reset();
        else
          o->GetScene().DetachRoot(o).reset();
      } else {
        Component* c = std::get<Ref<Component>>(entry).Get();
        if (c) c->GetGameObject().RemoveComponentNow(c);
      }
    }
  }
}

// ---- build scopes ----

World::BuildScope::BuildScope(World& world) : world_(world) {
  ++world_.buildDepth_;
}

World::BuildScope::~BuildScope() {
  // Nested scopes only lower the depth: 2 to 1 does nothing, 1 to 0 flushes.
  if (--world_.buildDepth_ == 0) world_.FlushBuilt();
}

void World::FlushBuilt() {
  // By index: Awake may build more objects outside any scope, or open a scope of its own.
  for (std::size_t i = 0; i < built_.size(); ++i) {
    GameObject* o = built_[i].Get();
    if (o && o->ActiveInHierarchy() && !o->IsDestroyRequested()) o->WakeAndEnableComponents();
  }
  built_.clear();
}

// ---- frame phases ----

void World::RegisterLive(Component* c) {
  c->liveSlot_ = live_.size();
  live_.push_back(c);
}

void World::UnregisterLive(Component* c) {
  assert(c->liveSlot_ < live_.size() && live_[c->liveSlot_] == c);
  // Leaves a hole instead of erasing, so a hook may unregister components while RunUpdates walks
  // live_ by index.
  live_[c->liveSlot_] = nullptr;
  ++liveHoles_;
}

// Keeps the order and rewrites the slots: [A, null, B] becomes [A, B] with B moving from slot 2 to
// 1. Must not run during a walk of live_.
void World::CompactLive() {
  std::size_t out = 0;
  for (Component* c : live_) {
    if (!c) continue;
    c->liveSlot_ = out;
    live_[out++] = c;
  }
  live_.resize(out);
  liveHoles_ = 0;
}

void World::RunStarts() {
  // The size is read again each round, so components queued by a Start hook are started in this
  // same pass.
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i].Get();
    if (!c || !c->live_ || c->started_) continue;
    // Set before the call, so a second queue entry for the component cannot run Start twice.
    c->started_ = true;
    detail::CallHook(*c, detail::Hook::Start);
  }
  startQueue_.clear();
}

void World::RunUpdates(bool late) {
  const detail::Hook hook = late ? detail::Hook::LateUpdate : detail::Hook::Update;
  // Components registered during the pass lie beyond this count and are not visited by it.
  const std::size_t count = live_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = live_[i];
    if (c && c->started_) detail::CallHook(*c, hook);
  }
  // Compacts once more than 64 holes make up over a quarter of the list: 65 holes in 200 slots do
  // (260 > 200), 65 in 300 do not.
  if (liveHoles_ > 64 && liveHoles_ * 4 > live_.size()) CompactLive();
}

HandlerId World::AddSystem(FramePhase phase, std::function<void()> system) {
  systems_.push_back({++lastSystemId_, phase, std::move(system)});
  return lastSystemId_;
}

void World::RemoveSystem(HandlerId id) {
  // Only empties the function, since RunSystems may be in the middle of its loop; the entry is
  // erased when that loop is over.
  for (auto& s : systems_)
    if (s.id == id) s.run = nullptr;
}

void World::RunSystems(FramePhase phase) {
  // A system added by a running one waits for the next run if it has the same phase, but still
  // runs in this step if its phase comes later.
  const std::size_t count = systems_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (systems_[i].phase != phase || !systems_[i].run) continue;
    auto run = systems_[i].run;  // a system may add or remove systems
    run();
  }
  std::erase_if(systems_, [](const System& s) { return !s.run; });
}

}  // namespace Engine

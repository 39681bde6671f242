#pragma once
// Delivers pointer input to the UI, in the UI-events phase (before touch events and Update).
// For each pointer it finds the topmost raycast target under it (canvases by sorting order,
// highest first; within a canvas the last drawn first; clipped by masks; skipping elements in
// CanvasGroups that don't block raycasts) and sends press, release and click (press and release
// on the same object, no drag between) to the nearest handler up the parent chain. Once the
// pointer has moved more than the drag threshold (10 pixels times the screen density) a drag
// begins instead: the click is cancelled and begin/drag/end go to the nearest drag handler, so
// dragging a button inside a scroll view scrolls. The wheel goes to the nearest scroll handler.
//
// It also keeps the selected object (the input field with the keyboard) and answers whether a
// screen point is over the UI, for the touch layer.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {

struct Pointer;

class EventSystem final : public WorldService {
 public:
  static constexpr float kDragThresholdPixels = 10;

  explicit EventSystem(World& world);
  ~EventSystem() override;
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  static EventSystem& Of(World& world) { return world.Service<EventSystem>(); }

  // The topmost raycast target's object under a screen point, or null.
  GameObject* RaycastTopmost(Vec2 screen) const;
  // Every raycast target's object under the point, topmost first.
  std::vector<GameObject*> RaycastAll(Vec2 screen) const;
  bool IsPointerOverUI(Vec2 screen) const { return RaycastTopmost(screen) != nullptr; }
  // IsPointerOverUI as a function that stays safe to call after this service is gone (it then
  // answers false), for the touch layer's over-UI query.
  std::function<bool(Vec2)> OverUiQuery() const;
  // Pixels a pointer must move before a drag begins.
  float DragThreshold() const;
  bool IsDragging(std::int64_t pointerId) const;

  GameObject* Selected() const { return selected_.Get(); }
  // Deselects the old object and selects the new one (either may be null).
  void SetSelected(GameObject* object);

  // Reads the clipboard for paste shortcuts; the system clipboard unless replaced.
  std::function<std::string()> clipboardReader;

  // Runs one UI-events phase (the world calls it every frame).
  void Process();

  // The live components of `object` implementing H.
  template <typename H>
  static std::vector<H*> Handlers(const GameObject& object) {
    std::vector<H*> out;
    for (const auto& c : object.Components())
      if (c->IsActiveAndEnabled())
        if (H* h = dynamic_cast<H*>(c.get())) out.push_back(h);
    return out;
  }
  // The nearest object from `start` up the parent chain with a live H, or null.
  template <typename H>
  static GameObject* FindHandler(GameObject* start) {
    for (GameObject* o = start; o; o = o->Parent())
      if (!Handlers<H>(*o).empty()) return o;
    return nullptr;
  }
  template <typename H, typename F>
  static void Send(GameObject* target, F&& call) {
    if (!target) return;
    for (H* h : Handlers<H>(*target)) call(*h);
  }

 private:
  struct PointerState {
    PointerEventData data;
    bool active = false;
    bool seen = false;
  };
  void Press(PointerState& state, const Pointer& pointer);
  void Move(PointerState& state, Vec2 position);
  void Release(PointerState& state, Vec2 position);
  void Cancel(PointerState& state);
  void Wheel();

  World& world_;
  HandlerId system_;
  std::map<std::int64_t, PointerState> pointers_;
  Ref<GameObject> selected_;
  // Read by the over-UI query, which may outlive this service.
  std::shared_ptr<const EventSystem*> self_;
};

}  // namespace Engine

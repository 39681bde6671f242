/*
 * Turns each frame's pointer input into events for UI components. Process updates the layouts,
 * takes every pointer through press, move and release, cancels those that vanished, then handles
 * the wheel and the selected object. Raycasts find the object under a point, and the handler
 * lookup climbs from there to the one that takes the event. Each pointer's state remembers who
 * took the press and who takes the drag, so later events of the gesture reach them even when the
 * pointer has left them.
 */
#include "engine/ui/EventSystem.h"

#include <SDL_clipboard.h>
#include <SDL_stdinc.h>

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiWalk.h"

namespace Engine {

namespace {

std::string ReadSystemClipboard() {
  char* text = SDL_GetClipboardText();
  // SDL may return null, from which a std::string must not be built; the text is copied before
  // SDL's buffer is freed.
  std::string out = text ? text : "";
  SDL_free(text);
  return out;
}

// The raycast targets of one canvas under `screen`, in drawing order.
void HitsOnCanvas(const Canvas& canvas, Vec2 screen, std::vector<GameObject*>& out) {
  WalkCanvas(canvas, [&](const UiNode& node) {
    // Nothing at or below a mask that doesn't contain the point can be hit.
    if (node.clip && !node.clip->Contains(screen)) return false;
    // Passes over this node only: its children are still visited, since a CanvasGroup further down
    // may ignore its parents and block again.
    if (!node.blocksRaycasts) return true;
    for (const Graphic* g : node.object.GetComponents<Graphic>()) {
      if (!g->raycastTarget || !g->IsActiveAndEnabled()) continue;
      const auto inverse = node.frame.toScreen.Inverse();
      // The point is taken into the element's own space, so rotated elements are tested against
      // their true shape. A map without an inverse is squashed flat and can't be hit.
      if (inverse && node.frame.rect.Contains(inverse->Apply(screen))) {
        out.push_back(&node.object);
        // One matching graphic is enough, and stopping here lists the object once.
        break;
      }
    }
    return true;
  });
}

}  // namespace

EventSystem::EventSystem(World& world)
    : clipboardReader(ReadSystemClipboard),
      world_(world),
      self_(std::make_shared<const EventSystem*>(this)) {
  system_ = world_.AddSystem(FramePhase::UiEvents, [this] { Process(); });
  TouchInput::Of(world_).SetOverUiQuery(OverUiQuery());
}

EventSystem::~EventSystem() {
  *self_ = nullptr;
  world_.RemoveSystem(system_);
}

// The returned query may outlive this object, so it holds only a weak pointer to the shared cell
// self_. The destructor nulls that cell, and from then on the query answers false.
std::function<bool(Vec2)> EventSystem::OverUiQuery() const {
  std::weak_ptr<const EventSystem*> weak = self_;
  return [weak](Vec2 screen) {
    const auto self = weak.lock();
    return self && *self && (*self)->IsPointerOverUI(screen);
  };
}

GameObject* EventSystem::RaycastTopmost(Vec2 screen) const {
  const CanvasRegistry* registry = world_.FindService<CanvasRegistry>();
  if (!registry) return nullptr;
  const std::vector<Canvas*> canvases = registry->InDrawingOrder();
  std::vector<GameObject*> hits;
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    hits.clear();
    HitsOnCanvas(**it, screen, hits);
    // What is drawn last lies on top, so the search runs from the last canvas back and takes the
    // last hit of the first canvas that has one.
    if (!hits.empty()) return hits.back();
  }
  return nullptr;
}

std::vector<GameObject*> EventSystem::RaycastAll(Vec2 screen) const {
  std::vector<GameObject*> out;
  const CanvasRegistry* registry = world_.FindService<CanvasRegistry>();
  if (!registry) return out;
  const std::vector<Canvas*> canvases = registry->InDrawingOrder();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    std::vector<GameObject*> hits;
    HitsOnCanvas(**it, screen, hits);
    // Hits come in drawing order; reversing them puts the topmost first, matching the reversed
    // walk over the canvases.
    out.insert(out.end(), hits.rbegin(), hits.rend());
  }
  return out;
}

float EventSystem::DragThreshold() const {
  const Graphics* g = world_.FindService<Graphics>();
  const float density = g && g->IsOpen() ? g->Density() : 1.f;
  // Scales with density, so at density 2 a pointer must travel twice as many pixels before a drag
  // begins; a density of zero or less counts as 1.
  return kDragThresholdPixels * (density > 0 ? density : 1.f);
}

bool EventSystem::IsDragging(std::int64_t pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second.active && it->second.data.dragging;
}

void EventSystem::SetSelected(GameObject* object) {
  GameObject* old = selected_.Get();
  if (old == object) return;
  // Stored before the deselect handlers run, so they already see the new selection and may change
  // it again.
  selected_ = object;
  Send<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
  // A deselect handler may have selected something else meanwhile.
  if (selected_.Get() == object)
    Send<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Process() {
  // Must precede the raycasts, which would otherwise test elements where they stood before this
  // frame's layout.
  if (CanvasRegistry* registry = world_.FindService<CanvasRegistry>()) registry->UpdateLayouts();
  const Input& input = Input::Of(world_);
  // Pointers that the input no longer reports keep this false and are cancelled after the loop.
  for (auto& [id, state] : pointers_) state.seen = false;
  for (const Pointer& p : input.Pointers()) {
    PointerState& state = pointers_[p.id];
    state.seen = true;
    if (p.pressedThisFrame) {
      // A new press under an id still in use ends the old gesture first, so its handlers get their
      // pointer up and end of drag.
      if (state.active) Cancel(state);
      Press(state, p);
    }
    if (!state.active) continue;
    // Runs after Press, which records the start position, and before Release, so a swipe that
    // begins and ends within one frame can still become a drag.
    if (p.position != state.data.position) Move(state, p.position);
    if (p.releasedThisFrame) Release(state, p.position);
  }
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    if (!it->second.seen && it->second.active) Cancel(it->second);
    // Release and Cancel clear active, so finished pointers are dropped here, as are those that
    // are merely hovering.
    if (!it->second.active)
      it = pointers_.erase(it);
    else
      ++it;
  }
  Wheel();
  if (GameObject* selected = selected_.Get()) {
    if (!selected->ActiveInHierarchy()) {
      SetSelected(nullptr);
    } else {
      Send<IUpdateSelectedHandler>(selected,
                                   [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });
    }
  }
}

void EventSystem::Press(PointerState& state, const Pointer& pointer) {
  PointerEventData& d = state.data;
  // Clears what the pointer's previous gesture left behind.
  d = PointerEventData{};
  d.pointerId = pointer.id;
  // Where it went down: a press and a move (or release) may arrive in the same frame.
  d.position = d.pressPosition = pointer.startPosition;
  d.pressTime = pointer.downTime;
  state.active = true;

  GameObject* hit = RaycastTopmost(d.pressPosition);
  d.pressRaycast = d.currentRaycast = hit;
  // Pressing anywhere but the selected object (or a child of it) deselects it.
  if (FindHandler<ISelectHandler>(hit) != selected_.Get()) SetSelected(nullptr);

  GameObject* press = FindHandler<IPointerDownHandler>(hit);
  if (press) Send<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  // With no down handler up the chain, the nearest click handler takes the press, so elements that
  // handle only clicks still work.
  if (!press) press = FindHandler<IPointerClickHandler>(hit);
  d.pointerPress = press;
  d.eligibleForClick = true;

  // Looked up apart from the press, so a button inside a scrolling area can take the press while
  // the area takes the drag.
  GameObject* drag = FindHandler<IDragHandler>(hit);
  d.pointerDrag = drag;
  if (drag)
    Send<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Move(PointerState& state, Vec2 position) {
  PointerEventData& d = state.data;
  // Must be taken before the old position is overwritten.
  d.delta = position - d.position;
  d.position = position;
  GameObject* drag = d.pointerDrag.Get();
  // The distance is measured from the press, not from the last move, so many small moves add up to
  // a drag.
  if (!d.dragging && drag && (position - d.pressPosition).Length() > DragThreshold()) {
    d.dragging = true;
    d.eligibleForClick = false;
    Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    // The pressed element lets go: the press has become a drag of something else.
    if (GameObject* press = d.pointerPress.Get(); press && press != drag) {
      Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
      d.pointerPress = nullptr;
    }
  }
  // The drag target is read again because the handlers above may have destroyed it or changed it.
  if (d.dragging && (drag = d.pointerDrag.Get()))
    Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(PointerState& state, Vec2 position) {
  PointerEventData& d = state.data;
  d.position = position;
  GameObject* hit = RaycastTopmost(position);
  d.currentRaycast = hit;
  GameObject* press = d.pointerPress.Get();
  Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  // The click needs the release to resolve to the pressed object itself. Releasing over a button's
  // child icon still counts when the icon has no click handler of its own, as the lookup climbs to
  // the button. The pointer up is sent first.
  if (press && d.eligibleForClick && FindHandler<IPointerClickHandler>(hit) == press)
    Send<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  if (d.dragging)
    Send<IEndDragHandler>(d.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  d.dragging = false;
  state.active = false;
}

// Ends a gesture like Release, with pointer up and end of drag, but without a raycast and without
// a click.
void EventSystem::Cancel(PointerState& state) {
  PointerEventData& d = state.data;
  d.eligibleForClick = false;
  Send<IPointerUpHandler>(d.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  if (d.dragging)
    Send<IEndDragHandler>(d.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  d.dragging = false;
  state.active = false;
}

void EventSystem::Wheel() {
  const Input& input = Input::Of(world_);
  if (input.WheelDelta() == 0) return;
  // The wheel goes to whatever lies under the mouse, whether or not a press is in progress.
  GameObject* target = FindHandler<IScrollHandler>(RaycastTopmost(input.MousePosition()));
  if (!target) return;
  // A fresh event, so scrolling leaves the state of a held mouse button untouched.
  PointerEventData d;
  d.pointerId = Input::kMouseId;
  d.position = d.pressPosition = input.MousePosition();
  d.scrollDelta = input.WheelDelta();
  d.currentRaycast = target;
  Send<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(d); });
}

}  // namespace Engine

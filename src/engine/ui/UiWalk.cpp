/*
 * Walks a canvas's object tree depth first, handing each active element to a callback along with
 * the frame, opacity, interaction flags and clip it inherits. WalkCanvas seeds the state from the
 * canvas's root frame, and Enter then derives an element's own state before Children and Visit
 * recurse with it. State is copied at each element, so what one branch changes never reaches its
 * siblings.
 */
#include "engine/ui/UiWalk.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"

namespace Engine {

namespace {

struct WalkState {
  UiFrame frame;
  float alpha;
  bool interactable;
  bool blocksRaycasts;
  std::optional<RectF> clip;
};

struct Walker {
  const std::function<bool(const UiNode&)>& enter;
  const std::function<void(const UiNode&)>& leave;

  void Children(const GameObject& object, const WalkState& state) const {
    // By index: a handler may add children to the object it is visiting.
    for (std::size_t i = 0; i < object.Children().size(); ++i) Visit(*object.Children()[i], state);
  }

  void Visit(GameObject& object, const WalkState& parent) const {
    if (!object.ActiveInHierarchy()) return;
    // A nested canvas ends the walk here with its whole subtree, so a caller has to walk it
    // separately.
    if (object.GetComponent<Canvas>()) return;  // drawn on its own
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect) {
      Children(object, parent);
      return;
    }
    Enter(object, *rect, parent);
  }

  void Enter(GameObject& object, RectTransform& rect, const WalkState& parent,
             const UiFrame* ownFrame = nullptr) const {
    WalkState state = parent;
    state.frame = ownFrame ? *ownFrame : rect.FrameIn(parent.frame);
    // Straight over the components: a list of each kind per element per frame adds up.
    const Mask* mask = nullptr;
    for (const auto& component : object.Components()) {
      if (!component->IsActiveAndEnabled()) continue;
      if (!mask)
        if (const auto* m = dynamic_cast<const Mask*>(component.get())) {
          mask = m;
          continue;
        }
      const auto* g = dynamic_cast<const CanvasGroup*>(component.get());
      if (!g) continue;
      // Drops what was inherited before this group's own values apply: under a parent at 0.5, a
      // group at 0.8 gives 0.4, or 0.8 when it ignores parents.
      if (g->ignoreParentGroups) {
        state.alpha = 1;
        state.interactable = state.blocksRaycasts = true;
      }
      state.alpha *= std::clamp(g->alpha, 0.f, 1.f);
      state.interactable = state.interactable && g->interactable;
      state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
    }
    // Set before the node is built, so a mask clips its own element too. The clip is the screen
    // bounding box, even for a rotated mask.
    if (mask) {
      const RectF bounds = ScreenBounds(state.frame);
      state.clip = state.clip ? state.clip->Intersect(bounds) : bounds;
    }
    UiNode node{
        object,     rect, state.frame, state.alpha, state.interactable, state.blocksRaycasts,
        state.clip, mask};
    // Returning false skips both the children and the leave call, so anything enter set up must be
    // undone there.
    if (!enter(node)) return;
    Children(object, state);
    if (leave) leave(node);
  }
};

}  // namespace

RectF ScreenBounds(const UiFrame& frame) {
  const UiRect& r = frame.rect;
  const Vec2 c[4] = {frame.toScreen.Apply(r.Min()), frame.toScreen.Apply({r.x, r.y + r.height}),
                     frame.toScreen.Apply(r.Max()), frame.toScreen.Apply({r.x + r.width, r.y})};
  float l = c[0].x, t = c[0].y, rr = c[0].x, b = c[0].y;
  // All four corners count, since rotation or a y flip can make any of them the extreme.
  for (const Vec2& p : c) {
    l = std::min(l, p.x);
    t = std::min(t, p.y);
    rr = std::max(rr, p.x);
    b = std::max(b, p.y);
  }
  return {l, t, rr - l, b - t};
}

void WalkCanvas(const Canvas& canvas, const std::function<bool(const UiNode&)>& enter,
                const std::function<void(const UiNode&)>& leave) {
  GameObject& root = canvas.GetGameObject();
  RectTransform* rect = root.GetComponent<RectTransform>();  // added when the canvas woke
  if (!root.ActiveInHierarchy() || !rect) return;
  Walker walker{enter, leave};
  const UiFrame frame = canvas.RootFrame();
  WalkState state{frame, 1, true, true, std::nullopt};
  // Calls Enter directly because Visit would stop at the root's own Canvas.
  walker.Enter(root, *rect, state, &frame);
}

}  // namespace Engine

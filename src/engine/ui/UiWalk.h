#pragma once
// One walk over a canvas's elements in drawing order (depth first, sibling order), shared by
// drawing, hit testing and introspection so that the three always agree on what is shown where.
#include <functional>
#include <optional>

#include "engine/render/Geometry.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Canvas;
class GameObject;
class Mask;

struct UiNode {
  GameObject& object;
  RectTransform& rect;
  UiFrame frame;
  // Product of the CanvasGroup alphas at and above the element.
  float alpha = 1;
  // False once a CanvasGroup at or above forbids interaction or hit testing.
  bool interactable = true;
  bool blocksRaycasts = true;
  // Screen clip of the masks at and above the element, if any.
  std::optional<RectF> clip;
  // The element's own mask, if it has a live one.
  const Mask* mask = nullptr;
};

// `enter` sees each active element with a RectTransform and returns whether to walk its
// children; `leave` runs for every entered element once its children are done. Objects without
// a RectTransform pass their parent's frame on to their children.
void WalkCanvas(const Canvas& canvas, const std::function<bool(const UiNode&)>& enter,
                const std::function<void(const UiNode&)>& leave = {});

// The screen bounding box of a frame's rectangle.
RectF ScreenBounds(const UiFrame& frame);

}  // namespace Engine

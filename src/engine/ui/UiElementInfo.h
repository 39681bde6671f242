#pragma once
// What the automation bridge reports about the UI: every active element (an object with a
// RectTransform, active in the tree, under a live canvas) in drawing order, canvases by sorting
// order.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Geometry.h"

namespace Engine {

class World;

struct UiElementInfo {
  std::string name;
  // Object names from the canvas's object down to the element, joined by "/".
  std::string path;
  // The most specific widget on it: Button, Toggle, Slider, InputField, ScrollRect,
  // PageScroller, Text, Image, else Rect.
  std::string type;
  // Screen pixels, top-left origin (the bounding box when rotated).
  RectF rect;
  // A text's words without tags; a button's or toggle's label (its first text below it); an
  // input field's value. None for other elements.
  std::optional<std::string> text;
  // False when the widget is switched off for interaction or a CanvasGroup above forbids it.
  bool interactable = true;
  // Slider value, scroll view vertical normalised position, page scroller page.
  std::optional<double> value;
  // Toggles only.
  std::optional<bool> isOn;
  // The element's object.
  Ref<GameObject> object;
};

std::vector<UiElementInfo> CollectUiElements(World& world);

}  // namespace Engine

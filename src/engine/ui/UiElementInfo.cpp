/*
 * Turns the live UI into a flat list of plain records. Layouts are brought up to date first, then
 * each canvas is walked in drawing order and Describe fills one record per visited node from the
 * walk's frame and the components found on the object. Without a canvas registry the list is
 * empty.
 */
#include "engine/ui/UiElementInfo.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiWalk.h"

namespace Engine {

namespace {

// The first live text at or below `object`.
const Text* LabelOf(const GameObject& object) {
  for (const Text* t : object.GetComponentsInChildren<Text>())
    if (t->IsActiveAndEnabled()) return t;
  return nullptr;
}

// Climbs from the object and puts each parent's name in front, stopping at the root or at an
// object without a parent. "Ok" inside "Panel" inside the canvas object "Hud" gives
// "Hud/Panel/Ok"; the root itself gives just "Hud".
std::string PathOf(const GameObject& object, const GameObject& root) {
  std::string path = object.Name();
  for (const GameObject* o = &object; o != &root && o->Parent();) {
    o = o->Parent();
    path = o->Name() + "/" + path;
  }
  return path;
}

void Describe(const UiNode& node, const GameObject& root, UiElementInfo& info) {
  const GameObject& o = node.object;
  info.name = o.Name();
  info.path = PathOf(o, root);
  info.rect = ScreenBounds(node.frame);
  info.object = node.object;
  info.interactable = node.interactable;
  // The first match wins, so the order of these tests sets the type: a button that also carries an
  // Image is reported as a Button. Image and Text therefore come after the interactive widgets.
  if (const Button* b = o.GetComponent<Button>()) {
    info.type = "Button";
    // The node's flag covers the canvas groups and the widget's covers its own state; both must
    // hold.
    info.interactable = info.interactable && b->IsInteractable();
    if (const Text* label = LabelOf(o)) info.text = label->PlainText();
  } else if (const Toggle* t = o.GetComponent<Toggle>()) {
    info.type = "Toggle";
    info.interactable = info.interactable && t->IsInteractable();
    info.isOn = t->IsOn();
    // With no live label the text stays unset, which differs from an empty string.
    if (const Text* label = LabelOf(o)) info.text = label->PlainText();
  } else if (const Slider* s = o.GetComponent<Slider>()) {
    info.type = "Slider";
    info.interactable = info.interactable && s->IsInteractable();
    info.value = s->Value();
  } else if (const InputField* f = o.GetComponent<InputField>()) {
    info.type = "InputField";
    info.interactable = info.interactable && f->IsInteractable();
    info.text = f->GetText();
  } else if (const ScrollRect* sr = o.GetComponent<ScrollRect>()) {
    info.type = "ScrollRect";
    info.value = sr->VerticalNormalizedPosition();
  } else if (const PageScroller* p = o.GetComponent<PageScroller>()) {
    info.type = "PageScroller";
    info.value = p->CurrentPage();
  } else if (const Text* text = o.GetComponent<Text>()) {
    info.type = "Text";
    info.text = text->PlainText();
  } else if (o.GetComponent<Image>()) {
    info.type = "Image";
  } else {
    info.type = "Rect";
  }
}

}  // namespace

std::vector<UiElementInfo> CollectUiElements(World& world) {
  std::vector<UiElementInfo> out;
  CanvasRegistry* registry = world.FindService<CanvasRegistry>();
  if (!registry) return out;
  // Must come before the walk, which reads the rectangles that layout sets.
  registry->UpdateLayouts();
  for (Canvas* canvas : registry->InDrawingOrder()) {
    const GameObject& root = canvas->GetGameObject();
    WalkCanvas(*canvas, [&](const UiNode& node) {
      UiElementInfo info;
      Describe(node, root, info);
      out.push_back(std::move(info));
      // Children are walked whatever the parent is, so a button's label also gets its own record.
      return true;
    });
  }
  return out;
}

}  // namespace Engine

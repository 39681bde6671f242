/*
 * Builds demo UI by adding child objects and their components to a parent the caller supplies.
 * Button is put together from Panel, which makes the coloured background, and Label, which makes
 * the caption, so changes to those two also alter the buttons.
 */
#include "screenstack/DemoKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screenstack/ManagerObject.h"

namespace Ovix::View::DemoKit {

Engine::GameObject& MakeCanvas(Engine::GameObject& root) {
  Engine::GameObject& object = root.CreateChild("Canvas");
  object.SetLayer(ManagerObject::kUiLayer);
  object.AddComponent<Engine::Canvas>();
  object.AddComponent<Engine::CanvasScaler>().matchWidthOrHeight = 0.5f;
  return object;
}

Engine::RectTransform& Panel(Engine::GameObject& parent, const std::string& name, Engine::Vec2 size,
                             Engine::Color color) {
  Engine::GameObject& object = parent.CreateChild(name);
  auto& rect = Engine::EnsureRectTransform(object);
  // A width of zero or less, such as the empty size main screens pass, fills the parent; the
  // height plays no part in the choice.
  if (size.x <= 0)
    rect.Stretch();
  else
    rect.sizeDelta = size;
  object.AddComponent<Engine::Image>().color = color;
  return rect;
}

void Label(Engine::GameObject& parent, const std::string& text, Engine::Vec2 position, float size) {
  Engine::GameObject& object = parent.CreateChild("Label");
  auto& rect = Engine::EnsureRectTransform(object);
  rect.anchoredPosition = position;
  // The box height follows the font size: 44 gives 70.4.
  rect.sizeDelta = {900, size * 1.6f};
  auto& label = object.AddComponent<Engine::Text>();
  label.SetText(text);
  label.fontSize = size;
  label.bold = true;
  label.color = {1, 1, 1, 1};
  label.alignment = Engine::TextAnchor::MiddleCenter;
  // Keeps the caption from catching clicks meant for the button under it.
  label.raycastTarget = false;
}

void Button(Engine::GameObject& parent, const std::string& name, const std::string& label,
            Engine::Vec2 position, std::function<void()> onClick) {
  Engine::RectTransform& rect = Panel(parent, name, {620, 110}, {0.25f, 0.55f, 0.85f, 1});
  rect.anchoredPosition = position;
  Engine::GameObject& object = rect.GetGameObject();
  auto& button = object.AddComponent<Engine::Button>();
  // Panel has already added the Image, so it can be looked up here.
  button.targetGraphic = object.GetComponent<Engine::Image>();
  button.onClick.Add(std::move(onClick));
  Label(object, label, {0, 0}, 44);
}

}  // namespace Ovix::View::DemoKit

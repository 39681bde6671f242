/*
 * Attaches a text label to a game object and keeps it level. MakeCanvas returns the object's one
 * label component, Awake supplies the canvas and text when none were assigned, and LateUpdate
 * cancels the inherited rotation each frame. SetText remembers the last string, so read-outs can
 * call it every frame at little cost.
 */
#include "diagnostics/ShowDirectInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace Pellion::Helper {

ShowDirectInfo& ShowDirectInfo::MakeCanvas(Engine::Component& sender) {
  Engine::GameObject& object = sender.GetGameObject();
  if (auto* existing = object.GetComponent<ShowDirectInfo>()) return *existing;
  return object.AddComponent<ShowDirectInfo>();
}

void ShowDirectInfo::Awake() {
  if (!m_Canvas) {
    if (!canvasTemplate) canvasTemplate = BuildShowDirectInfoCanvas;
    Engine::GameObject& copy = GetWorld().Instantiate(canvasTemplate, &GetGameObject());
    m_Canvas = copy.GetComponentInChildren<Engine::Canvas>(true);
  }
  // Searched after the canvas is in place, because the text is normally inside the copy just made.
  if (!m_Text) m_Text = GetGameObject().GetComponentInChildren<Engine::Text>(true);
}

void ShowDirectInfo::LateUpdate() {
  if (!m_Canvas) return;
  Engine::Transform& transform = m_Canvas->GetTransform();
  const Engine::Transform* parent = transform.Parent();
  // The local rotation is the negative of the parent's: under a parent turned by 30 the canvas
  // gets -30, which adds up to 0. Doing this in LateUpdate takes in turns made during the same
  // frame's Update.
  transform.SetLocalRotation(parent ? -parent->Rotation() : 0.f);
}

void ShowDirectInfo::SetText(const std::string& str) {
  // The stored string starts empty, so a first call with an empty string also ends here and leaves
  // the label's text as it was.
  if (str == currentText) return;
  currentText = str;
  if (m_Text) m_Text->SetText(str);
}

void BuildShowDirectInfoCanvas(Engine::GameObject& root) {
  root.SetName(ShowDirectInfo::kCanvasTemplate);
  auto& rect = root.AddComponent<Engine::RectTransform>();
  rect.sizeDelta = {300, 80};
  root.AddComponent<Engine::Canvas>().sortingOrder = 20000;
  Engine::GameObject& label = root.CreateChild("Text");
  auto& labelRect = label.AddComponent<Engine::RectTransform>();
  labelRect.SetAnchors({0, 0}, {1, 1});
  labelRect.sizeDelta = {0, 0};
  auto& text = label.AddComponent<Engine::Text>();
  text.alignment = Engine::TextAnchor::MiddleCenter;
  text.fontSize = 28;
  text.richText = false;
}

}  // namespace Pellion::Helper

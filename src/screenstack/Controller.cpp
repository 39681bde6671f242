/*
 * Supplies the default hooks and the show, hide, shield and canvas steps that screens share. Show
 * and Hide hand over to the attached animation or, without one, report straight to Manager.
 * CreateShield relies on the canvas and sorting order that SetupCanvas fills in, so it belongs
 * after that call.
 */
#include "screenstack/Controller.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screenstack/ManagerObject.h"
#include "screenstack/SceneAnimation.h"

namespace Ovix::View {

void Controller::OnActive(const std::any&) {}
void Controller::OnReFocus() {}
void Controller::OnShown() {}
void Controller::OnHidden() {}

void Controller::OnKeyBack() {
  Manager::Close();
}

void Controller::Show() {
  if (SceneAnimation* animation = Animation.Get())
    animation->StartShow();
  else {
    // Shown at once: waiting for an animation that does not exist would hold the shield for good.
    Engine::Log::Warning("Screen '{}' has no transition animation; it is shown at once",
                         SceneName());
    Manager::OnShown(*this);
  }
}

void Controller::Hide() {
  if (SceneAnimation* animation = Animation.Get())
    animation->StartHide();
  else {
    Engine::Log::Warning("Screen '{}' has no transition animation; it is hidden at once",
                         SceneName());
    Manager::OnHidden(*this);
  }
}

void Controller::CreateShield() {
  Engine::Canvas* canvas = m_Canvas.Get();
  // A shield that already exists makes a repeated call do nothing.
  if (m_Shield || !canvas || canvas->sortingOrder <= 0) return;
  Engine::GameObject& shield = canvas->GetGameObject().CreateChild("Shield");
  shield.SetLayer(ManagerObject::kUiLayer);
  // First among the canvas's children, which keeps it behind the screen's content.
  shield.SetSiblingIndex(0);
  auto& rect = shield.AddComponent<Engine::RectTransform>();
  rect.SetAnchors({0, 0}, {1, 1});
  rect.pivot = {0.5f, 0.5f};
  // With the anchors at the canvas corners, these offsets push each edge out by 2 units: a
  // 1080-wide canvas gets a 1084-wide shield.
  rect.SetOffsetMax({2, 2});
  rect.SetOffsetMin({-2, -2});
  Engine::Transform& transform = shield.GetTransform();
  transform.SetLocalScale({1, 1, 1});
  Engine::Vec3 position = transform.LocalPosition();
  position.z = 0;
  transform.SetLocalPosition(position);
  shield.AddComponent<Engine::Image>().color = Manager::ShieldColor();
  m_Shield = &shield;
}

void Controller::SetupCanvas(int sortingOrder) {
  if (!m_Canvas) m_Canvas = GetGameObject().GetComponentInChildren<Engine::Canvas>(true);
  Engine::Canvas* canvas = m_Canvas.Get();
  if (!canvas) {
    Engine::Log::Warning("Screen '{}' has no canvas to sort", SceneName());
    return;
  }
  // A canvas that already has a camera keeps its sorting order too, so calling this again after
  // the camera is assigned changes nothing.
  if (canvas->worldCamera) return;
  canvas->sortingOrder = sortingOrder;
  if (ManagerObject* object = Manager::Object()) canvas->worldCamera = object->UICamera();
}

}  // namespace Ovix::View

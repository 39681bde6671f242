#include "menus/SettingPopupController.h"

#include "analytics/FirebaseManager.h"
#include "screenstack/Manager.h"

void SettingPopupController::Awake() {
  FirebaseManager::LogEvent(kShowEvent);
}

void SettingPopupController::OnCloseButton() {
  Ovix::View::Manager::Close();
}

void SettingPopupController::Update() {
  Engine::CanvasGroup* group = m_CloseGroup.Get();
  if (!group) return;
  const Controller* top = Ovix::View::Manager::TopController();
  const bool covered = top && top != this;
  group->alpha = covered ? 0.f : 1.f;
  group->interactable = group->blocksRaycasts = !covered;
}

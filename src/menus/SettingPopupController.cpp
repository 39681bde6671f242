/*
 * Reports the pop-up's start to analytics and swaps the ordinary controls with the accessibility
 * page by their active states. No separate flag records the page shown: the back key asks whether
 * the accessibility object is active.
 */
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
  // A null top counts as uncovered, so the close control stays visible and tappable while the
  // stack names no controller.
  const bool covered = top && top != this;
  group->alpha = covered ? 0.f : 1.f;
  group->interactable = group->blocksRaycasts = !covered;
}

void SettingPopupController::ShowAccessibility(bool show) {
  if (Engine::GameObject* page = m_AccessibilityControls.Get()) page->SetActive(show);
  if (Engine::GameObject* page = m_Controls.Get()) page->SetActive(!show);
  if (Engine::Text* title = m_Title.Get()) title->SetText(show ? "ACCESSIBILITY" : "SETTINGS");
}

bool SettingPopupController::IsShowingAccessibility() const {
  const Engine::GameObject* page = m_AccessibilityControls.Get();
  return page && page->ActiveSelf();
}

void SettingPopupController::OnKeyBack() {
  if (IsShowingAccessibility())
    ShowAccessibility(false);
  else
    Controller::OnKeyBack();
}

/*
 * Logs the show event when the pop-up wakes, and closes it through the screen manager.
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

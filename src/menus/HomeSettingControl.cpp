/*
 * Logs the tutorial click, then opens the pop-up from a coroutine.
 */
#include "menus/HomeSettingControl.h"

#include "analytics/FirebaseManager.h"
#include "menus/TutorialPopupController.h"
#include "screenstack/Manager.h"

void HomeSettingControl::OnTutorialButton() {
  FirebaseManager::LogEvent(kTutorialClickEvent);
  StartCoroutine(OpenTutorial());
}

Engine::Coroutine HomeSettingControl::OpenTutorial() {
  Ovix::View::Manager::LoadingAnimation(true);
  // Gives the indicator a frame to appear before Add starts building the pop-up.
  co_await Engine::NextFrame();
  Ovix::View::Manager::Add(TUTORIALPOPUP_SCENE_NAME);
  Ovix::View::Manager::LoadingAnimation(false);
}

#include "menus/home/HomeController.h"

#include "analytics/FirebaseManager.h"

void HomeController::OnActive(const std::any& data) {
  Controller::OnActive(data);
  if (const auto* given = std::any_cast<SceneData>(&data))
    sceneData_ = *given;
  else
    sceneData_.reset();
  FirebaseManager::LogEvent("Home_Show");
  FirebaseManager::LogScreenView("Home", "Main");
}

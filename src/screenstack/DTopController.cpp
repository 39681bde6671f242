/*
 * Switches the loading overlay on before starting the coroutine that switches it off after its
 * wait; activation just goes to the base class's log.
 */
#include "screenstack/DTopController.h"

#include "screenstack/Manager.h"

namespace Ovix::View {

void DTopController::OnActive(const std::any& data) {
  DemoController::OnActive(data);
}

void DTopController::ShowLoadingForAWhile() {
  Manager::LoadingAnimation(true);
  StartCoroutine(HideLoadingLater());
}

Engine::Coroutine DTopController::HideLoadingLater() {
  co_await Engine::WaitRealSeconds(1);
  Manager::LoadingAnimation(false);
}

}  // namespace Ovix::View

/*
 * Logs the screen's name on activation and whether data was passed.
 */
#include "screenstack/DGameController.h"

namespace Ovix::View {

void DGameController::OnActive(const std::any& data) {
  Engine::Log::Info("{} OnActive{}", sceneName, data.has_value() ? " with data" : "");
}

}  // namespace Ovix::View

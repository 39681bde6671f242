/*
 * Writes one log line on activation, telling whether data came along.
 */
#include "screenstack/DLoadingController.h"

namespace Ovix::View {

void DLoadingController::OnActive(const std::any& data) {
  Engine::Log::Info("{} OnActive{}", sceneName, data.has_value() ? " with data" : "");
}

}  // namespace Ovix::View

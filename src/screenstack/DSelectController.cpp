/*
 * Logs activation under the screen's name, with a note when data is present.
 */
#include "screenstack/DSelectController.h"

namespace Ovix::View {

void DSelectController::OnActive(const std::any& data) {
  Engine::Log::Info("{} OnActive{}", sceneName, data.has_value() ? " with data" : "");
}

}  // namespace Ovix::View

/*
 * Logs each activation with the screen's name and whether data came along.
 */
#include "screenstack/TemplateController.h"

namespace Ovix::View {

void TemplateController::OnActive(const std::any& data) {
  Engine::Log::Info("{} OnActive{}", sceneName, data.has_value() ? " with data" : "");
}

}  // namespace Ovix::View

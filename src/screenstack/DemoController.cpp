/*
 * Turns the lifecycle hooks into log lines tagged with sceneName. The Controller versions are not
 * called, which loses nothing because their bodies are empty.
 */
#include "screenstack/DemoController.h"

#include "engine/log/Log.h"

namespace Ovix::View {

void DemoController::OnActive(const std::any& data) {
  Engine::Log::Info("{} OnActive{}", sceneName, data.has_value() ? " with data" : "");
}
void DemoController::OnReFocus() {
  Engine::Log::Info("{} OnReFocus", sceneName);
}
void DemoController::OnShown() {
  Engine::Log::Info("{} OnShown", sceneName);
}
void DemoController::OnHidden() {
  Engine::Log::Info("{} OnHidden", sceneName);
}

}  // namespace Ovix::View

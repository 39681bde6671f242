/*
 * Holds the debug mode switch and passes captured log errors to the error dialog. The first
 * instance to wake owns the log capture, and its Update empties that capture every frame. A later
 * instance asks for its object's destruction and has no capture, so its Update does nothing.
 */
#include "diagnostics/DebugManager.h"

#include "common/FunctionHelper.h"
#include "diagnostics/ErrorDialog.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "platform/device/AppInfo.h"

namespace Pellion {

bool DebugManager::forceDebugMode = false;
Engine::Ref<DebugManager> DebugManager::instance;

DebugManager::DebugManager() = default;
DebugManager::~DebugManager() = default;

bool DebugManager::IsDebugMode() {
  return Platform::AppInfo::IsDevelopmentBuild() && forceDebugMode;
}

void DebugManager::Awake() {
  if (instance && instance.Get() != this) {
    GetWorld().Destroy(&GetGameObject());
  } else {
    instance = this;
    errors_ = std::make_unique<Engine::LogCapture>();
  }
  FunctionHelper::SetRootThenDontDestroy(GetGameObject());
}

void DebugManager::Update() {
  if (!errors_) return;
  // Lines logged while debug mode is off are not shown later.
  const auto lines = errors_->Take();
  if (!IsDebugMode()) return;
  ErrorDialog* dialog = nullptr;
  for (const auto& line : lines) {
    if (line.level != Engine::LogLevel::Error) continue;
    // The dialog is looked up at the first error and reused for the rest of the batch, so a frame
    // without errors opens none.
    if (!dialog) dialog = &ErrorDialog::Show(GetWorld());
    dialog->AddText(line.text + "\n");
  }
}

}  // namespace Pellion

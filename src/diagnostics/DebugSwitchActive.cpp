/*
 * Checks once, in Awake, whether the object may stay active; a mode left Unset is treated like
 * ShowOnlyInDebugMode.
 */
#include "diagnostics/DebugSwitchActive.h"

#include "diagnostics/DebugManager.h"
#include "engine/core/GameObject.h"
#include "platform/device/AppInfo.h"

namespace Pellion {

void DebugSwitchActive::Awake() {
  const bool show = mode == Modes::ShowInDebugBuild ? Platform::AppInfo::IsDevelopmentBuild()
                                                    : DebugManager::IsDebugMode();
  if (!show) GetGameObject().SetActive(false);
}

}  // namespace Pellion

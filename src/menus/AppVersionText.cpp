/*
 * Writes the version line into a text once at start and can keep the object alive across scene
 * changes.
 */
#include "menus/AppVersionText.h"

#include <fmt/format.h>

#include "common/Const.h"
#include "common/FunctionHelper.h"
#include "engine/core/GameObject.h"
#include "platform/device/AppInfo.h"

std::string AppVersionText::VersionText(const std::string& prefix) {
  return fmt::format("{}v{} ({})", prefix, Platform::AppInfo::VersionName(),
                     Const::BUILD_VERSION_CODE);
}

void AppVersionText::Start() {
  // An assigned text wins; otherwise one on the same object is used, and with neither nothing is
  // written.
  if (!versionText) versionText = GetGameObject().GetComponent<Engine::Text>();
  if (Engine::Text* text = versionText.Get()) text->SetText(VersionText(prefix));
  if (dontDestroyOnLoad) FunctionHelper::SetRootThenDontDestroy(GetGameObject());
}

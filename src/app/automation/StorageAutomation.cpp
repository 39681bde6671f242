#include "app/automation/StorageAutomation.h"

#include <cerrno>

#include "app/automation/AutomationBridge.h"
#include "engine/storage/FileFaults.h"
#include "engine/storage/SettingsStore.h"
#include "platform/device/AppInfo.h"

namespace App {

void RegisterStorageAutomation(AutomationBridge& bridge) {
  // Whether the progress is on disk: the last save, the failed ones and unsaved changes.
  bridge.AddStateField("saves", []() -> nlohmann::json {
    const Engine::SettingsStore* store = Engine::SettingsStore::Current();
    if (!store) return nullptr;
    const Engine::SettingsSaveRecord& last = store->LastSave();
    nlohmann::json lastSave = nullptr;
    if (last.number > 0)
      lastSave = {
          {"number", last.number}, {"reachedDisk", last.reachedDisk}, {"problem", last.problem}};
    return {{"count", last.number},
            {"failed", store->FailedSaveCount()},
            {"pending", store->HasUnsavedChanges()},
            {"last", lastSave}};
  });
  // {"cmd":"storage","full":true}: every file write fails as on a full disk until "full" is
  // false again.
  bridge.AddCommand("storage", [](const nlohmann::json& command) -> nlohmann::json {
    if (!Platform::AppInfo::IsDevelopmentBuild())
      throw AutomationBridge::CommandError("storage needs a development build (--dev)");
    if (!command.contains("full") || !command["full"].is_boolean())
      throw AutomationBridge::CommandError("storage needs \"full\": true or false");
    const bool full = command["full"].get<bool>();
    Engine::FileFaults::FailWrites(full ? ENOSPC : 0);
    return {{"full", full}};
  });
}

}  // namespace App

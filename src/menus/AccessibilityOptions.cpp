#include "menus/AccessibilityOptions.h"

#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"

bool AccessibilityOptions::IsOn(std::string_view key) {
  const Engine::SettingsStore* store = Engine::SettingsStore::Current();
  return store && store->GetInt(key, 0) == 1;
}

void AccessibilityOptions::Set(std::string_view key, bool on) {
  Engine::SettingsStore* store = Engine::SettingsStore::Current();
  if (!store) {
    Engine::Log::Warning("No settings store: the option {} is not kept", key);
    return;
  }
  store->SetInt(key, on ? 1 : 0);
  store->Save();  // a failure is logged by the store and the change stays due
}

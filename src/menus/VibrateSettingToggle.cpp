/*
 * Keeps the vibration setting as 0 or 1 in the settings store, for both the switch and CanVibrate.
 * With no store, reads give the default of 1, so vibration counts as on.
 */
#include "menus/VibrateSettingToggle.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"

namespace {
int StoredVibration() {
  Engine::SettingsStore* store = Engine::SettingsStore::Current();
  return store ? store->GetInt(VibrateSettingToggle::PREF_VIBRATION,
                               VibrateSettingToggle::PREF_VIBRATION_DEFAULT)
               : VibrateSettingToggle::PREF_VIBRATION_DEFAULT;
}
}  // namespace

bool VibrateSettingToggle::CanVibrate() {
  return StoredVibration() == 1;
}

void VibrateSettingToggle::Awake() {
  m_Toggle = GetGameObject().GetComponent<Engine::Toggle>();
  if (!m_Toggle) return;
  // Set before the listener is added, so showing the stored value does not write it back.
  m_Toggle->SetIsOn(StoredVibration() == 1);
  // Kept in memory; the store reaches the disk with the next save.
  m_Toggle->onValueChanged.Add(
      [](bool on) {
        if (Engine::SettingsStore* store = Engine::SettingsStore::Current())
          store->SetInt(PREF_VIBRATION, on ? 1 : 0);
        else
          Engine::Log::Warning("No settings store: the vibration setting is not kept");
      },
      this);
}

/*
 * Polls the store on each Tick and uses waiting_ to tell a newly seen failure from one already
 * being timed.
 */
#include "engine/storage/SettingsSaveRetry.h"

#include "engine/log/Log.h"

namespace Engine {

void SettingsSaveRetry::Tick(SettingsStore& store, double realSeconds, bool screenChanged) {
  if (!store.LastSaveFailed() || !store.HasUnsavedChanges()) {
    waiting_ = false;
    return;
  }
  // A failure first seen at 12 s is retried at 17 s, or sooner on a screen change.
  if (!waiting_) {
    waiting_ = true;
    nextAttempt_ = realSeconds + kIntervalSeconds;
  }
  if (!screenChanged && realSeconds < nextAttempt_) return;
  Log::Info("Saving the settings again after save {} did not reach the disk",
            store.LastSave().number);
  store.Save();
  nextAttempt_ = realSeconds + kIntervalSeconds;
}

}  // namespace Engine

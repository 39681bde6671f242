#pragma once
// Saves a store again after a save that did not reach the disk, until one does: at once when
// the player reaches another screen, otherwise every few seconds of real time. Nothing is done
// while the last save reached the disk or nothing is left unsaved.
#include "engine/storage/SettingsStore.h"

namespace Engine {

class SettingsSaveRetry {
 public:
  static constexpr double kIntervalSeconds = 5;

  // Once a frame: `realSeconds` from the unscaled clock; `screenChanged` when another screen
  // became the main one since the last call.
  void Tick(SettingsStore& store, double realSeconds, bool screenChanged);

 private:
  bool waiting_ = false;
  double nextAttempt_ = 0;
};

}  // namespace Engine

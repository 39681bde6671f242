/*
 * Records each request first, then tries the browser's vibrator, then SDL's rumble, and logs if
 * neither took it. The SDL device is opened on the first request that needs it and kept until
 * destruction.
 */
#include "engine/system/Haptics.h"

#include <SDL.h>

#include "engine/log/Log.h"
#include "engine/system/DeviceVibrator.h"

namespace Engine {

// The device is closed before its subsystem shuts down, and the subsystem is shut down here just
// when OpenDevice started it.
Haptics::~Haptics() {
  if (device_) SDL_HapticClose(device_);
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

bool Haptics::OpenDevice() {
  if (tried_) return device_ != nullptr;
  // Set before trying, so a failure is remembered too: later calls do not search again, and a
  // device connected afterwards is not found.
  tried_ = true;
  if (!SDL_WasInit(SDL_INIT_HAPTIC)) {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return false;
    ownsSubsystem_ = true;
  }
  for (int i = 0; i < SDL_NumHaptics() && !device_; ++i) {
    SDL_Haptic* haptic = SDL_HapticOpen(i);
    if (!haptic) continue;
    if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0)
      device_ = haptic;
    else
      SDL_HapticClose(haptic);
  }
  return device_ != nullptr;
}

void Haptics::Vibrate(int milliseconds) {
  if (milliseconds <= 0) return;
  lastMs_ = milliseconds;
  ++count_;
  // Drops the oldest length once 256 are held, so the history stays bounded when nobody takes it;
  // count_ keeps counting.
  if (history_.size() >= kHistoryLimit) history_.erase(history_.begin());
  history_.push_back(milliseconds);
  if (!headless_ && DeviceVibrator::Vibrate(milliseconds)) return;
  if (!headless_ && OpenDevice() &&
      SDL_HapticRumblePlay(device_, 0.75f, static_cast<Uint32>(milliseconds)) == 0)
    return;
  Log::Info("Vibrate {} ms", milliseconds);
}

std::vector<int> Haptics::TakeVibrations() {
  std::vector<int> taken;
  taken.swap(history_);
  return taken;
}

}  // namespace Engine

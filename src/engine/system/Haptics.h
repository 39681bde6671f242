#pragma once
// Vibration: the browser's vibrator on the web; SDL's rumble on the first haptic device that
// has one (the phone's vibrator on Android); else an information line in the log. Headless
// runs never touch a device.
#include <vector>

#include "engine/core/World.h"

struct _SDL_Haptic;

namespace Engine {

class Haptics final : public WorldService {
 public:
  explicit Haptics(World&) {}
  ~Haptics() override;
  static Haptics& Of(World& world) { return world.Service<Haptics>(); }

  void SetHeadless(bool headless) { headless_ = headless; }
  // Nothing for a length of 0 or less.
  void Vibrate(int milliseconds);

  // What was asked last and how often, whether or not a device rumbled.
  int LastVibrationMs() const { return lastMs_; }
  int VibrationCount() const { return count_; }
  // The lengths asked since the previous call (the last kHistoryLimit), oldest first.
  std::vector<int> TakeVibrations();
  static constexpr std::size_t kHistoryLimit = 256;

 private:
  // Opens the device the first time; false when there is none with rumble.
  bool OpenDevice();

  bool headless_ = false;
  bool tried_ = false;
  bool ownsSubsystem_ = false;
  _SDL_Haptic* device_ = nullptr;
  int lastMs_ = 0;
  int count_ = 0;
  std::vector<int> history_;
};

}  // namespace Engine

#include "engine/system/DeviceVibrator.h"

namespace Engine::DeviceVibrator {

// The desktop and Android go through SDL's rumble instead.
bool Vibrate(int) {
  return false;
}

}  // namespace Engine::DeviceVibrator

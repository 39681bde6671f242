#include "engine/system/DeviceVibrator.h"

#include <emscripten.h>

namespace Engine::DeviceVibrator {

bool Vibrate(int milliseconds) {
  // Browsers without a vibrator (desktops, some phones) have no navigator.vibrate or refuse.
  return MAIN_THREAD_EM_ASM_INT(
             {
               return typeof navigator != 'undefined' && navigator.vibrate && navigator.vibrate($0)
                          ? 1
                          : 0;
             },
             milliseconds) != 0;
}

}  // namespace Engine::DeviceVibrator

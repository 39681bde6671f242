/*
 * Gives fixed desktop answers and drops the work it is handed uncalled.
 */
#include "platform/device/AndroidBridge.h"

namespace Platform {

int AndroidBridge::SdkInt() {
  return 0;
}

bool AndroidBridge::HasCurrentActivity() {
  return false;
}

bool AndroidBridge::RunOnUiThread(std::function<void()>) {
  return false;
}

}  // namespace Platform

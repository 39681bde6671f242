#pragma once
// Values the game reads from Android through its Java bridge. Off Android there is no activity:
// the SDK level reads 0 and work for the UI thread is refused, so callers take their desktop path.
#include <functional>

namespace Platform {

class AndroidBridge {
 public:
  // android.os.Build.VERSION.SDK_INT; 0 off Android.
  static int SdkInt();
  static bool HasCurrentActivity();
  // Runs `work` on the activity's UI thread; false (nothing run) without an activity.
  static bool RunOnUiThread(std::function<void()> work);
};

}  // namespace Platform

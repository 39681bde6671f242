#pragma once
// The platform's own vibrator where SDL has none: the browser's (phones that have one).
namespace Engine::DeviceVibrator {

// True when the device took the request.
bool Vibrate(int milliseconds);

}  // namespace Engine::DeviceVibrator

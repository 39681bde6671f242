/*
 * Derives layout figures from the current device's pixel size and density, and sets its cutout
 * mode. Nothing is cached, so each call follows the device as it is at that moment.
 */
#include "screenstack/Screen.h"

#include "engine/log/Log.h"
#include "screenstack/DeviceMetrics.h"

namespace Ovix::Utils {

namespace {
constexpr float kDesignWidth = 640;
constexpr float kDesignHeight = 1136;
constexpr int kCutoutSdk = 28;
constexpr int kCutoutShortEdges = 1;

float Ratio() {
  const Engine::SizeI screen = DeviceMetrics::Current().ScreenPixels();
  // A height of 0 has no ratio; the standard one stands in and avoids a division by zero.
  return screen.h > 0 ? static_cast<float>(screen.w) / static_cast<float>(screen.h)
                      : Screen::STANDARD_SCREEN_RATIO;
}
}  // namespace

float Screen::GetLogicScreenHeight() {
  const float ratio = Ratio();
  // For example, 1080 x 2400 pixels has the ratio 0.45, below 0.5625, so the height is 640 / 0.45,
  // about 1422.
  return ratio >= STANDARD_SCREEN_RATIO ? kDesignHeight : kDesignWidth / ratio;
}

float Screen::GetCanvasScalerMatch() {
  return Ratio() >= STANDARD_SCREEN_RATIO ? 1.f : 0.f;
}

int Screen::GetSdkInt() {
  return DeviceMetrics::Current().SdkInt();
}

float Screen::GetDensity() {
  const float density = DeviceMetrics::Current().Density();
  // Callers can divide by the result, since a density of zero or less becomes 1.
  return density > 0 ? density : 1.f;
}

void Screen::SetFullScreen() {
  if (GetSdkInt() < kCutoutSdk) return;
  IDeviceMetrics& device = DeviceMetrics::Current();
  Engine::Log::Info("layoutInDisplayCutoutMode: {}", device.LayoutInDisplayCutoutMode());
  device.SetLayoutInDisplayCutoutMode(kCutoutShortEdges);
}

}  // namespace Ovix::Utils

/*
 * Measures the banner in device pixels and picks the smart or the standard height. GetBannerHeight
 * makes the decision and stores it in a service of the current world, which isSmartBanner only
 * reads; call it, or GetBannerHeightRatio, which goes through it, before asking isSmartBanner.
 */
#include "screenstack/Banner.h"

#include "engine/core/World.h"
#include "screenstack/DeviceMetrics.h"
#include "screenstack/Screen.h"

namespace Ovix::Utils {

namespace {
// Logical height the game keeps for itself under a smart banner.
constexpr float kMinGameHeight = 1036;
constexpr int kSmartBannerSdk = 28;

// Lives with the world, as everything of one app run does.
struct BannerState final : Engine::WorldService {
  explicit BannerState(Engine::World&) {}
  bool isSmartBanner = false;
};

BannerState& State() {
  return Engine::World::Instance()->Service<BannerState>();
}
}  // namespace

int Banner::GetSdkInt() {
  return DeviceMetrics::Current().SdkInt();
}

float Banner::GetSafeInsetBottom() {
  return DeviceMetrics::Current().SafeInsetBottom();
}

float Banner::GetBannerHeight() {
  IDeviceMetrics& device = DeviceMetrics::Current();
  const float smart = device.SmartBannerHeightPixels();
  const float logic = Screen::GetLogicScreenHeight();
  const float screenHeight = static_cast<float>(device.ScreenPixels().h);
  // The quotient turns pixels into logical units: at 1920 logical on 2400 pixels, a 200-pixel
  // banner takes 160, and 160 + 1036 fits. Testing screenHeight first avoids a division by zero.
  if (screenHeight > 0 && logic / screenHeight * smart + kMinGameHeight <= logic) {
    State().isSmartBanner = GetSdkInt() >= kSmartBannerSdk;
    return smart;
  }
  State().isSmartBanner = false;
  return device.StandardBannerHeightPixels();
}

float Banner::GetBannerHeightRatio() {
  const float height = GetBannerHeight();
  const float screenHeight = static_cast<float>(DeviceMetrics::Current().ScreenPixels().h);
  return screenHeight > 0 ? height / screenHeight : 0;
}

bool Banner::isSmartBanner() {
  Engine::World* world = Engine::World::Instance();
  const BannerState* state = world ? world->FindService<BannerState>() : nullptr;
  return state && state->isSmartBanner;
}

}  // namespace Ovix::Utils

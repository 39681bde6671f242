/*
 * Answers screen and banner questions for the live world through a replaceable provider. The
 * desktop provider works its banner heights out in density-independent units and scales them to
 * pixels by the density, which is kept above zero because it is also a divisor.
 */
#include "screenstack/DeviceMetrics.h"

#include <cassert>

#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"

namespace Ovix::Utils {

namespace {
// The ad network's standard banner is 320 x 50 density-independent units.
constexpr float kStandardBannerDp = 50;
}  // namespace

IDeviceMetrics& DeviceMetrics::Current() {
  Engine::World* world = Engine::World::Instance();
  assert(world && "device metrics need a live world");
  return *world->Service<DeviceMetrics>().provider_;
}

void DeviceMetrics::SetProvider(std::unique_ptr<IDeviceMetrics> provider) {
  Engine::World* world = Engine::World::Instance();
  assert(world && provider && "a provider for the live world");
  world->Service<DeviceMetrics>().provider_ = std::move(provider);
}

Engine::SizeI DesktopDeviceMetrics::ScreenPixels() {
  return Engine::Canvas::ScreenSizeOf(world_);
}

float DesktopDeviceMetrics::Density() {
  // A density given at construction wins; otherwise an open graphics is asked, and 1 is the
  // fallback.
  if (density_ > 0) return density_;
  const Engine::Graphics* graphics = world_.FindService<Engine::Graphics>();
  const float density = graphics && graphics->IsOpen() ? graphics->Density() : 1.f;
  return density > 0 ? density : 1.f;
}

float DesktopDeviceMetrics::SmartBannerHeightDp(float screenHeightDp) {
  if (screenHeightDp <= 400) return 32;
  if (screenHeightDp <= 720) return 50;
  return 90;
}

// The height step is chosen in density-independent units: 1920 pixels at density 3 are 640 units,
// which gives 50 units, or 150 pixels.
float DesktopDeviceMetrics::SmartBannerHeightPixels() {
  const float density = Density();
  return SmartBannerHeightDp(static_cast<float>(ScreenPixels().h) / density) * density;
}

float DesktopDeviceMetrics::StandardBannerHeightPixels() {
  return kStandardBannerDp * Density();
}

}  // namespace Ovix::Utils

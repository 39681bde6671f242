#pragma once
// Where the screen and banner metrics get their device figures. A device build plugs in the
// platform's bridge (SDK level, activity window, the ad SDK's banner sizes); the desktop default
// reports SDK level 0 and derives banner heights from the standard banner sizes at the screen's
// density.
#include <memory>

#include "engine/core/World.h"
#include "engine/render/Geometry.h"

namespace Ovix::Utils {

class IDeviceMetrics {
 public:
  virtual ~IDeviceMetrics() = default;
  // The Android SDK level ("SDK_INT"); 0 off Android.
  virtual int SdkInt() = 0;
  virtual Engine::SizeI ScreenPixels() = 0;
  // Pixels per density-independent pixel (a 160 dpi screen is 1).
  virtual float Density() { return 1; }
  // Pixels from the bottom edge to the bottom of the safe area.
  virtual float SafeInsetBottom() = 0;
  // Heights in pixels of the ad SDK's full-width smart banner and standard banner.
  virtual float SmartBannerHeightPixels() = 0;
  virtual float StandardBannerHeightPixels() = 0;
  // The window's layoutInDisplayCutoutMode attribute.
  virtual int LayoutInDisplayCutoutMode() = 0;
  virtual void SetLayoutInDisplayCutoutMode(int mode) = 0;
};

class DesktopDeviceMetrics final : public IDeviceMetrics {
 public:
  // `density`: the screen's density when known better than the window system tells it (a
  // headless run told which device it stands for); 0 asks the graphics.
  explicit DesktopDeviceMetrics(Engine::World& world, float density = 0)
      : world_(world), density_(density) {}
  int SdkInt() override { return 0; }
  Engine::SizeI ScreenPixels() override;
  float Density() override;
  float SafeInsetBottom() override { return 0; }
  float SmartBannerHeightPixels() override;
  float StandardBannerHeightPixels() override;
  int LayoutInDisplayCutoutMode() override { return cutoutMode_; }
  void SetLayoutInDisplayCutoutMode(int mode) override { cutoutMode_ = mode; }

  // The smart banner's height in density-independent units for a screen that many units tall.
  static float SmartBannerHeightDp(float screenHeightDp);

 private:
  Engine::World& world_;
  float density_ = 0;
  int cutoutMode_ = 0;
};

// The provider of the live world; the desktop one until another is set.
class DeviceMetrics final : public Engine::WorldService {
 public:
  explicit DeviceMetrics(Engine::World& world)
      : provider_(std::make_unique<DesktopDeviceMetrics>(world)) {}
  static IDeviceMetrics& Current();
  static void SetProvider(std::unique_ptr<IDeviceMetrics> provider);

 private:
  std::unique_ptr<IDeviceMetrics> provider_;
};

}  // namespace Ovix::Utils

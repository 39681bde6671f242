#pragma once
// The banner advertisement's share of the screen.
namespace Ovix::Utils {

class Banner {
 public:
  Banner() = delete;
  static int GetSdkInt();
  static float GetSafeInsetBottom();
  // Pixel height of the banner that will be shown; also decides isSmartBanner.
  static float GetBannerHeight();
  static float GetBannerHeightRatio();
  // The last GetBannerHeight chose the smart size on SDK level 28 or later.
  static bool isSmartBanner();
};

}  // namespace Ovix::Utils

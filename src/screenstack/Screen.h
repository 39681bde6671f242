#pragma once
// Layout figures of a 640 x 1136 design on this device's screen.
namespace Ovix::Utils {

class Screen {
 public:
  static constexpr float STANDARD_SCREEN_RATIO = 0.5625f;

  Screen() = delete;
  // 1136 on screens at least as wide as the design's ratio, else the height of a 640-wide design.
  static float GetLogicScreenHeight();
  // 1 (match height) on screens at least as wide as the design's ratio, else 0 (match width).
  static float GetCanvasScalerMatch();
  static int GetSdkInt();
  // Pixels per density-independent pixel (48 dp is a thumb).
  static float GetDensity();
  // From SDK level 28 on: lets the app draw into the display cutout on the short edges.
  static void SetFullScreen();
};

}  // namespace Ovix::Utils

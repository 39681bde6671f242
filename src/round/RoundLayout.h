#pragma once
// Where the game screen puts its parts on a screen of any shape: the top bar (level, timer,
// hint), the two picture copies and the wanted-list bar.
//
// - The copies keep the picture's own proportions and are as large as the room allows: stacked
//   when that gives them more room (portrait phones, tablets held upright), side by side
//   otherwise (landscape). A size within a few percent of the picture's own texel size snaps to
//   it (margins give way for that), since a copy drawn one texel per pixel is the cheapest and
//   sharpest.
// - The HUD's scale (pixels per canvas unit) follows the screen's short side like a 1080-wide
//   phone, but never lets a button or box drop below a thumb, 48 dp at the screen's density.
// - Bars span the pictures but never more than `kMaxBarWidth` canvas units, so their controls
//   stay together on a wide display. The group is centred in the room above the banner.
//
// The bottom `bannerHeight` pixels stay free for the banner ad, whether or not one shows.
// Rectangles are screen pixels, origin top-left.
#include <array>

#include "engine/core/Math.h"
#include "engine/render/Geometry.h"

namespace QuarvFindDifference::Gameplay {

struct RoundLayout {
  // Bar heights, margins and the gap between copies, in canvas units.
  static constexpr float kTopBarHeight = 150;
  static constexpr float kBottomBarHeight = 150;
  static constexpr float kMargin = 16;
  static constexpr float kGap = 14;
  // The reference phone's width in canvas units, matched by the screen's short side.
  static constexpr float kReferenceShortSide = 1080;
  // The smallest tap target or box of the HUD, in canvas units (the wanted boxes).
  static constexpr float kSmallestTarget = 120;
  // A thumb, in density-independent pixels.
  static constexpr float kThumbDp = 48;
  // The widest a bar gets, in canvas units.
  static constexpr float kMaxBarWidth = 1280;

  struct Inputs {
    Engine::Vec2 screen;  // pixels
    float density = 1;    // pixels per density-independent pixel
    Engine::Vec2 pictureUnits{10.8f, 7.2f};
    Engine::Vec2 pictureTexels{0, 0};  // the picture's own pixels; 0: unknown, no snapping
    float bannerHeight = 0;            // pixels kept free at the bottom
  };

  Engine::RectF topBar;
  std::array<Engine::RectF, 2> pictures;
  Engine::RectF bottomBar;
  bool sideBySide = false;
  float uiScale = 1;  // screen pixels per canvas unit of the HUD

  static RoundLayout Compute(const Inputs& in);
  // The HUD's scale for a screen: the short side's share of the reference, raised to keep
  // `kSmallestTarget` at least a thumb.
  static float UiScaleFor(Engine::Vec2 screen, float density);
  // The normalised camera viewport (origin bottom-left) of a pixel rectangle.
  static Engine::RectF ToViewport(const Engine::RectF& pixels, Engine::Vec2 screen);
};

}  // namespace QuarvFindDifference::Gameplay

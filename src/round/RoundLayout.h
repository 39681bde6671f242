#pragma once
// Where the game screen puts its parts on a screen of any shape: the HUD (level, timer, home,
// settings, hint), the two picture copies and the wanted list.
//
// - Three arrangements are tried and the one giving the largest copies wins (ties keep the
//   first): `Bars`, a HUD bar above the copies and the wanted bar below (phones and tablets held
//   upright); `OneBar`, the HUD and the wanted list in one bar above (a phone held sideways, whose
//   height is the scarce side); `SideColumns`, the HUD in a column beside the copies and the
//   wanted list in a column on the other side (landscape tablets, where the copies stack).
// - The copies keep the picture's own proportions, stacked or side by side, whichever is larger.
//   In `Bars` a size within a few percent of the picture's own texel size snaps to it (margins
//   give way for that), since a copy drawn one texel per pixel is the cheapest and sharpest.
// - The HUD's scale (pixels per canvas unit) follows the screen's short side like a 1080-wide
//   phone, but never lets a button or box drop below a thumb, 48 dp at the screen's density.
// - Panels take up what the copies leave, so no band of the screen stays empty.
// - `leftHanded` mirrors the HUD: the thumb's buttons (hint, settings, home) change sides.
//
// The bottom `bannerHeight` pixels stay free for the banner ad, whether or not one shows.
// Rectangles are screen pixels, origin top-left.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Geometry.h"
#include "menus/UiKit.h"

namespace QuarvFindDifference::Gameplay {

struct RoundLayout {
  // Bar heights, margins and the gap between copies, in canvas units.
  static constexpr float kTopBarHeight = 150;
  static constexpr float kBottomBarHeight = 150;
  static constexpr float kOneBarHeight = 136;
  static constexpr float kMargin = 16;
  static constexpr float kGap = 14;
  // The reference phone's width in canvas units, matched by the screen's short side.
  static constexpr float kReferenceShortSide = 1080;
  // The smallest tap target or box of the HUD, in canvas units (the wanted boxes).
  static constexpr float kSmallestTarget = 120;
  // A thumb, in density-independent pixels: the UI kit's rule.
  static constexpr float kThumbDp = UiKit::kThumbDp;
  // The widest a bar gets, in canvas units, so its controls stay together on a wide display.
  static constexpr float kMaxBarWidth = 1440;
  // The HUD's parts, in canvas units.
  static constexpr Engine::Vec2 kButton{120, 124};
  static constexpr Engine::Vec2 kTimer{250, 104};
  static constexpr float kWantedBox = 120;
  static constexpr float kWantedSpacing = 22;
  static constexpr float kLevelWidth = 220;  // the level's text where the bar sizes it
  static constexpr float kLevelHeight = 100;

  enum class Arrangement { Bars, OneBar, SideColumns };

  struct Inputs {
    Engine::Vec2 screen;  // pixels
    float density = 1;    // pixels per density-independent pixel
    Engine::Vec2 pictureUnits{10.8f, 7.2f};
    Engine::Vec2 pictureTexels{0, 0};  // the picture's own pixels; 0: unknown, no snapping
    float bannerHeight = 0;            // pixels kept free at the bottom
    int wantedCount = 0;               // boxes in the wanted list
    bool leftHanded = false;
  };

  // The HUD's controls and texts.
  struct Hud {
    Engine::RectF home, level, timer, setting, hint;
  };

  Arrangement arrangement = Arrangement::Bars;
  Engine::RectF topBar;  // the HUD's panel
  std::array<Engine::RectF, 2> pictures;
  Engine::RectF bottomBar;  // the wanted list's panel (inside the HUD's in `OneBar`)
  Hud hud;
  std::vector<Engine::RectF> wanted;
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

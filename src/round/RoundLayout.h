#pragma once
// Where the game screen puts its parts on a screen of any shape: the top bar (level, timer,
// hint), the two picture copies and the wanted-list bar. The copies keep the picture's own
// proportions and are as large as the room allows: stacked when that gives them more room
// (portrait phones, most tablets), side by side otherwise (landscape windows). The whole group
// is centred, so a tall phone leaves equal room above and below rather than a gap in the middle.
//
// The bottom `bannerHeight` pixels stay free for the banner ad, whether or not one shows.
//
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

  Engine::RectF topBar;
  std::array<Engine::RectF, 2> pictures;
  Engine::RectF bottomBar;
  bool sideBySide = false;

  // `uiScale`: screen pixels per canvas unit; `pictureSize`: the picture in world units;
  // `bannerHeight`: pixels kept free at the bottom.
  static RoundLayout Compute(Engine::Vec2 screen, float uiScale, Engine::Vec2 pictureSize,
                             float bannerHeight = 0);
  // The normalised camera viewport (origin bottom-left) of a pixel rectangle.
  static Engine::RectF ToViewport(const Engine::RectF& pixels, Engine::Vec2 screen);
};

}  // namespace QuarvFindDifference::Gameplay

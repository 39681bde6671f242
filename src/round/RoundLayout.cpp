#include "round/RoundLayout.h"

#include <algorithm>
#include <cmath>

namespace QuarvFindDifference::Gameplay {

using Engine::RectF;
using Engine::Vec2;

RoundLayout RoundLayout::Compute(Vec2 full, float uiScale, Vec2 pictureSize, float bannerHeight) {
  // Everything is laid out in the room above the banner.
  const Vec2 screen{full.x, std::max(1.f, full.y - std::clamp(bannerHeight, 0.f, full.y / 3))};
  const float aspect = pictureSize.y > 0 ? pictureSize.x / pictureSize.y : 1.5f;
  const float margin = kMargin * uiScale, gap = kGap * uiScale;
  const float top = kTopBarHeight * uiScale, bottom = kBottomBarHeight * uiScale;
  const float roomW = std::max(1.f, screen.x - 2 * margin);
  const float roomH = std::max(1.f, screen.y - top - bottom - 4 * margin);

  // Picture width for each arrangement; the larger wins.
  const float stackedW = std::min(roomW, (roomH - gap) / 2 * aspect);
  const float besideW = std::min((roomW - gap) / 2, roomH * aspect);
  RoundLayout layout;
  layout.sideBySide = besideW > stackedW;
  const float w = std::floor(std::max(1.f, layout.sideBySide ? besideW : stackedW));
  const float h = std::floor(w / aspect);

  const float blockW = layout.sideBySide ? 2 * w + gap : w;
  const float blockH = layout.sideBySide ? h : 2 * h + gap;
  const float groupH = top + margin + blockH + margin + bottom;
  const float y0 = std::max(margin, std::floor((screen.y - groupH) / 2));
  const float x0 = std::floor((screen.x - blockW) / 2);
  const float barW = std::max(blockW, std::min(screen.x - 2 * margin, 1080 * uiScale));
  const float barX = std::floor((screen.x - barW) / 2);

  layout.topBar = {barX, y0, barW, top};
  const float picturesY = y0 + top + margin;
  if (layout.sideBySide) {
    layout.pictures[0] = {x0, picturesY, w, h};
    layout.pictures[1] = {x0 + w + gap, picturesY, w, h};
  } else {
    layout.pictures[0] = {x0, picturesY, w, h};
    layout.pictures[1] = {x0, picturesY + h + gap, w, h};
  }
  layout.bottomBar = {barX, picturesY + blockH + margin, barW, bottom};
  return layout;
}

RectF RoundLayout::ToViewport(const RectF& pixels, Vec2 screen) {
  if (screen.x <= 0 || screen.y <= 0) return {0, 0, 1, 1};
  return {pixels.x / screen.x, 1 - (pixels.y + pixels.h) / screen.y, pixels.w / screen.x,
          pixels.h / screen.y};
}

}  // namespace QuarvFindDifference::Gameplay

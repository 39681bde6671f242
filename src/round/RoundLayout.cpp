#include "round/RoundLayout.h"

#include <algorithm>
#include <cmath>

namespace QuarvFindDifference::Gameplay {

using Engine::RectF;
using Engine::Vec2;

namespace {
// How far the fitted size may be from the texel size and still snap to it.
constexpr float kSnapTolerance = 0.06f;

struct Fit {
  float stacked, beside;
};

// The copies' width in each arrangement for a room of `roomW` x `roomH` with `gap` between them.
Fit FitIn(float roomW, float roomH, float gap, float aspect) {
  return {std::min(roomW, (roomH - gap) / 2 * aspect), std::min((roomW - gap) / 2, roomH * aspect)};
}
}  // namespace

float RoundLayout::UiScaleFor(Vec2 screen, float density) {
  const float shape = std::min(screen.x, screen.y) / kReferenceShortSide;
  const float thumb = kThumbDp * std::max(density, 0.1f) / kSmallestTarget;
  return std::max({std::min(shape, 1.f), thumb, 0.1f});
}

RoundLayout RoundLayout::Compute(const Inputs& in) {
  const Vec2 full = in.screen;
  // Everything is laid out in the room above the banner.
  const Vec2 screen{full.x, std::max(1.f, full.y - std::clamp(in.bannerHeight, 0.f, full.y / 3))};
  const Vec2 picture = in.pictureUnits;
  const float aspect = picture.y > 0 && picture.x > 0 ? picture.x / picture.y : 1.5f;
  RoundLayout layout;
  const float uiScale = layout.uiScale = UiScaleFor(full, in.density);
  const float margin = std::round(kMargin * uiScale), gap = std::round(kGap * uiScale);
  const float top = std::round(kTopBarHeight * uiScale);
  const float bottom = std::round(kBottomBarHeight * uiScale);
  const float barsH = top + bottom;

  // Picture width for each arrangement; the larger wins.
  const Fit fit = FitIn(std::max(1.f, screen.x - 2 * margin),
                        std::max(1.f, screen.y - barsH - 4 * margin), gap, aspect);
  layout.sideBySide = fit.beside > fit.stacked;
  float w = std::floor(std::max(1.f, layout.sideBySide ? fit.beside : fit.stacked));
  float usedGap = gap;

  // One texel per pixel when it is close: the margins (not the bars) give way for it.
  const float texels = in.pictureTexels.x;
  if (texels > 0 && std::abs(texels - w) <= kSnapTolerance * w) {
    const float minGap = std::max(2.f, std::round(gap / 2));
    const Fit tight = FitIn(screen.x, screen.y - barsH, minGap, aspect);
    if (texels <= std::floor(layout.sideBySide ? tight.beside : tight.stacked) || texels <= w) {
      w = texels;
      // The gap shrinks only as far as the snapped copies need.
      const float spare = layout.sideBySide ? screen.x - 2 * w : screen.y - barsH - 2 * w / aspect;
      usedGap = std::clamp(std::floor(spare), std::min(minGap, gap), gap);
    }
  }
  // A hair over, so a 1080-wide copy of a 3:2 picture is 720 tall despite rounding.
  const float h = std::floor(w / aspect + 1e-3f);

  const float blockW = layout.sideBySide ? 2 * w + usedGap : w;
  const float blockH = layout.sideBySide ? h : 2 * h + usedGap;
  // Margins between bars and pictures share what is left, up to their normal size.
  const float spareH = std::max(0.f, screen.y - barsH - blockH);
  const float vMargin = std::min(margin, std::floor(spareH / 4));
  const float groupH = top + vMargin + blockH + vMargin + bottom;
  const float y0 = std::max(0.f, std::floor((screen.y - groupH) / 2));
  const float x0 = std::floor((screen.x - blockW) / 2);
  // Bars keep their margins where the copies go edge to edge: the hint's badge sticks out.
  const float barW = std::floor(std::min({std::max(blockW, kReferenceShortSide * uiScale),
                                          kMaxBarWidth * uiScale, screen.x - 2 * margin}));
  const float barX = std::floor((screen.x - barW) / 2);

  layout.topBar = {barX, y0, barW, top};
  const float picturesY = y0 + top + vMargin;
  if (layout.sideBySide) {
    layout.pictures[0] = {x0, picturesY, w, h};
    layout.pictures[1] = {x0 + w + usedGap, picturesY, w, h};
  } else {
    layout.pictures[0] = {x0, picturesY, w, h};
    layout.pictures[1] = {x0, picturesY + h + usedGap, w, h};
  }
  layout.bottomBar = {barX, picturesY + blockH + vMargin, barW, bottom};
  return layout;
}

RectF RoundLayout::ToViewport(const RectF& pixels, Vec2 screen) {
  if (screen.x <= 0 || screen.y <= 0) return {0, 0, 1, 1};
  return {pixels.x / screen.x, 1 - (pixels.y + pixels.h) / screen.y, pixels.w / screen.x,
          pixels.h / screen.y};
}

}  // namespace QuarvFindDifference::Gameplay

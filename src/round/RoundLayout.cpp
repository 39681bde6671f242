#include "round/RoundLayout.h"

#include <algorithm>
#include <cmath>

namespace QuarvFindDifference::Gameplay {

using Engine::RectF;
using Engine::Vec2;

namespace {
// How far the fitted size may be from the texel size and still snap to it.
constexpr float kSnapTolerance = 0.06f;
// The narrowest the level's text gets in the one bar ("Level 60" at its smallest size).
constexpr float kNarrowestLevel = 160;
// How much a wanted box may grow where a column has room for it.
constexpr float kLargestWantedBox = 1.5f;
// Padding inside a panel, in canvas units.
constexpr float kInset = 24;
// The HUD's column: the timer and its insets wide; its top and bottom groups, apart.
constexpr float kColumnWidth = RoundLayout::kTimer.x + 2 * kInset;
constexpr float kColumnHeight = RoundLayout::kLevelHeight + RoundLayout::kTimer.y +
                                3 * RoundLayout::kButton.y + 3 * RoundLayout::kMargin + 2 * kInset +
                                40;
// The one bar's fixed part: home, level and timer on one side, settings and hint on the
// other, with room between them and the wanted boxes.
constexpr float kOneBarHud = kInset + 2 * RoundLayout::kButton.x + 20 + RoundLayout::kLevelWidth +
                             RoundLayout::kTimer.x + 2 * 32 + RoundLayout::kButton.x + kInset +
                             kInset;

struct Fit {
  float stacked, beside;
};

// The copies' width in each arrangement for a room of `roomW` x `roomH` with `gap` between them.
Fit FitIn(float roomW, float roomH, float gap, float aspect) {
  return {std::min(roomW, (roomH - gap) / 2 * aspect), std::min((roomW - gap) / 2, roomH * aspect)};
}

// What every arrangement shares.
struct Frame {
  Vec2 room;  // above the banner
  float scale, margin, gap, aspect, texels;
  int wanted;
  bool mirrored;
  // A rectangle given in canvas units from the corner of `panel`.
  RectF In(const RectF& panel, float x, float y, float w, float h) const {
    return {panel.x + std::round(x * scale), panel.y + std::round(y * scale), std::round(w * scale),
            std::round(h * scale)};
  }
};

RectF MirrorIn(RectF r, const RectF& panel) {
  r.x = panel.x + (panel.Right() - r.Right());
  return r;
}

void MirrorHud(RoundLayout::Hud& hud, const RectF& panel) {
  for (RectF* r : {&hud.home, &hud.level, &hud.timer, &hud.setting, &hud.hint})
    *r = MirrorIn(*r, panel);
}

// `count` boxes of `box` pixels in rows of `columns`, each row centred in `area`.
std::vector<RectF> WantedGrid(const RectF& area, int count, int columns, float spacing, float box) {
  std::vector<RectF> boxes;
  if (count <= 0) return boxes;
  columns = std::clamp(columns, 1, count);
  const int rows = (count + columns - 1) / columns;
  const float gridH = rows * box + (rows - 1) * spacing;
  const float y0 = area.y + std::floor((area.h - gridH) / 2);
  for (int i = 0; i < count; ++i) {
    const int row = i / columns, inRow = std::min(columns, count - row * columns);
    const float rowW = inRow * box + (inRow - 1) * spacing;
    const float x0 = area.x + std::floor((area.w - rowW) / 2);
    boxes.push_back({x0 + (i % columns) * (box + spacing), y0 + row * (box + spacing), box, box});
  }
  return boxes;
}

// Spacing of a row of `count` boxes in `width` pixels: the usual, narrowed so every box fits.
float RowSpacing(float width, int count, float box, float usual) {
  if (count <= 1) return usual;
  return std::clamp((width - count * box) / static_cast<float>(count - 1), 0.f, usual);
}

// The bar HUD: home at one end with the level beside it, the timer in the middle, settings and
// hint at the other end.
RoundLayout::Hud BarHud(const Frame& f, const RectF& panel) {
  const float bw = panel.w / f.scale, bh = panel.h / f.scale;
  const Vec2 b = RoundLayout::kButton, t = RoundLayout::kTimer;
  const float by = (bh - b.y) / 2;
  RoundLayout::Hud hud;
  hud.home = f.In(panel, kInset, by, b.x, b.y);
  hud.level = f.In(panel, 164, (bh - 130) / 2, std::max(0.f, 0.36f * bw - 174), 130);
  hud.timer = f.In(panel, (bw - t.x) / 2, (bh - t.y) / 2, t.x, t.y);
  hud.setting = f.In(panel, bw - 168 - b.x, by, b.x, b.y);
  hud.hint = f.In(panel, bw - kInset - b.x, by, b.x, b.y);
  if (f.mirrored) MirrorHud(hud, panel);
  return hud;
}

RoundLayout Bars(const Frame& f) {
  const Vec2 screen = f.room;
  const float margin = f.margin, gap = f.gap, aspect = f.aspect;
  RoundLayout layout;
  const float top = std::round(RoundLayout::kTopBarHeight * f.scale);
  // Bars span the screen but for their margins (the hint's badge sticks out) up to their widest.
  const float widest =
      std::floor(std::min(RoundLayout::kMaxBarWidth * f.scale, screen.x - 2 * margin));
  // A wanted list too long for one row takes more rows, and its bar grows with them.
  const float box = std::round(RoundLayout::kWantedBox * f.scale);
  const float spacing = RoundLayout::kWantedSpacing * f.scale;
  const float inner = widest - 2 * margin;
  const int perRow = std::max(1, static_cast<int>(std::floor((inner + spacing) / (box + spacing))));
  // One row may use the bar's own margins before it wraps.
  const int fitsOneRow = std::max(1, static_cast<int>(std::floor(widest / box)));
  const int columns = f.wanted <= fitsOneRow ? std::max(1, f.wanted) : perRow;
  const int rows = std::max(1, (f.wanted + columns - 1) / columns);
  const float padding = (RoundLayout::kBottomBarHeight - RoundLayout::kWantedBox) * f.scale;
  const float bottom = std::max(std::round(RoundLayout::kBottomBarHeight * f.scale),
                                rows * box + (rows - 1) * std::round(spacing) + padding);
  const float barsH = top + bottom;

  // Picture width for each arrangement; the larger wins.
  const Fit fit = FitIn(std::max(1.f, screen.x - 2 * margin),
                        std::max(1.f, screen.y - barsH - 4 * margin), gap, aspect);
  layout.sideBySide = fit.beside > fit.stacked;
  float w = std::floor(std::max(1.f, layout.sideBySide ? fit.beside : fit.stacked));
  float usedGap = gap;

  // One texel per pixel when it is close: the margins (not the bars) give way for it.
  if (f.texels > 0 && std::abs(f.texels - w) <= kSnapTolerance * w) {
    const float minGap = std::max(2.f, std::round(gap / 2));
    const Fit tight = FitIn(screen.x, screen.y - barsH, minGap, aspect);
    if (f.texels <= std::floor(layout.sideBySide ? tight.beside : tight.stacked) || f.texels <= w) {
      w = f.texels;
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
  // The panels take what height is left, up to twice their own, so no band stays bare.
  const float grow = std::floor(std::max(0.f, screen.y - groupH) / 2);
  const float growTop = std::min(grow, top), growBottom = std::min(grow, bottom);
  const float y0 = std::max(0.f, std::floor((screen.y - groupH - growTop - growBottom) / 2));
  const float x0 = std::floor((screen.x - blockW) / 2);
  // Bars are never narrower than the copies, so no column of the screen stays bare.
  const float barW = std::floor(std::min(std::max(widest, blockW), screen.x - 2 * margin));
  const float barX = std::floor((screen.x - barW) / 2);

  layout.topBar = {barX, y0, barW, top + growTop};
  const float picturesY = y0 + top + growTop + vMargin;
  if (layout.sideBySide) {
    layout.pictures[0] = {x0, picturesY, w, h};
    layout.pictures[1] = {x0 + w + usedGap, picturesY, w, h};
  } else {
    layout.pictures[0] = {x0, picturesY, w, h};
    layout.pictures[1] = {x0, picturesY + h + usedGap, w, h};
  }
  layout.bottomBar = {barX, picturesY + blockH + vMargin, barW, bottom + growBottom};
  layout.hud = BarHud(f, layout.topBar);
  const float rowSpacing =
      rows > 1 ? std::round(spacing) : RowSpacing(barW - 2 * margin, f.wanted, box, spacing);
  layout.wanted = WantedGrid(layout.bottomBar, f.wanted, columns, rowSpacing, box);
  return layout;
}

// Everything in one bar above copies side by side; none when the bar cannot hold it all.
bool OneBar(const Frame& f, RoundLayout& layout) {
  const float barW = f.room.x - 2 * f.margin;
  const float bw = barW / f.scale;
  // The level's text gives up some width before the bar gives up.
  const float levelW =
      std::min(RoundLayout::kLevelWidth,
               bw - (kOneBarHud - RoundLayout::kLevelWidth) - f.wanted * RoundLayout::kWantedBox);
  if (levelW < kNarrowestLevel) return false;
  const float barH = std::round(RoundLayout::kOneBarHeight * f.scale);
  const Fit fit = FitIn(barW, f.room.y - barH - 3 * f.margin, f.gap, f.aspect);
  layout.sideBySide = fit.beside >= fit.stacked;
  const float w = std::floor(std::max(1.f, layout.sideBySide ? fit.beside : fit.stacked));
  const float h = std::floor(w / f.aspect + 1e-3f);
  const float blockW = layout.sideBySide ? 2 * w + f.gap : w;
  const float blockH = layout.sideBySide ? h : 2 * h + f.gap;
  // The bar takes the height the copies leave, up to twice its own.
  const float spare = std::max(0.f, f.room.y - barH - blockH - 3 * f.margin);
  const float grow = std::min(barH, spare);
  const float y0 = std::floor((f.room.y - (barH + grow + f.margin + blockH)) / 2);
  layout.topBar = {f.margin, y0, barW, barH + grow};
  const float x0 = std::floor((f.room.x - blockW) / 2);
  const float py = layout.topBar.Bottom() + f.margin;
  layout.pictures[0] = {x0, py, w, h};
  layout.pictures[1] =
      layout.sideBySide ? RectF{x0 + w + f.gap, py, w, h} : RectF{x0, py + h + f.gap, w, h};

  const RectF& panel = layout.topBar;
  const float bh = panel.h / f.scale;
  const Vec2 b = RoundLayout::kButton, t = RoundLayout::kTimer;
  const float by = (bh - b.y) / 2;
  RoundLayout::Hud& hud = layout.hud;
  hud.home = f.In(panel, kInset, by, b.x, b.y);
  const float levelX = kInset + b.x + 20;
  hud.level =
      f.In(panel, levelX, (bh - RoundLayout::kLevelHeight) / 2, levelW, RoundLayout::kLevelHeight);
  const float timerX = levelX + levelW;
  hud.timer = f.In(panel, timerX, (bh - t.y) / 2, t.x, t.y);
  hud.setting = f.In(panel, bw - 2 * kInset - 2 * b.x, by, b.x, b.y);
  hud.hint = f.In(panel, bw - kInset - b.x, by, b.x, b.y);
  // The wanted boxes between the timer and the settings.
  const float wantedX = timerX + t.x + 32, wantedW = bw - 2 * kInset - 2 * b.x - 32 - wantedX;
  layout.bottomBar = f.In(panel, wantedX, 0, wantedW, bh);
  if (f.mirrored) {
    MirrorHud(hud, panel);
    layout.bottomBar = MirrorIn(layout.bottomBar, panel);
  }
  const float box = std::round(RoundLayout::kWantedBox * f.scale);
  layout.wanted = WantedGrid(
      layout.bottomBar, f.wanted, f.wanted,
      RowSpacing(layout.bottomBar.w, f.wanted, box, RoundLayout::kWantedSpacing * f.scale), box);
  return true;
}

// The HUD in a column on the thumb's side, the wanted list in one on the other, the copies
// between; none when a column cannot hold its part.
bool SideColumns(const Frame& f, RoundLayout& layout) {
  const float columnH = f.room.y - 2 * f.margin;
  const float ch = columnH / f.scale;
  if (ch < kColumnHeight) return false;
  const float box = RoundLayout::kWantedBox, spacing = RoundLayout::kWantedSpacing;
  const int wanted = std::max(1, f.wanted);
  const int maxRows = std::max(1, static_cast<int>((ch - 2 * kInset + spacing) / (box + spacing)));
  const int needColumns = (wanted + maxRows - 1) / maxRows;
  const float hudMin = kColumnWidth * f.scale;
  const float wantedMin = (needColumns * box + (needColumns - 1) * spacing + 2 * kInset) * f.scale;
  const float roomW = f.room.x - hudMin - wantedMin - 4 * f.margin;
  if (roomW <= 0) return false;
  const Fit fit = FitIn(roomW, columnH, f.gap, f.aspect);
  layout.sideBySide = fit.beside > fit.stacked;
  const float w = std::floor(std::max(1.f, layout.sideBySide ? fit.beside : fit.stacked));
  const float h = std::floor(w / f.aspect + 1e-3f);
  const float blockW = layout.sideBySide ? 2 * w + f.gap : w;
  const float blockH = layout.sideBySide ? h : 2 * h + f.gap;

  // Centred copies when both columns fit beside them, else the spare shared between columns.
  float hudW, wantedW;
  const float side = std::floor((f.room.x - blockW) / 2) - 2 * f.margin;
  if (side >= std::max(hudMin, wantedMin)) {
    hudW = wantedW = side;
  } else {
    const float extra = std::floor((f.room.x - blockW - 4 * f.margin - hudMin - wantedMin) / 2);
    hudW = hudMin + extra;
    wantedW = wantedMin + extra;
  }
  const RectF left{f.margin, f.margin, f.mirrored ? hudW : wantedW, columnH};
  const float picturesX = left.Right() + f.margin;
  const RectF right{picturesX + blockW + f.margin, f.margin, f.mirrored ? wantedW : hudW, columnH};
  layout.topBar = f.mirrored ? left : right;
  RectF list = f.mirrored ? right : left;
  const float py = std::floor((f.room.y - blockH) / 2);
  layout.pictures[0] = {picturesX, py, w, h};
  layout.pictures[1] = layout.sideBySide ? RectF{picturesX + w + f.gap, py, w, h}
                                         : RectF{picturesX, py + h + f.gap, w, h};

  // Level, timer and hint from the top; settings and home from the bottom, nearer the thumb.
  // The hint's prompt hangs under it, over the room between the two groups.
  const RectF& panel = layout.topBar;
  const float cw = panel.w / f.scale;
  const Vec2 b = RoundLayout::kButton, t = RoundLayout::kTimer;
  RoundLayout::Hud& hud = layout.hud;
  float y = kInset;
  hud.level = f.In(panel, kInset, y, cw - 2 * kInset, RoundLayout::kLevelHeight);
  y += RoundLayout::kLevelHeight + RoundLayout::kMargin;
  hud.timer = f.In(panel, (cw - t.x) / 2, y, t.x, t.y);
  y += t.y + RoundLayout::kMargin;
  hud.hint = f.In(panel, (cw - b.x) / 2, y, b.x, b.y);
  const float bottomY = ch - kInset - b.y;
  hud.home = f.In(panel, (cw - b.x) / 2, bottomY, b.x, b.y);
  hud.setting = f.In(panel, (cw - b.x) / 2, bottomY - RoundLayout::kMargin - b.y, b.x, b.y);

  // The boxes grow with a wide column, in two columns or more; the list's panel wraps them.
  const int columns = std::max(needColumns, std::min(wanted, 2));
  const int rows = (wanted + columns - 1) / columns;
  const float fitsW = (wantedW / f.scale - 2 * kInset - (columns - 1) * spacing) / columns;
  const float fitsH = (ch - 2 * kInset - (rows - 1) * spacing) / rows;
  const float grown =
      std::floor(std::clamp(std::min(fitsW, fitsH), box, box * kLargestWantedBox) * f.scale);
  const float gridH = rows * grown + (rows - 1) * std::round(spacing * f.scale);
  const float listH = std::min(columnH, gridH + 2 * std::round(kInset * f.scale));
  list.y = std::floor(f.margin + (columnH - listH) / 2);
  list.h = listH;
  layout.bottomBar = list;
  layout.wanted = WantedGrid(list, f.wanted, columns, std::round(spacing * f.scale), grown);
  return true;
}

float PictureArea(const RoundLayout& layout) {
  return layout.pictures[0].w * layout.pictures[0].h;
}
}  // namespace

float RoundLayout::UiScaleFor(Vec2 screen, float density) {
  const float shape = std::min(screen.x, screen.y) / kReferenceShortSide;
  const float thumb = kThumbDp * std::max(density, 0.1f) / kSmallestTarget;
  return std::max({std::min(shape, 1.f), thumb, 0.1f});
}

RoundLayout RoundLayout::Compute(const Inputs& in) {
  const Vec2 full = in.screen;
  Frame f;
  // Everything is laid out in the room above the banner.
  f.room = {full.x, std::max(1.f, full.y - std::clamp(in.bannerHeight, 0.f, full.y / 3))};
  const Vec2 picture = in.pictureUnits;
  f.aspect = picture.y > 0 && picture.x > 0 ? picture.x / picture.y : 1.5f;
  f.scale = UiScaleFor(full, in.density);
  f.margin = std::round(kMargin * f.scale);
  f.gap = std::round(kGap * f.scale);
  f.texels = in.pictureTexels.x;
  f.wanted = std::max(0, in.wantedCount);
  f.mirrored = in.leftHanded;

  RoundLayout best = Bars(f);
  RoundLayout other;
  other.arrangement = Arrangement::OneBar;
  // Another arrangement must win clearly: a pixel more is not worth a different screen.
  if (OneBar(f, other) && PictureArea(other) > PictureArea(best) * 1.01f) best = other;
  other = RoundLayout{};
  other.arrangement = Arrangement::SideColumns;
  if (SideColumns(f, other) && PictureArea(other) > PictureArea(best) * 1.01f) best = other;
  best.uiScale = f.scale;
  return best;
}

RectF RoundLayout::ToViewport(const RectF& pixels, Vec2 screen) {
  if (screen.x <= 0 || screen.y <= 0) return {0, 0, 1, 1};
  return {pixels.x / screen.x, 1 - (pixels.y + pixels.h) / screen.y, pixels.w / screen.x,
          pixels.h / screen.y};
}

}  // namespace QuarvFindDifference::Gameplay

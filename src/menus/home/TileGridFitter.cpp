/*
 * Sizes a grid's cells from the width left inside its padding. Fit picks a column count near the
 * preferred tile width, may raise it so that enough whole rows fit the viewport, then writes the
 * count and cell size into the layout. It keeps no result between calls, so each run follows the
 * current sizes.
 */
#include "menus/home/TileGridFitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

int TileGridFitter::ColumnsFor(float room, float preferred, float spacing, int minColumns,
                               int maxColumns) {
  // n tiles have n - 1 gaps, hence the extra spacing. Rounding may narrow tiles below the
  // preferred width: room 1150, width 310, spacing 20 gives 1170 / 330 = 3.55, so 4 columns.
  const int fit = static_cast<int>(std::round((room + spacing) / (preferred + spacing)));
  return std::clamp(fit, std::max(1, minColumns), std::max(minColumns, maxColumns));
}

namespace {
float TileWidth(float room, float spacing, int columns) {
  return std::floor((room - spacing * static_cast<float>(columns - 1)) /
                    static_cast<float>(columns));
}
}  // namespace

int TileGridFitter::ColumnsShowingRows(int columns, Engine::Vec2 room, Engine::Vec2 spacing,
                                       float aspect, int rows, float minWidth, int maxColumns) {
  if (rows <= 0) return columns;
  const auto fits = [&](int n) {
    const float height = std::floor(TileWidth(room.x, spacing.x, n) * aspect);
    return static_cast<float>(rows) * height + static_cast<float>(rows - 1) * spacing.y <= room.y;
  };
  // Stops before tiles would get narrower than minWidth, even if the rows still don't fit.
  while (columns < maxColumns && !fits(columns) &&
         TileWidth(room.x, spacing.x, columns + 1) >= minWidth)
    ++columns;
  return columns;
}

void TileGridFitter::Fit() {
  Engine::GridLayoutGroup* layout = grid.Get();
  if (!layout) return;
  const auto* rect = layout->GetGameObject().GetComponent<Engine::RectTransform>();
  if (!rect) return;
  const float room = rect->Size().x - layout->padding.left - layout->padding.right;
  if (room <= 0) return;
  int columns = ColumnsFor(room, preferredWidth, layout->spacing.x, minColumns, maxColumns);
  if (const Engine::RectTransform* view = layout->viewport.Get(); view && wholeRows > 0)
    columns = ColumnsShowingRows(columns, {room, view->Size().y - layout->padding.top},
                                 layout->spacing, aspect, wholeRows, minWidth, maxColumns);
  const float width = TileWidth(room, layout->spacing.x, columns);
  layout->constraint = Engine::GridConstraint::FixedColumnCount;
  layout->constraintCount = columns;
  layout->cellSize = {width, std::floor(width * aspect)};
}

/*
 * Recomputes a grid's column count and cell size from the width left inside its padding, and
 * leaves the grid untouched while it has no layout, no rect or no room.
 */
#include "menus/home/TileGridFitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

int TileGridFitter::ColumnsFor(float room, float preferred, float spacing, int minColumns,
                               int maxColumns) {
  // N columns take N widths and N - 1 gaps, so one gap is added to both sides: 1000 units at 310
  // with spacing 10 give 1010 / 320 = 3.16, so 3 columns.
  const int fit = static_cast<int>(std::round((room + spacing) / (preferred + spacing)));
  return std::clamp(fit, std::max(1, minColumns), std::max(minColumns, maxColumns));
}

void TileGridFitter::Fit() {
  Engine::GridLayoutGroup* layout = grid.Get();
  if (!layout) return;
  const auto* rect = layout->GetGameObject().GetComponent<Engine::RectTransform>();
  if (!rect) return;
  const float room = rect->Size().x - layout->padding.left - layout->padding.right;
  if (room <= 0) return;
  const int columns = ColumnsFor(room, preferredWidth, layout->spacing.x, minColumns, maxColumns);
  // Rounding down keeps the row within the room: (1000 - 20) / 3 gives 326.
  const float width = std::floor((room - layout->spacing.x * (columns - 1)) / columns);
  layout->constraint = Engine::GridConstraint::FixedColumnCount;
  layout->constraintCount = columns;
  layout->cellSize = {width, std::floor(width * aspect)};
}

/*
 * Works out how many columns and rows the children need, optionally resizes the group to hold
 * them, then places each child in its cell. Shape depends only on its arguments; ApplyLayout feeds
 * it the group's settings and aligns the resulting block of cells as a whole.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// n cells need n * cell + (n - 1) * gap, so n is at most (room + gap) / (cell + gap): room 320,
// cell 100 and gap 10 give 3. The small addend keeps an exact fit from rounding down, and the
// result is at least 1 even when no cell fits.
int FitCount(float room, float cell, float gap) {
  if (cell + gap <= 0) return 1;
  return std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / (cell + gap))));
}

int CeilDiv(int a, int b) {
  return b > 0 ? (a + b - 1) / b : 0;
}

}  // namespace

std::pair<int, int> GridLayoutGroup::Shape(int count, Vec2 room, Vec2 cell, Vec2 gap,
                                           Axis startAxis, GridConstraint constraint,
                                           int constraintCount) {
  if (count <= 0) return {0, 0};
  const int fixed = std::max(1, constraintCount);
  int cols = 0, rows = 0;
  switch (constraint) {
    case GridConstraint::FixedColumnCount:
      cols = fixed;
      rows = CeilDiv(count, cols);
      break;
    case GridConstraint::FixedRowCount:
      rows = fixed;
      cols = CeilDiv(count, rows);
      break;
    case GridConstraint::Flexible:
      if (startAxis == Axis::Horizontal) {
        cols = std::min(count, FitCount(room.x, cell.x, gap.x));
        rows = CeilDiv(count, cols);
      } else {
        rows = std::min(count, FitCount(room.y, cell.y, gap.y));
        cols = CeilDiv(count, rows);
      }
      break;
  }
  return {cols, rows};
}

void GridLayoutGroup::ApplyLayout() {
  RectTransform& own = OwnRect();
  const std::vector<RectTransform*> children = LayoutChildren();
  const int n = static_cast<int>(children.size());
  const Vec2 pad{padding.left + padding.right, padding.top + padding.bottom};
  Vec2 room = own.Size() - pad;
  const auto [cols, rows] =
      Shape(n, room, cellSize, spacing, startAxis, constraint, constraintCount);
  const Vec2 block{cols * cellSize.x + std::max(0, cols - 1) * spacing.x,
                   rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
  if (fitContent) {
    const bool growsDown =
        constraint == GridConstraint::FixedColumnCount ||
        (constraint == GridConstraint::Flexible && startAxis == Axis::Horizontal);
    if (growsDown)
      own.SetSizeWithCurrentAnchors(Axis::Vertical, block.y + pad.y);
    else
      own.SetSizeWithCurrentAnchors(Axis::Horizontal, block.x + pad.x);
    // Resizing changed the room, and the alignment below needs the new value. The column and row
    // counts still hold, because only the growing direction was resized.
    room = own.Size() - pad;
  }
  const float left = padding.left + (room.x - block.x) * HorizontalFraction(childAlignment);
  const float top = padding.top + (room.y - block.y) * VerticalFraction(childAlignment);
  for (int i = 0; i < n; ++i) {
    // With 3 columns filled by rows, child 5 lands in column 2, row 1; with 3 rows filled by
    // columns, in column 1, row 2. No children means zero columns and rows, but then the loop
    // never divides by them.
    const int col = startAxis == Axis::Horizontal ? i % cols : i / rows;
    const int row = startAxis == Axis::Horizontal ? i / cols : i % rows;
    PlaceChild(*children[i], left + col * (cellSize.x + spacing.x),
               top + row * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
  }
}

}  // namespace Engine

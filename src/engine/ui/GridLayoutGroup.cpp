/*
 * Works out how many columns and rows a set of cells needs, then either places the children or
 * reports which virtual cells are in view. ApplyLayout drives it: Shape picks the counts, and
 * cols_, rows_ and origin_ are stored for the steps that follow. In virtual mode ShownCells turns
 * the viewport's screen rectangle into a range of cells, and the onShownCells callback can place
 * its children with PlaceInCell, which reads that stored layout.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// n cells need n - 1 gaps, so one gap is added to the room before dividing: 320 units with cells
// of 100 and gaps of 10 give 330 / 110 = 3. The 0.001 keeps rounding error from losing a cell that
// fits exactly, and a room too small for one cell still gets one.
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
        // Capped at the count, so a few cells in a wide room form a narrow block that the
        // alignment can still move.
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
  const bool virtualMode = virtualCells >= 0;
  const std::vector<RectTransform*> children =
      virtualMode ? std::vector<RectTransform*>{} : LayoutChildren();
  const int n = virtualMode ? virtualCells : static_cast<int>(children.size());
  const Vec2 pad{padding.left + padding.right, padding.top + padding.bottom};
  Vec2 room = own.Size() - pad;
  const auto [cols, rows] =
      Shape(n, room, cellSize, spacing, startAxis, constraint, constraintCount);
  cols_ = cols;
  rows_ = rows;
  const Vec2 block{cols * cellSize.x + std::max(0, cols - 1) * spacing.x,
                   rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
  // Only the axis the grid grows along is resized. The counts above came from the other axis or a
  // fixed number, so they stay valid.
  if (fitContent) {
    const bool growsDown =
        constraint == GridConstraint::FixedColumnCount ||
        (constraint == GridConstraint::Flexible && startAxis == Axis::Horizontal);
    if (growsDown)
      own.SetSizeWithCurrentAnchors(Axis::Vertical, block.y + pad.y);
    else
      own.SetSizeWithCurrentAnchors(Axis::Horizontal, block.x + pad.x);
    // Read again after the resize, so the alignment below shares out the new leftover space rather
    // than the old one.
    room = own.Size() - pad;
  }
  origin_ = {padding.left + (room.x - block.x) * HorizontalFraction(childAlignment),
             padding.top + (room.y - block.y) * VerticalFraction(childAlignment)};
  if (virtualMode) {
    const auto [first, count] = ShownCells();
    if (onShownCells) onShownCells(first, count);
    return;
  }
  for (int i = 0; i < n; ++i) {
    // With 7 cells, index 5 lands in column 2, row 1 when 3 columns fill by rows, but in column 1,
    // row 2 when 3 rows fill by columns.
    const int col = startAxis == Axis::Horizontal ? i % cols : i / rows;
    const int row = startAxis == Axis::Horizontal ? i / cols : i % rows;
    PlaceChild(*children[i], origin_.x + col * (cellSize.x + spacing.x),
               origin_.y + row * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
  }
}

void GridLayoutGroup::PlaceInCell(RectTransform& child, int index) const {
  // Holds the divisor at 1 while no layout has produced any columns.
  const int cols = std::max(1, cols_);
  PlaceChild(child, origin_.x + (index % cols) * (cellSize.x + spacing.x),
             origin_.y + (index / cols) * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
}

std::pair<int, int> GridLayoutGroup::ShownCells() const {
  if (virtualCells <= 0 || cols_ <= 0) return {0, 0};
  const RectTransform& own = OwnRect();
  const RectTransform* window = viewport.Get();
  const float height = own.Size().y;
  int firstRow = 0, lastRow = rows_ - 1;
  // Without a viewport, or with no height to measure against, the full range of rows stays
  // selected.
  if (window && height > 0) {
    // Screen pixels to the group's units, measured down from its top edge.
    const RectF mine = own.ScreenRect();
    const RectF view = window->ScreenRect();
    const float perPixel = mine.h > 0 ? height / mine.h : 1;
    const float margin = view.h * std::max(0.0f, overscan);
    // A group 1000 units high over 500 pixels gives 2 units per pixel. With a 200 pixel viewport
    // starting 100 pixels below its top, overscan 0.5 and origin_.y 0, the range is 0 to 800
    // units; a pitch of 110 then selects rows 0 to 7.
    const float top = (view.y - margin - mine.y) * perPixel - origin_.y;
    const float bottom = (view.y + view.h + margin - mine.y) * perPixel - origin_.y;
    const float pitch = cellSize.y + spacing.y;
    if (pitch <= 0) return {0, 0};
    firstRow = std::max(0, static_cast<int>(std::floor(top / pitch)));
    lastRow = std::min(rows_ - 1, static_cast<int>(std::floor(bottom / pitch)));
    if (lastRow < firstRow) return {std::min(firstRow * cols_, virtualCells), 0};
  }
  const int first = firstRow * cols_;
  // The last row may be partly filled: 10 cells in 3 columns end at 10, not 12.
  const int end = std::min(virtualCells, (lastRow + 1) * cols_);
  return {first, std::max(0, end - first)};
}

}  // namespace Engine

#pragma once
// Children in a grid of equal cells, filled row by row (or column by column), with as many
// columns as fit (or a fixed number of columns or rows). Fitting the content sizes the group
// along the direction the grid grows.
//
// A list too long to hold an element per cell lays out virtual cells instead (filled row by row,
// rows growing down): the grid takes the size of `virtualCells` cells, and before each layout
// `onShownCells` is told which cells lie within `overscan` viewports of `viewport`; it shows them
// with children it places itself (PlaceInCell), so a grid of thousands of cells holds a screenful
// of elements.
#include <functional>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup final : public LayoutGroup {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{};
  Axis startAxis = Axis::Horizontal;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;
  bool fitContent = false;

  // Virtual cells (-1: one cell per active child).
  int virtualCells = -1;
  Ref<RectTransform> viewport;
  float overscan = 0.5f;
  // Called with the first cell and the number of cells to show; may be called again with the
  // same range.
  std::function<void(int first, int count)> onShownCells;

  void ApplyLayout() override;
  // Places `child` (a child of this group) in cell `index` of the current layout.
  void PlaceInCell(RectTransform& child, int index) const;
  // Columns and rows of the current layout.
  std::pair<int, int> CurrentShape() const { return {cols_, rows_}; }

  // Columns and rows for `count` cells in a room of `room` units.
  static std::pair<int, int> Shape(int count, Vec2 room, Vec2 cell, Vec2 spacing, Axis startAxis,
                                   GridConstraint constraint, int constraintCount);

 private:
  // The cells within `overscan` viewports of the viewport, as (first, count).
  std::pair<int, int> ShownCells() const;

  int cols_ = 0, rows_ = 0;
  Vec2 origin_{};  // top-left of cell 0 from the group's top-left corner
};

}  // namespace Engine

#pragma once
// Children in a grid of equal cells, filled row by row (or column by column), with as many
// columns as fit (or a fixed number of columns or rows). Fitting the content sizes the group
// along the direction the grid grows.
#include <utility>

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

  void ApplyLayout() override;

  // Columns and rows for `count` cells in a room of `room` units.
  static std::pair<int, int> Shape(int count, Vec2 room, Vec2 cell, Vec2 spacing, Axis startAxis,
                                   GridConstraint constraint, int constraintCount);
};

}  // namespace Engine

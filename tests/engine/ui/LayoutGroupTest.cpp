/*
 * Checks where layout groups put their children and how large they make them or themselves. Tests
 * on the fixture create a group, set its fields, add children and compare the rectangles read back
 * after a layout update. The grid's choice of columns and rows is also tested alone, through a
 * static function that needs no canvas. Expected numbers are in canvas units, worked out by hand
 * from padding, spacing and cell sizes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {
namespace {

using Testing::UiTest;

class LayoutGroupTest : public UiTest {
 protected:
  LayoutGroupTest() : canvas(MakeCanvas("Canvas")) {}

  // Children's rectangles relative to the group's top-left, in canvas units (y down).
  std::vector<RectF> Placed(const GameObject& group) {
    canvas.UpdateLayout();
    const RectF origin = group.GetComponent<RectTransform>()->ScreenRect();
    std::vector<RectF> out;
    for (const auto& child : group.Children()) {
      if (!child->ActiveSelf()) continue;
      RectF r = child->GetComponent<RectTransform>()->ScreenRect();
      out.push_back({r.x - origin.x, r.y - origin.y, r.w, r.h});
    }
    return out;
  }
  GameObject& Group(RectF r) { return Box(canvas.GetGameObject(), "Group", r).GetGameObject(); }
  // Adds children of the given sizes, all starting at the group's top-left corner. The positions a
  // test sees therefore come from the group.
  static void Children(GameObject& group, std::vector<Vec2> sizes) {
    int i = 0;
    for (Vec2 s : sizes) {
      RectTransform& c = Box(group, "Child" + std::to_string(i++), {0, 0, s.x, s.y});
      c.pivot = {0.5f, 0.5f};  // the group keeps each child's own pivot
    }
  }

  Canvas& canvas;
};

void ExpectRects(const std::vector<RectF>& actual, const std::vector<RectF>& expected) {
  // A fatal failure here leaves only this helper, which is enough to keep the loop from indexing
  // past the shorter list.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 0.01) << "child " << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 0.01) << "child " << i;
    EXPECT_NEAR(actual[i].w, expected[i].w, 0.01) << "child " << i;
    EXPECT_NEAR(actual[i].h, expected[i].h, 0.01) << "child " << i;
  }
}

TEST_F(LayoutGroupTest, VerticalStacksWithPaddingSpacingAndAlignment) {
  GameObject& g = Group({100, 100, 400, 600});
  auto& v = g.AddComponent<VerticalLayoutGroup>();
  // Order is left, right, top, bottom: the first child starts at (10, 30), and the second at 30 +
  // 50 + 5 = 85 down.
  v.padding = {10, 20, 30, 40};
  v.spacing = 5;
  Children(g, {{100, 50}, {200, 80}});
  ExpectRects(Placed(g), {{10, 30, 100, 50}, {10, 85, 200, 80}});
  // Each child is centred across on its own, (370 - 100) / 2 = 135 and (370 - 200) / 2 = 85, but
  // down the column the block moves as one: (530 - 135) / 2 = 197.5.
  v.childAlignment = TextAnchor::MiddleCenter;  // room: 370 x 530, block 135 high
  ExpectRects(Placed(g), {{10 + 135, 30 + 197.5f, 100, 50}, {10 + 85, 30 + 197.5f + 55, 200, 80}});
  v.childAlignment = TextAnchor::LowerRight;
  ExpectRects(Placed(g), {{10 + 270, 30 + 395, 100, 50}, {10 + 170, 30 + 395 + 55, 200, 80}});
  // An inactive child takes no room.
  g.Children()[0]->SetActive(false);
  v.childAlignment = TextAnchor::UpperLeft;
  ExpectRects(Placed(g), {{10, 30, 200, 80}});
}

TEST_F(LayoutGroupTest, ControllingChildSizeSharesTheRoomAndStretchesAcross) {
  GameObject& g = Group({0, 0, 400, 300});
  auto& h = g.AddComponent<HorizontalLayoutGroup>();
  h.padding = {10, 10, 10, 10};
  h.spacing = 20;
  h.controlChildWidth = true;
  h.controlChildHeight = true;
  // The uneven sizes must have no effect, since the group controls both width and height.
  Children(g, {{50, 50}, {50, 50}, {999, 5}});
  // 380 of room, 40 of gaps: three children of 340 / 3 each, full height.
  const float w = 340.f / 3;
  ExpectRects(Placed(g),
              {{10, 10, w, 280}, {10 + w + 20, 10, w, 280}, {10 + 2 * (w + 20), 10, w, 280}});
}

TEST_F(LayoutGroupTest, FittingTheContentSizesTheGroupAlongItsRow) {
  GameObject& g = Group({0, 0, 400, 10});
  auto& v = g.AddComponent<VerticalLayoutGroup>();
  v.padding = {0, 0, 5, 5};
  v.spacing = 10;
  v.fitContent = true;
  Children(g, {{100, 50}, {100, 60}, {100, 70}});
  Placed(g);
  // The starting height of 10 is replaced by the sum of 210, while the width across the column
  // stays at 400.
  EXPECT_NEAR(g.GetComponent<RectTransform>()->Size().y, 5 + 50 + 10 + 60 + 10 + 70 + 5, 0.01);
  EXPECT_NEAR(g.GetComponent<RectTransform>()->Size().x, 400, 0.01);
}

TEST_F(LayoutGroupTest, NestedGroupsSettleInOnePass) {
  // A column of rows; each row fits its width to its cells, the column stretches its rows.
  GameObject& column = Group({0, 0, 600, 10});
  auto& v = column.AddComponent<VerticalLayoutGroup>();
  v.fitContent = true;
  v.controlChildWidth = true;
  for (int r = 0; r < 2; ++r) {
    RectTransform& row = Box(column, "Row" + std::to_string(r), {0, 0, 10, 40});
    auto& h = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    h.childAlignment = TextAnchor::UpperRight;
    Children(row.GetGameObject(), {{100, 40}, {100, 40}});
  }
  canvas.UpdateLayout();
  EXPECT_NEAR(column.GetComponent<RectTransform>()->Size().y, 80, 0.01);
  const GameObject& row1 = *column.Children()[1];
  // The row was created 10 wide, so cells at 400 and 500 show that it was aligned using the 600
  // the column gave it: 600 - 2 * 100 = 400.
  ExpectRects(Placed(row1), {{400, 0, 100, 40}, {500, 0, 100, 40}});
  EXPECT_NEAR(row1.GetComponent<RectTransform>()->Size().x, 600, 0.01);
}

// One input for the grid's shape and the expected result as {columns, rows}. The name becomes part
// of the test's name, so it must be unique and made of letters, digits or underscores.
struct GridCase {
  const char* name;
  GridConstraint constraint;
  int count;
  Axis startAxis;
  int children;
  std::pair<int, int> shape;
};

class GridShapeTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridShapeTest, ColumnsAndRows) {
  const GridCase& c = GetParam();
  // 540 units of room take 5 columns (or rows) of 100 with 10 between.
  EXPECT_EQ(GridLayoutGroup::Shape(c.children, {540, 540}, {100, 100}, {10, 10}, c.startAxis,
                                   c.constraint, c.count),
            c.shape);
}

// The start axis decides which count the room limits. Twelve children along rows give 5 columns
// and 12 / 5 rounded up to 3 rows; along columns the pair is swapped. Three children use 3
// columns, not 5. A fixed count of 0 acts as 1.
INSTANTIATE_TEST_SUITE_P(
    Grids, GridShapeTest,
    ::testing::Values(
        GridCase{"FlexibleRows", GridConstraint::Flexible, 0, Axis::Horizontal, 12, {5, 3}},
        GridCase{"FlexibleFewChildren", GridConstraint::Flexible, 0, Axis::Horizontal, 3, {3, 1}},
        GridCase{"FlexibleColumns", GridConstraint::Flexible, 0, Axis::Vertical, 12, {3, 5}},
        GridCase{"FixedColumns", GridConstraint::FixedColumnCount, 4, Axis::Horizontal, 10, {4, 3}},
        GridCase{"FixedRows", GridConstraint::FixedRowCount, 2, Axis::Horizontal, 5, {3, 2}},
        GridCase{
            "BadCountMeansOne", GridConstraint::FixedColumnCount, 0, Axis::Horizontal, 3, {1, 3}},
        GridCase{"Empty", GridConstraint::Flexible, 0, Axis::Horizontal, 0, {0, 0}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(GridShapeEdgeTest, OneUnitShortOfACellDropsAColumn) {
  // Five columns need 5 * 100 + 4 * 10 = 540, so 539 holds four, and twelve children then take
  // three rows.
  EXPECT_EQ(GridLayoutGroup::Shape(12, {539, 539}, {100, 100}, {10, 10}, Axis::Horizontal,
                                   GridConstraint::Flexible, 0),
            (std::pair<int, int>{4, 3}));
}

TEST_F(LayoutGroupTest, GridFillsRowsAlignsTheBlockAndFitsItsHeight) {
  GameObject& g = Group({0, 0, 350, 10});
  auto& grid = g.AddComponent<GridLayoutGroup>();
  grid.cellSize = {100, 50};
  grid.spacing = {20, 10};
  grid.childAlignment = TextAnchor::UpperCenter;
  grid.fitContent = true;
  Children(g, {{1, 1}, {1, 1}, {1, 1}, {1, 1}});
  // Three columns fit in 350: block 340 wide, centred: 5 units in.
  ExpectRects(Placed(g), {{5, 0, 100, 50}, {125, 0, 100, 50}, {245, 0, 100, 50}, {5, 60, 100, 50}});
  EXPECT_NEAR(g.GetComponent<RectTransform>()->Size().y, 110, 0.01);
  grid.startAxis = Axis::Vertical;
  grid.constraint = GridConstraint::FixedRowCount;
  grid.constraintCount = 2;
  grid.childAlignment = TextAnchor::UpperLeft;
  // With two fixed rows filled column by column, the second child goes below the first. The fit
  // now sets the width: 100 + 20 + 100 = 220.
  ExpectRects(Placed(g),
              {{0, 0, 100, 50}, {0, 60, 100, 50}, {120, 0, 100, 50}, {120, 60, 100, 50}});
  EXPECT_NEAR(g.GetComponent<RectTransform>()->Size().x, 220, 0.01);
}

}  // namespace
}  // namespace Engine

#include <gtest/gtest.h>

#include "menus/home/TileGridFitter.h"

namespace {

// Canvas widths the home screen meets (the 1080 x 1920 reference blended by width and height):
// phones keep three columns, tablets four, a wide window six; never fewer than three.
TEST(TileGridTest, ColumnsFollowTheWidthAtAboutTheTileSize) {
  struct Case {
    float room;
    int columns;
  } cases[] = {{1008, 3}, {895, 3}, {500, 3}, {1175, 4}, {1848, 6}, {5000, 8}};
  for (const Case& c : cases)
    EXPECT_EQ(TileGridFitter::ColumnsFor(c.room, 310, 28, 3, 8), c.columns) << c.room;
}

// Held sideways, a screen shows two whole rows with more, narrower columns, but the tiles never
// get narrower than the least width; an upright screen keeps its columns.
TEST(TileGridTest, AShortViewGetsColumnsEnoughForTwoWholeRows) {
  struct Case {
    float width, height;
    int columns, widened;
  } cases[] = {
      {1715, 652, 5, 7},   // a phone held sideways
      {1488, 766, 4, 5},   // a desktop window
      {1210, 957, 4, 4},   // a tablet lying: two rows fit already
      {1008, 1300, 3, 3},  // a phone upright
      {700, 300, 3, 3},    // no width to give: the tiles keep the least width
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    const int columns = TileGridFitter::ColumnsShowingRows(c.columns, {c.width, c.height}, {28, 34},
                                                           1.25f, 2, 220, 8);
    EXPECT_EQ(columns, c.widened);
    const float tile = (c.width - 28 * (columns - 1)) / columns;
    EXPECT_GE(tile, columns == c.columns ? 0 : 220);
  }
  EXPECT_EQ(TileGridFitter::ColumnsShowingRows(3, {700, 300}, {28, 34}, 1.25f, 0, 220, 8), 3);
}

}  // namespace

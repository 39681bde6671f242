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

}  // namespace

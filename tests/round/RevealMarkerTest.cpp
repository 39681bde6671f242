// The missed-difference marker's shape: sharp brackets on the four corners of the square and a
// dash in the middle of each side, traced in order as it fills.
#include <gtest/gtest.h>

#include <cstddef>

#include "round/RevealMarker.h"

namespace {

using QuarvFindDifference::Common::RevealMarker;

TEST(RevealMarker, ASquareIsFourSharpCornersAndFourSideDashes) {
  const Engine::RectF square{0, 0, 2, 2};
  const auto pieces = RevealMarker::DashedSquare(square, 1);
  ASSERT_EQ(pieces.size(), 8u);
  const Engine::Vec2 corners[] = {{0, 2}, {2, 2}, {2, 0}, {0, 0}};  // clockwise from top-left
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const auto& bracket = pieces[2 * i];
    ASSERT_EQ(bracket.size(), 3u);
    EXPECT_FLOAT_EQ(bracket[1].x, corners[i].x);
    EXPECT_FLOAT_EQ(bracket[1].y, corners[i].y);
    // Both arms are the same length and meet at a right angle.
    const Engine::Vec2 a = bracket[0] - bracket[1], b = bracket[2] - bracket[1];
    EXPECT_NEAR(a.Length(), RevealMarker::kArm * 2, 1e-4);
    EXPECT_NEAR(b.Length(), RevealMarker::kArm * 2, 1e-4);
    EXPECT_NEAR(a.x * b.x + a.y * b.y, 0, 1e-5);
    ASSERT_EQ(pieces[2 * i + 1].size(), 2u);  // the side's own dash, apart from the corners
  }
}

TEST(RevealMarker, ItFillsPieceByPieceAndItsDashesKeepClearOfTheCorners) {
  const Engine::RectF square{0, 0, 1, 1};
  struct Case {
    float fill;
    std::size_t pieces;
  };
  for (const Case c : {Case{0, 0}, Case{0.1f, 1}, Case{0.5f, 4}, Case{0.99f, 8}, Case{1, 8}}) {
    SCOPED_TRACE(c.fill);
    EXPECT_EQ(RevealMarker::DashedSquare(square, c.fill).size(), c.pieces);
  }
  // Wide and low: every side's dash keeps a gap to the corner before it.
  const auto pieces = RevealMarker::DashedSquare({0, 0, 4, 1}, 1);
  ASSERT_EQ(pieces.size(), 8u);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const Engine::Vec2 gap = pieces[2 * i + 1].front() - pieces[2 * i].back();
    EXPECT_GE(gap.Length(), RevealMarker::kGap - 1e-4f);
  }
}

}  // namespace

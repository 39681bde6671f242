/*
 * Tests the geometry behind UI images as plain functions, with no window or canvas: radial and
 * linear fills, nine-piece slicing and aspect fitting. Radial meshes are judged by their total
 * area and by points they cover or leave out, so the way they are split into triangles may change
 * freely. The other functions return rectangles, which are compared directly. Local rectangles
 * have their origin at the bottom left with y upwards, while source rectangles count pixel rows
 * downwards, so vertical positions are mirrored between the two.
 */
#include "engine/ui/ImageMesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

float Area(const std::vector<UiVertex>& triangles) {
  float area = 0;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vec2 a = triangles[i].position, b = triangles[i + 1].position,
               c = triangles[i + 2].position;
    // Half the cross product of two edges is the triangle's area; fabs makes the winding
    // irrelevant. Overlapping triangles count twice, so a mesh that covers itself shows up as too
    // large an area.
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

bool Covers(const std::vector<UiVertex>& triangles, Vec2 p) {
  // The sign tells on which side of the line from a to b the point q lies; zero means on the line.
  auto side = [](Vec2 a, Vec2 b, Vec2 q) {
    return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
  };
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vec2 a = triangles[i].position, b = triangles[i + 1].position,
               c = triangles[i + 2].position;
    const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
    // A point is outside a triangle only if it has edges on both sides of it. Checking for mixed
    // signs works for either winding and counts points on an edge as covered.
    const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    if (!(neg && pos)) return true;
  }
  return false;
}

// Twice as wide as high, so a fill that measured plain angles would give wrong shares. The centre
// is (100, 50) and a quadrant is 100 x 50.
constexpr UiRect kRect{0, 0, 200, 100};

struct RadialCase {
  const char* name;
  float amount;
  FillOrigin origin;
  bool clockwise;
  Vec2 inside;   // a point the pie covers
  Vec2 outside;  // a point it leaves out
};

class RadialFillTest : public ::testing::TestWithParam<RadialCase> {};

TEST_P(RadialFillTest, QuartersAreQuadrantsFromTheOrigin) {
  const RadialCase& c = GetParam();
  const auto mesh = RadialFill(kRect, {0, 0}, {1, 1}, c.amount, c.origin, c.clockwise);
  // An eighth must cover 0.125 * 200 * 100 = 2500. That is the triangle from the centre to the
  // bottom middle and the bottom-left corner, so the sweep ends at the corner. A true 45 degrees
  // would stop at x = 50 and cover only 1250.
  EXPECT_NEAR(Area(mesh), c.amount * kRect.width * kRect.height, 1e-1);
  EXPECT_TRUE(Covers(mesh, c.inside));
  EXPECT_FALSE(Covers(mesh, c.outside));
}

// The last argument turns each case's name into part of the test name, so names have to be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Pies, RadialFillTest,
    ::testing::Values(
        // Clockwise from the bottom goes through the left side first.
        RadialCase{
            "QuarterFromBottomClockwise", 0.25f, FillOrigin::Bottom, true, {20, 20}, {180, 20}},
        RadialCase{
            "QuarterFromBottomCounter", 0.25f, FillOrigin::Bottom, false, {180, 20}, {20, 20}},
        RadialCase{"QuarterFromTopClockwise", 0.25f, FillOrigin::Top, true, {180, 80}, {20, 80}},
        RadialCase{
            "QuarterFromRightClockwise", 0.25f, FillOrigin::Right, true, {180, 20}, {180, 80}},
        RadialCase{"QuarterFromLeftCounter", 0.25f, FillOrigin::Left, false, {20, 20}, {20, 80}},
        RadialCase{"HalfFromBottomClockwise", 0.5f, FillOrigin::Bottom, true, {20, 80}, {180, 50}},
        RadialCase{
            "ThreeQuartersFromTopCounter", 0.75f, FillOrigin::Top, false, {180, 20}, {180, 80}},
        RadialCase{
            "EighthFromBottomClockwise", 0.125f, FillOrigin::Bottom, true, {60, 10}, {20, 80}},
        RadialCase{"Whole", 1, FillOrigin::Bottom, true, {199, 99}, {201, 50}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(RadialFillTest, NothingAtZeroAndTextureFollowsPosition) {
  EXPECT_TRUE(RadialFill(kRect, {0, 0}, {1, 1}, 0, FillOrigin::Bottom, true).empty());
  // Negative amounts are treated like zero and give no triangles.
  EXPECT_TRUE(RadialFill(kRect, {0, 0}, {1, 1}, -1, FillOrigin::Bottom, true).empty());
  // Uses only part of the texture, u from 0.5 to 1 and v from 0.25 to 0.75. The local corner (0,
  // 0) must get (0.5, 0.75) and (200, 100) must get (1, 0.25), with a straight blend between them.
  const auto mesh = RadialFill(kRect, {0.5f, 0.25f}, {1, 0.75f}, 1, FillOrigin::Bottom, true);
  for (const UiVertex& v : mesh) {
    // Local bottom-left is the texture's bottom-left (v grows downwards in the texture).
    EXPECT_NEAR(v.uv.x, 0.5f + 0.5f * v.position.x / 200, 1e-5);
    EXPECT_NEAR(v.uv.y, 0.75f - 0.5f * v.position.y / 100, 1e-5);
  }
}

TEST(SlicePiecesTest, CornersKeepTheirSizeAndTheMiddleStretches) {
  // A 30 x 30 sprite with 10-pixel borders at 2 units per pixel over a 100 x 80 rectangle.
  const auto pieces = SlicePieces({0, 0, 100, 80}, {50, 60, 30, 30}, {10, 10, 10, 10}, 2);
  // Pieces come row by row from the bottom left, so index 4 is the centre and 8 the top right.
  // Borders of 10 pixels at 2 units each take 20 units a side, leaving 100 - 40 = 60 by 80 - 40 =
  // 40 for the centre.
  ASSERT_EQ(pieces.size(), 9u);
  // Bottom-left corner: local bottom row is the sprite's last pixel rows.
  EXPECT_EQ(pieces[0].local, (UiRect{0, 0, 20, 20}));
  // The sprite's rows run from 60 to 90 in the texture, so its bottom border starts at 90 - 10 =
  // 80.
  EXPECT_EQ(pieces[0].src, (RectI{50, 80, 10, 10}));
  // Centre.
  EXPECT_EQ(pieces[4].local, (UiRect{20, 20, 60, 40}));
  EXPECT_EQ(pieces[4].src, (RectI{60, 70, 10, 10}));
  // Top-right corner.
  EXPECT_EQ(pieces[8].local, (UiRect{80, 60, 20, 20}));
  EXPECT_EQ(pieces[8].src, (RectI{70, 60, 10, 10}));
  // Without the centre only the eight frame pieces remain.
  EXPECT_EQ(SlicePieces({0, 0, 100, 80}, {50, 60, 30, 30}, {10, 10, 10, 10}, 2, false).size(), 8u);
}

TEST(SlicePiecesTest, BordersShrinkWhenTheRectangleIsSmaller) {
  const auto pieces = SlicePieces({0, 0, 20, 100}, {0, 0, 30, 30}, {10, 0, 30, 0}, 1);
  // Left and right borders (10 + 20 after clamping to the sprite) squeezed into 20 units.
  ASSERT_EQ(pieces.size(), 2u);
  // The clamped borders use up all 30 pixels of the sprite, so there is no middle column, and with
  // no top or bottom border there is a single row: two pieces. They share the 20 units in the
  // ratio 10 to 20, giving 6.67 and 13.33.
  EXPECT_NEAR(pieces[0].local.width, 20.f * 10 / 30, 1e-4);
  EXPECT_NEAR(pieces[1].local.width, 20.f * 20 / 30, 1e-4);
}

TEST(LinearFillTest, KeepsThePartFromTheOrigin) {
  const RectI src{0, 0, 100, 50};
  // A quarter of 200 units is 50 and a quarter of 100 pixels is 25. Cutting both by the same share
  // keeps the picture unstretched; from the right, both parts start at three quarters of the
  // width.
  ImagePiece p = LinearFill(kRect, src, FillMethod::Horizontal, FillOrigin::Left, 0.25f);
  EXPECT_EQ(p.local, (UiRect{0, 0, 50, 100}));
  EXPECT_EQ(p.src, (RectI{0, 0, 25, 50}));
  p = LinearFill(kRect, src, FillMethod::Horizontal, FillOrigin::Right, 0.25f);
  EXPECT_EQ(p.local, (UiRect{150, 0, 50, 100}));
  EXPECT_EQ(p.src, (RectI{75, 0, 25, 50}));
  p = LinearFill(kRect, src, FillMethod::Vertical, FillOrigin::Bottom, 0.4f);
  EXPECT_EQ(p.local, (UiRect{0, 0, 200, 40}));
  // 0.4 of 50 rows is 20. The bottom part of the picture is the last rows of the source, so it
  // starts at 50 - 20 = 30 although the local part starts at 0.
  EXPECT_EQ(p.src, (RectI{0, 30, 100, 20}));
  p = LinearFill(kRect, src, FillMethod::Vertical, FillOrigin::Top, 0.4f);
  EXPECT_EQ(p.local, (UiRect{0, 60, 200, 40}));
  EXPECT_EQ(p.src, (RectI{0, 0, 100, 20}));
}

TEST(FitAspectTest, CentresTheLargestFittingRectangle) {
  // The aspect is width over height. At 1 the height limits the result to 100 x 100, centred by
  // (200 - 100) / 2 = 50; at 4 the width does, giving a height of 200 / 4 = 50.
  EXPECT_EQ(FitAspect({0, 0, 200, 100}, 1), (UiRect{50, 0, 100, 100}));
  EXPECT_EQ(FitAspect({0, 0, 200, 100}, 4), (UiRect{0, 25, 200, 50}));
  // An aspect of zero gives nothing to fit to, so the rectangle comes back unchanged.
  EXPECT_EQ(FitAspect({0, 0, 200, 100}, 0), (UiRect{0, 0, 200, 100}));
}

}  // namespace
}  // namespace Engine

/*
 * Checks how anchors, pivot, position and size turn into rectangles, first as plain arithmetic and
 * then on a live canvas. The table cases call the static Place function with a parent rectangle
 * and need no objects. The fixture tests go on to the canvas scale, nesting, the transform's scale
 * and rotation, and the mappings between local, screen and world points. Local and world y run up,
 * while screen y runs down from the top, so signs flip between the two.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Transform.h"

namespace Engine {
namespace {

// Inputs for Place and the two results to expect. The name becomes part of the test's name, so it
// must be unique and made of letters, digits or underscores.
struct PlaceCase {
  const char* name;
  UiRect parent;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  UiRect rect;         // expected, relative to the pivot
  Vec2 pivotInParent;  // expected
};

class RectPlacementTest : public ::testing::TestWithParam<PlaceCase> {};

// The rectangle is relative to the pivot and the pivot is relative to the parent's own origin, so
// the two are checked separately. Adding them gives the rectangle in the parent's space.
TEST_P(RectPlacementTest, PlacesThePivotAndSizesTheRect) {
  const PlaceCase& c = GetParam();
  const RectPlacement p = RectTransform::Place(c.parent, c.anchorMin, c.anchorMax, c.pivot,
                                               c.anchoredPosition, c.sizeDelta);
  EXPECT_NEAR(p.rect.x, c.rect.x, 1e-3);
  EXPECT_NEAR(p.rect.y, c.rect.y, 1e-3);
  EXPECT_NEAR(p.rect.width, c.rect.width, 1e-3);
  EXPECT_NEAR(p.rect.height, c.rect.height, 1e-3);
  EXPECT_NEAR(p.pivotInParent.x, c.pivotInParent.x, 1e-3);
  EXPECT_NEAR(p.pivotInParent.y, c.pivotInParent.y, 1e-3);
}

constexpr UiRect kPhone{-540, -960, 1080, 1920};  // a canvas: pivot at its centre
constexpr UiRect kPanel{0, 0, 400, 300};          // a parent pivoted at its bottom-left
// Pivoted at its centre like the phone, but wider than it is high, so mixing up x and y shows.
constexpr UiRect kWide{-200, -100, 400, 200};
// With no parent size, stretching adds nothing and the size is the size delta alone.
constexpr UiRect kEmpty{0, 0, 0, 0};

// Size is the anchors' span of the parent plus sizeDelta, and the rectangle starts at minus pivot
// times size. The pivot sits at its fraction of the way between the anchors, plus
// anchoredPosition. For MiddleHalfOfPanel the span is (0.75 - 0.25) * 400 = 200 wide and 0 high,
// so the size is 200 x 30 and the rectangle starts at (-100, -15). The pivot is at 100 + 0.5 * 200
// = 200 across and 0.5 * 300 = 150 up.
INSTANTIATE_TEST_SUITE_P(Anchors, RectPlacementTest,
                         ::testing::Values(PlaceCase{"CentreOfPhone",
                                                     kPhone,
                                                     {.5f, .5f},
                                                     {.5f, .5f},
                                                     {.5f, .5f},
                                                     {0, 0},
                                                     {100, 50},
                                                     {-50, -25, 100, 50},
                                                     {0, 0}},
                                           PlaceCase{"TopLeftOfPhone",
                                                     kPhone,
                                                     {0, 1},
                                                     {0, 1},
                                                     {0, 1},
                                                     {10, -20},
                                                     {200, 100},
                                                     {0, -100, 200, 100},
                                                     {-530, 940}},
                                           PlaceCase{"BottomRightOfPhone",
                                                     kPhone,
                                                     {1, 0},
                                                     {1, 0},
                                                     {1, 0},
                                                     {-5, 5},
                                                     {50, 50},
                                                     {-50, 0, 50, 50},
                                                     {535, -955}},
                                           PlaceCase{"StretchedWithMargins",
                                                     kPhone,
                                                     {0, 0},
                                                     {1, 1},
                                                     {.5f, .5f},
                                                     {0, 0},
                                                     {-20, -40},
                                                     {-530, -940, 1060, 1880},
                                                     {0, 0}},
                                           PlaceCase{"StretchedAcrossAtTheMiddle",
                                                     kPhone,
                                                     {0, .5f},
                                                     {1, .5f},
                                                     {.5f, 0},
                                                     {0, 100},
                                                     {0, 80},
                                                     {-540, 0, 1080, 80},
                                                     {0, 100}},
                                           PlaceCase{"MiddleHalfOfPanel",
                                                     kPanel,
                                                     {.25f, .5f},
                                                     {.75f, .5f},
                                                     {.5f, .5f},
                                                     {0, 0},
                                                     {0, 30},
                                                     {-100, -15, 200, 30},
                                                     {200, 150}},
                                           PlaceCase{"TopRightOfPanelPivotCentre",
                                                     kPanel,
                                                     {1, 1},
                                                     {1, 1},
                                                     {.5f, .5f},
                                                     {-20, -20},
                                                     {40, 40},
                                                     {-20, -20, 40, 40},
                                                     {380, 280}},
                                           PlaceCase{"StretchedWithOffsetPivotBottomLeft",
                                                     kWide,
                                                     {0, 0},
                                                     {1, 1},
                                                     {0, 0},
                                                     {50, 0},
                                                     {-100, 0},
                                                     {0, 0, 300, 200},
                                                     {-150, -100}},
                                           PlaceCase{"StretchedPivotTopRight",
                                                     kWide,
                                                     {0, 0},
                                                     {1, 1},
                                                     {1, 1},
                                                     {-10, -10},
                                                     {-20, -20},
                                                     {-380, -180, 380, 180},
                                                     {190, 90}},
                                           PlaceCase{"EmptyParentKeepsTheSizeDelta",
                                                     kEmpty,
                                                     {0, 0},
                                                     {1, 1},
                                                     {.5f, .5f},
                                                     {3, 4},
                                                     {10, 20},
                                                     {-5, -10, 10, 20},
                                                     {3, 4}}),
                         [](const auto& p) { return std::string(p.param.name); });

using Testing::UiTest;

// A screen at half the canvas's 1080 x 1920 units gives a scale of 0.5, so a test that mixes up
// units and pixels fails.
class RectTransformTest : public UiTest {
 protected:
  RectTransformTest() : UiTest({540, 960}) {}
};

// Compares screen rectangles in pixels, with x and y as the top-left corner.
void ExpectRect(const RectF& actual, const RectF& expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01);
  EXPECT_NEAR(actual.y, expected.y, 0.01);
  EXPECT_NEAR(actual.w, expected.w, 0.01);
  EXPECT_NEAR(actual.h, expected.h, 0.01);
}

TEST_F(RectTransformTest, ScreenRectsFollowTheCanvasScaleAndNesting) {
  Canvas& canvas = MakeCanvas("Canvas");  // 1080 x 1920 units on 540 x 960 pixels: scale 0.5
  EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
  EXPECT_NEAR(canvas.Size().x, 1080, 1e-3);
  RectTransform& box = Box(canvas.GetGameObject(), "Box", {100, 200, 300, 100});
  ExpectRect(box.ScreenRect(), {50, 100, 150, 50});
  // Offsets add up in units before scaling: (100 + 10) * 0.5 = 55 across and (200 + 20) * 0.5 =
  // 110 down.
  RectTransform& child = Box(box.GetGameObject(), "Child", {10, 20, 40, 40});
  ExpectRect(child.ScreenRect(), {55, 110, 20, 20});
  // A canvas's own rectangle is always the screen, whatever its fields say.
  RectTransform& root = *canvas.GetGameObject().GetComponent<RectTransform>();
  // The child is checked again below because a canvas that did move would carry its children
  // along.
  root.anchoredPosition = {500, 500};
  ExpectRect(root.ScreenRect(), {0, 0, 540, 960});
  ExpectRect(child.ScreenRect(), {55, 110, 20, 20});
}

TEST_F(RectTransformTest, TransformScaleAndRotationActAboutThePivot) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& box = Box(canvas.GetGameObject(), "Box", {100, 200, 300, 100});
  // Changing the pivot alone would shift the box, since anchoredPosition places the pivot. The
  // next line therefore sets the position again, to the centre of the same rectangle, with y
  // negative because it runs up.
  box.pivot = {0.5f, 0.5f};
  box.anchoredPosition = {250, -250};  // centre at (250, 250) from the top-left
  ExpectRect(box.ScreenRect(), {50, 100, 150, 50});
  // The centre stays at pixel (125, 125) while the size doubles to 300 x 100, so the corner moves
  // to 125 - 150 = -25 and 125 - 50 = 75.
  box.GetTransform().SetLocalScale({2, 2, 1});
  ExpectRect(box.ScreenRect(), {-25, 75, 300, 100});
  box.GetTransform().SetLocalScale({1, 1, 1});
  // A quarter turn about the same centre swaps width and height: 125 - 25 = 100 across and 125 -
  // 75 = 50 down.
  box.GetTransform().SetLocalRotation(90);
  ExpectRect(box.ScreenRect(), {100, 50, 50, 150});
  // The object's own position is not a UI position.
  box.GetTransform().SetLocalRotation(0);
  box.GetTransform().SetLocalPosition({999, 999, 0});
  ExpectRect(box.ScreenRect(), {50, 100, 150, 50});
}

TEST_F(RectTransformTest, ScreenPointsMapToLocalPointsAndBack) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& box = Box(canvas.GetGameObject(), "Box", {100, 200, 300, 100});
  // Rotation together with uneven scale makes the order of the steps matter, so the way back must
  // undo them in reverse. Two of the points lie outside the box, since the mapping is not limited
  // to its inside.
  box.GetTransform().SetLocalRotation(30);
  box.GetTransform().SetLocalScale({1.5f, 0.5f, 1});
  for (Vec2 screen : {Vec2{60, 110}, Vec2{200, 300}, Vec2{0, 0}}) {
    const auto local = box.ScreenPointToLocalPoint(screen);
    ASSERT_TRUE(local);
    const Vec2 back = box.LocalPointToScreenPoint(*local);
    EXPECT_NEAR(back.x, screen.x, 1e-3);
    EXPECT_NEAR(back.y, screen.y, 1e-3);
  }
  // Zero width scale squashes the box to a line and cannot be inverted, so there is no local point
  // to return and no screen point counts as inside.
  box.GetTransform().SetLocalScale({0, 1, 1});
  EXPECT_FALSE(box.ScreenPointToLocalPoint({60, 110}));
  EXPECT_FALSE(box.ContainsScreenPoint({60, 110}));
}

TEST_F(RectTransformTest, OffsetsMoveTheCornersAgainstTheAnchors) {
  Canvas& canvas = MakeCanvas("Canvas");
  GameObject& o = canvas.GetGameObject().CreateChild("Shield");
  RectTransform& rect = o.AddComponent<RectTransform>();
  rect.Stretch();
  // Two units past each anchor are one pixel at half scale, so the 540 x 960 screen grows to 542 x
  // 962, starting at (-1, -1).
  rect.SetOffsetMin({-2, -2});
  rect.SetOffsetMax({2, 2});
  ExpectRect(rect.ScreenRect(), {-1, -1, 542, 962});
  EXPECT_EQ(rect.OffsetMin(), (Vec2{-2, -2}));
  EXPECT_EQ(rect.OffsetMax(), (Vec2{2, 2}));
  // Moving one corner leaves the other where it was, whatever the pivot.
  rect.pivot = {0.2f, 0.7f};
  // Read after the pivot change, not before: with position and size delta unchanged, a new pivot
  // moves both corners by its share of the size delta.
  const Vec2 maxBefore = rect.OffsetMax();
  rect.SetOffsetMin({10, 20});
  EXPECT_NEAR(rect.OffsetMin().x, 10, 1e-4);
  EXPECT_NEAR(rect.OffsetMin().y, 20, 1e-4);
  EXPECT_NEAR(rect.OffsetMax().x, maxBefore.x, 1e-4);
  EXPECT_NEAR(rect.OffsetMax().y, maxBefore.y, 1e-4);
  // The anchors still span the full 1080 units, so a width of 300 takes a size delta of 300 - 1080
  // = -780. Only the resulting size is checked.
  rect.SetSizeWithCurrentAnchors(Axis::Horizontal, 300);
  EXPECT_NEAR(rect.Size().x, 300, 1e-3);
}

TEST_F(RectTransformTest, WorldPositionsGoThroughTheCanvasCamera) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& box = Box(canvas.GetGameObject(), "Box", {100, 200, 300, 100});
  // Puts the pivot at the top-left corner, so the world position is that corner and can be
  // compared with the x and y of ScreenRect.
  box.pivot = {0, 1};
  // Without a camera world units are pixels, y up from the bottom of the screen.
  const Vec3 w = box.GetWorldPosition();
  EXPECT_NEAR(w.x, 50, 1e-3);
  // The corner is 200 units, or 100 pixels, below the top, and world y counts from the bottom.
  EXPECT_NEAR(w.y, 960 - 100, 1e-3);
  box.SetWorldPosition({270, 480, 0});  // the middle of the screen
  EXPECT_NEAR(box.ScreenRect().x, 270, 1e-3);
  EXPECT_NEAR(box.ScreenRect().y, 480, 1e-3);
  // Corner 0 is bottom-left, 1 is top-left and 2 is top-right, so 0 to 2 gives the width and 0 to
  // 1 the height.
  const auto corners = box.GetWorldCorners();
  EXPECT_NEAR(corners[2].x - corners[0].x, 150, 1e-3);  // 300 units at half scale
  EXPECT_NEAR(corners[1].y - corners[0].y, 50, 1e-3);
}

}  // namespace
}  // namespace Engine

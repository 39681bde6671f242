/*
 * Holds a picture camera inside its picture, asking SpriteRectBoundPositionChecker directly
 * through Bound or letting DragCamera apply the limit during a frame. Build makes one sprite and
 * one camera that carries the drag, zoom and bound components, with the paddings taken from its
 * arguments. It has to run first in a test, because the component pointers are null until then.
 */
#include <gtest/gtest.h>

#include <memory>

#include "RoundTestWorld.h"
#include "engine/input/DragCamera.h"
#include "engine/input/PinchZoomCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "round/SpriteRectBoundPositionChecker.h"

using namespace Engine;

namespace {

// A square screen, so a camera of size 3 sees a view 6 units wide and 6 high.
class RoundPictureBounds : public ::testing::Test {
 protected:
  void Build(float pictureWidth, float pictureHeight, float paddingTop = 0,
             float paddingBottom = 0) {
    ASSERT_TRUE(t.OpenScreen(600, 600));
    auto sprite = std::make_shared<Sprite>();
    // Sprites count 100 texels to a world unit: a 10 x 6 picture is 1000 x 600 texels, and its
    // half size is the (5, 3) read back as spriteBound.
    sprite->rect = {0, 0, static_cast<int>(pictureWidth * 100),
                    static_cast<int>(pictureHeight * 100)};
    t.world.Instantiate([&](GameObject& root) {
      GameObject& picture = root.CreateChild("Picture");
      picture.AddComponent<SpriteRenderer>().sprite = sprite;
      GameObject& cam = root.CreateChild("PictureCamera");
      cam.GetTransform().SetPosition({0, 0, -10});
      cam.AddComponent<Camera>().orthographicSize = 3;
      drag = &cam.AddComponent<DragCamera>();
      zoom = &cam.AddComponent<PinchZoomCamera>();
      zoom->SetEnabled(false);  // the ratio is set by hand; the camera keeps size 3
      zoom->SetFittedSize(3);
      checker = &cam.AddComponent<SpriteRectBoundPositionChecker>();
      checker->pictureRenderer = picture.GetComponent<SpriteRenderer>();
      checker->paddingTop = paddingTop;
      checker->paddingBottom = paddingBottom;
    });
    t.Frames(1);
  }
  Vec3 Bound(Vec3 p) const {
    Vec3 bounded;
    // True is expected even for a position already inside, which comes back unchanged.
    EXPECT_TRUE(checker->IsPositionOutOfBound(p, bounded));
    return bounded;
  }

  RoundTestWorld t;
  DragCamera* drag = nullptr;
  PinchZoomCamera* zoom = nullptr;
  SpriteRectBoundPositionChecker* checker = nullptr;
};

TEST_F(RoundPictureBounds, ViewEdgesNeverPassThePictureEdges) {
  Build(10, 6);
  EXPECT_TRUE(drag->HasPositionCheck());
  EXPECT_EQ(checker->spriteBound, (Vec2{5, 3}));
  // Travel is half the picture less half the view: 5 - 3 = 2 to either side.
  EXPECT_EQ(Bound({5, 0, -10}), (Vec3{2, 0, -10}));
  EXPECT_EQ(Bound({-7, 0, -10}), (Vec3{-2, 0, -10}));
  EXPECT_EQ(Bound({1.5f, 0, -10}), (Vec3{1.5f, 0, -10}));
  // As tall as the view: no vertical travel.
  EXPECT_EQ(Bound({0, 2, -10}), (Vec3{0, 0, -10}));
}

TEST_F(RoundPictureBounds, PictureSmallerThanTheViewKeepsTheHome) {
  Build(4, 2);
  // Half the picture, (2, 1), is less than half the view, 3, on both axes, so no travel is left.
  EXPECT_EQ(Bound({3, -3, -10}), (Vec3{0, 0, -10}));
}

TEST_F(RoundPictureBounds, PaddingsGrowWithTheZoomRatio) {
  Build(10, 6, /*paddingTop=*/1, /*paddingBottom=*/2);
  struct Case {
    float ratio, lowest, highest;
  };
  // The picture is as tall as the view, so the vertical travel comes from the paddings alone: none
  // at ratio 1, half of each at 1.5, all of each at 3.
  for (const Case c : {Case{1, 0, 0}, Case{1.5f, -1, 0.5f}, Case{3, -2, 1}}) {
    SCOPED_TRACE(c.ratio);
    zoom->Zoom = zoom->ZoomMax / c.ratio;
    EXPECT_NEAR(Bound({0, -10, -10}).y, c.lowest, 1e-5);
    EXPECT_NEAR(Bound({0, 10, -10}).y, c.highest, 1e-5);
  }
}

TEST_F(RoundPictureBounds, DragIsHeldInsideThePicture) {
  Build(10, 6);
  // A drag that already went too far is pulled back on the next frame.
  drag->GetTransform().SetPosition({9, 4, -10});
  t.Frames(1);
  EXPECT_EQ(drag->GetTransform().Position(), (Vec3{2, 0, -10}));
}

}  // namespace

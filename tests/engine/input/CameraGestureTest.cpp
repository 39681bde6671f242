// The pinch-zoom and drag components of a picture camera: which fingers move which camera,
// zoom limits and easing, and the position check asked before a move.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "InputFixture.h"
#include "engine/input/DragCamera.h"
#include "engine/input/PinchZoomCamera.h"

namespace Engine {
namespace {

using Testing::InputTest;

class CameraGestureTest : public InputTest {
 protected:
  // Spreads two fingers in the top half from 200 to 400 pixels apart over one frame.
  void SpreadInTop() {
    FingerDown(1, {440, 480});
    FingerDown(2, {640, 480});
    // This step lets the camera see the fingers 200 pixels apart before they move. Their midpoint
    // stays at (540, 480), the middle of the top half.
    world.Step();
    FingerMove(1, {340, 480});
    FingerMove(2, {740, 480});
    world.Step();
  }
};

TEST_F(CameraGestureTest, PinchZoomStartsWithItsDocumentedValues) {
  Camera& camera = AddCamera("Top", kTopHalf);
  const auto& zoom = camera.GetGameObject().AddComponent<PinchZoomCamera>();
  EXPECT_EQ(zoom.Zoom, 50);
  EXPECT_EQ(zoom.ZoomMin, 10);
  EXPECT_EQ(zoom.ZoomMax, 60);
  EXPECT_TRUE(zoom.IgnoreStartedOverGui);
  const auto& smooth = camera.GetGameObject().AddComponent<PinchZoomCameraSmooth>();
  EXPECT_EQ(smooth.Dampening, 10);
}

TEST_F(CameraGestureTest, SpreadingFingersZoomsInOnlyTheCameraUnderThem) {
  Camera& top = AddCamera("Top", kTopHalf);
  Camera& bottom = AddCamera("Bottom", kBottomHalf, {0, 20, -10});
  auto& topZoom = top.GetGameObject().AddComponent<PinchZoomCamera>();
  auto& bottomZoom = bottom.GetGameObject().AddComponent<PinchZoomCamera>();
  for (PinchZoomCamera* z : {&topZoom, &bottomZoom}) {
    // The default minimum of 10 lies above the fitted size of 6 and would leave no room to zoom
    // in.
    z->ZoomMin = 1;
    z->SetFittedSize(6);
  }
  EXPECT_FLOAT_EQ(topZoom.ZoomRatio(), 1);
  SpreadInTop();
  // The finger distance doubles from 200 to 400 pixels, so the size halves from 6 to 3. ZoomRatio
  // is the fitted size over the current one, 6 / 3 = 2.
  EXPECT_FLOAT_EQ(topZoom.Zoom, 3);
  EXPECT_FLOAT_EQ(top.orthographicSize, 3);
  EXPECT_FLOAT_EQ(topZoom.ZoomRatio(), 2);
  EXPECT_FLOAT_EQ(bottomZoom.Zoom, 6);
  EXPECT_FLOAT_EQ(bottom.orthographicSize, 6);
}

TEST_F(CameraGestureTest, SwitchingTheCameraRectOffLetsPinchesAnywhereCount) {
  Camera& bottom = AddCamera("Bottom", kBottomHalf);
  auto& zoom = bottom.GetGameObject().AddComponent<PinchZoomCamera>();
  zoom.ZoomMin = 1;
  zoom.SetFittedSize(6);
  // The pinch below takes place in the top half, outside this camera's rectangle, and would not
  // count with the flag left on.
  zoom.RequireStartInCamera = false;
  SpreadInTop();
  EXPECT_FLOAT_EQ(zoom.Zoom, 3);
}

TEST_F(CameraGestureTest, ZoomIsClampedToItsLimitsWhenClampingIsOn) {
  struct Case {
    const char* name;
    bool clamp;
    float zoomMin, zoomMax, start;
    float expected;  // after a spread that halves the size
  };
  // The spread halves the size: 6 becomes 3, or 4 where the minimum stops it. The start of 20 is
  // first brought down to 6 and then halved to 3; clamping only afterwards would give 10 and then
  // 6. With a minimum of 10 above a maximum of 6, the maximum is applied last and gives 6.
  const Case cases[] = {
      {"inside the limits", true, 1, 6, 6, 3},
      {"stops at the minimum", true, 4, 6, 6, 4},
      {"no clamping", false, 4, 6, 6, 3},
      {"a start above the maximum is clamped before the pinch", true, 1, 6, 20, 3},
      {"limits the wrong way round: the widest view wins", true, 10, 6, 6, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Camera& top = AddCamera("Top", kTopHalf);
    auto& zoom = top.GetGameObject().AddComponent<PinchZoomCamera>();
    zoom.Clamp = c.clamp;
    zoom.ZoomMin = c.zoomMin;
    zoom.ZoomMax = c.zoomMax;
    zoom.Zoom = c.start;
    SpreadInTop();
    EXPECT_FLOAT_EQ(zoom.Zoom, c.expected);
    // Both fingers are lifted and the camera is destroyed, each followed by a step, so the next
    // case can reuse finger ids 1 and 2 and has just one camera in the top half.
    FingerUp(1, {0, 0});
    FingerUp(2, {0, 0});
    world.Step();
    world.Destroy(&top.GetGameObject());
    world.Step();
  }
}

TEST_F(CameraGestureTest, PinchesThatBeganOverUiAreIgnored) {
  // Reports all positions as covered by UI. IgnoreStartedOverGui is on by default, so the spread
  // must leave the size alone.
  touch.SetOverUiQuery([](Vec2) { return true; });
  Camera& top = AddCamera("Top", kTopHalf);
  auto& zoom = top.GetGameObject().AddComponent<PinchZoomCamera>();
  zoom.ZoomMin = 1;
  zoom.SetFittedSize(6);
  SpreadInTop();
  EXPECT_FLOAT_EQ(zoom.Zoom, 6);
}

TEST_F(CameraGestureTest, WheelOverTheCameraZoomsWithTheSensitivity) {
  Camera& top = AddCamera("Top", kTopHalf);
  Camera& bottom = AddCamera("Bottom", kBottomHalf);
  auto& topZoom = top.GetGameObject().AddComponent<PinchZoomCamera>();
  auto& bottomZoom = bottom.GetGameObject().AddComponent<PinchZoomCamera>();
  topZoom.ZoomMin = bottomZoom.ZoomMin = 1;
  topZoom.SetFittedSize(6);
  bottomZoom.SetFittedSize(6);
  topZoom.WheelSensitivity = 0.25f;
  MouseMove({500, 500});
  Wheel(1);
  world.Step();
  // One wheel notch at a sensitivity of 0.25 takes a quarter off the size: 6 * (1 - 0.25) = 4.5.
  // The pointer at y 500 is in the top half, so the bottom camera keeps 6.
  EXPECT_FLOAT_EQ(topZoom.Zoom, 4.5f);
  EXPECT_FLOAT_EQ(bottomZoom.Zoom, 6);
}

TEST_F(CameraGestureTest, ZoomKeepsWhatIsUnderTheFingersOrThePointerInPlace) {
  struct Case {
    const char* name;
    bool smooth;
    bool wheel;
  };
  for (const Case c : {Case{"pinch", false, false}, Case{"smooth pinch", true, false},
                       Case{"wheel", false, true}, Case{"smooth wheel", true, true}}) {
    SCOPED_TRACE(c.name);
    Camera& top = AddCamera(c.name, kTopHalf);
    // Held through the base class, so the plain and the smooth variant go through the same steps
    // below.
    PinchZoomCamera& zoom = c.smooth ? top.GetGameObject().AddComponent<PinchZoomCameraSmooth>()
                                     : top.GetGameObject().AddComponent<PinchZoomCamera>();
    zoom.ZoomMin = 1;
    zoom.SetFittedSize(6);
    zoom.WheelSensitivity = 0.25f;
    Steps(400);  // the smooth variant settles on the fitted size first
    // A spot well off the view's centre, near its upper left.
    const Vec2 focal{200, 150};
    // The world point under the focal pixel before the gesture. Projected back afterwards, it must
    // land on nearly the same pixel, which a zoom about the view's centre would not give.
    const Vec3 spot = top.ScreenToWorldPoint(focal);
    if (c.wheel) {
      MouseMove(focal);
      Wheel(1);
      world.Step();
    } else {
      // The fingers sit evenly on both sides of the focal point and go from 100 to 200 pixels
      // apart, so their midpoint does not move and the shift comes from zooming alone.
      FingerDown(1, focal - Vec2{50, 0});
      FingerDown(2, focal + Vec2{50, 0});
      world.Step();
      FingerMove(1, focal - Vec2{100, 0});
      FingerMove(2, focal + Vec2{100, 0});
      world.Step();
      FingerUp(1, focal - Vec2{100, 0});
      FingerUp(2, focal + Vec2{100, 0});
    }
    Steps(60);  // the smooth variant eases on after the gesture
    // Starting from 6, the pinch leads to 3 and the wheel to 4.5, so a limit of 5 holds for both.
    // It also keeps the position checks from passing just because no zoom took place.
    EXPECT_LT(top.orthographicSize, 5) << "zoomed in";
    const Vec2 now = top.WorldToScreenPoint(spot);
    EXPECT_NEAR(now.x, focal.x, 1.5f);
    EXPECT_NEAR(now.y, focal.y, 1.5f);
    // Takes this camera out of play, since the next case puts another one on the same half of the
    // screen.
    top.GetGameObject().SetActive(false);
  }
}

TEST_F(CameraGestureTest, ASizeSetFromOutsideZoomsAboutTheCentre) {
  Camera& top = AddCamera("Top", kTopHalf);
  auto& zoom = top.GetGameObject().AddComponent<PinchZoomCamera>();
  zoom.ZoomMin = 1;
  zoom.SetFittedSize(6);
  // Zooms about an off-centre spot first. If the size set below still used that focal point, the
  // camera would shift and the exact comparison would fail.
  MouseMove({200, 150});
  Wheel(1);
  world.Step();
  const Vec3 centre = top.GetTransform().Position();
  zoom.Zoom = zoom.ZoomMax;  // what the round's hint does
  world.Step();
  EXPECT_EQ(top.GetTransform().Position(), centre);
}

TEST_F(CameraGestureTest, SmoothZoomEasesTowardTheTarget) {
  Camera& top = AddCamera("Top", kTopHalf);
  auto& zoom = top.GetGameObject().AddComponent<PinchZoomCameraSmooth>();
  EXPECT_FLOAT_EQ(zoom.CurrentSize(), 50) << "starts at Zoom when switched on";
  zoom.ZoomMin = 1;
  zoom.Zoom = zoom.ZoomMax = 6;
  world.Step();
  const float dt = static_cast<float>(Testing::kStep);
  // Each frame closes a share of 1 - exp(-dampening * dt) of the gap. With dt = 1/64 that is about
  // 0.145 of the 44 units between 50 and 6, which leaves the size near 43.6.
  const float expected = 50 + (6 - 50) * (1 - std::exp(-10 * dt));
  EXPECT_NEAR(top.orthographicSize, expected, 1e-4);
  EXPECT_NEAR(zoom.CurrentSize(), expected, 1e-4);
  Steps(400);
  EXPECT_NEAR(top.orthographicSize, 6, 1e-3);

  zoom.Dampening = -1;
  zoom.Zoom = 2;
  world.Step();
  EXPECT_FLOAT_EQ(top.orthographicSize, 2) << "negative dampening jumps";

  top.GetGameObject().SetActive(false);
  // Changed while the object is off, and no step follows the switch back on, so the 5 must have
  // been taken over by the activation itself.
  zoom.Zoom = 5;
  top.GetGameObject().SetActive(true);
  EXPECT_FLOAT_EQ(zoom.CurrentSize(), 5) << "switched on again: restarts at Zoom";
}

class DragCameraTest : public InputTest {
 protected:
  // The base fixture has already built the world and opened the graphics when this initialiser
  // runs. Both camera and drag refer to components inside that world and must not be used after
  // TearDown.
  DragCameraTest() : camera(AddCamera("Top", kTopHalf)) {
    drag = &camera.GetGameObject().AddComponent<DragCamera>();
  }
  Vec3 Position() const { return camera.GetTransform().Position(); }
  // One finger in the top half, moved by `delta` pixels over one frame.
  void DragBy(Vec2 delta, SDL_FingerID id = 1, Vec2 from = {500, 500}) {
    // The finger is left down at the end, so a test can go on moving it or lift it itself. A
    // second drag in the same test needs another id.
    FingerDown(id, from);
    world.Step();
    FingerMove(id, from + delta);
    world.Step();
  }

  Camera& camera;
  DragCamera* drag;
};

TEST_F(DragCameraTest, StartsWithItsDocumentedValues) {
  EXPECT_EQ(drag->Sensitivity, 1);
  EXPECT_EQ(drag->Dampening, -1);
  EXPECT_EQ(drag->Inertia, 0);
  EXPECT_FALSE(drag->HasPositionCheck());
}

TEST_F(DragCameraTest, TheWorldFollowsTheFinger) {
  DragBy({100, 50});  // 100 pixels a unit; screen y points down
  // The camera moves against the finger, which makes the picture follow it: 100 pixels to the
  // right give x -1. Screen y points down and world y up, so 50 pixels down give y +0.5.
  EXPECT_NEAR(Position().x, -1, 1e-4);
  EXPECT_NEAR(Position().y, 0.5, 1e-4);
  EXPECT_FLOAT_EQ(Position().z, -10);

  drag->Sensitivity = 2;
  FingerMove(1, {700, 600});
  world.Step();
  // The finger goes on from (600, 550), again by 100 and 50 pixels. Doubled by the sensitivity
  // this adds -2 and +1 to the earlier -1 and 0.5.
  EXPECT_NEAR(Position().x, -3, 1e-4);
  EXPECT_NEAR(Position().y, 1.5, 1e-4);
}

TEST_F(DragCameraTest, FingersOutsideTheCameraOrOverUiDoNotDrag) {
  DragBy({100, 0}, 1, {500, 1500});  // bottom half
  EXPECT_NEAR(Position().x, 0, 1e-6);
  touch.SetOverUiQuery([](Vec2) { return true; });
  // Finger 1 is still held from the drag above, so this one uses id 2 to begin a new touch, now
  // with the UI query in place.
  DragBy({100, 0}, 2);
  EXPECT_NEAR(Position().x, 0, 1e-6);
}

TEST_F(DragCameraTest, ThePositionCheckDecidesEveryMove) {
  std::vector<Vec3> asked;
  bool allow = false;
  // Receives the position the camera is about to take, may write a replacement into bounded, and
  // decides by its return value whether there is a move at all.
  drag->SetPositionCheck([&](Vec3 pos, Vec3& bounded) {
    asked.push_back(pos);
    bounded = {std::max(pos.x, -0.5f), pos.y, pos.z};
    return allow;
  });
  DragBy({100, 0});
  ASSERT_FALSE(asked.empty());
  EXPECT_NEAR(asked.back().x, -1, 1e-4);
  EXPECT_NEAR(Position().x, 0, 1e-6) << "false: no move this frame";

  allow = true;
  FingerMove(1, {700, 500});
  world.Step();
  // The refused move was dropped, not saved up: the camera is still at 0, so another 100 pixels
  // ask for -1 and not -2.
  EXPECT_NEAR(asked.back().x, -1, 1e-4);
  EXPECT_NEAR(Position().x, -0.5, 1e-4) << "true: the bounded position";

  // Asked on still frames too: a zoom alone can push the view out of its bounds.
  const std::size_t before = asked.size();
  world.Step();
  EXPECT_EQ(asked.size(), before + 1);
}

TEST_F(DragCameraTest, ACheckTiedToAnOwnerGoesWithIt) {
  GameObject& checker = world.CreateObject("Checker");
  // The camera serves here merely as a component that can own the check; it goes when its object
  // is destroyed.
  Component& owner = checker.AddComponent<Camera>();
  int calls = 0;
  drag->SetPositionCheck(
      [&](Vec3, Vec3&) {
        ++calls;
        return false;
      },
      &owner);
  world.Step();
  EXPECT_EQ(calls, 1);
  world.Destroy(&checker);
  world.Step();
  EXPECT_FALSE(drag->HasPositionCheck());
  // Read after the destroying step, because the check may still have been asked during that step.
  const int after = calls;
  DragBy({100, 0});
  EXPECT_EQ(calls, after);
  EXPECT_NEAR(Position().x, -1, 1e-4);
}

TEST_F(DragCameraTest, DampeningSpreadsTheMoveAndInertiaKeepsItGliding) {
  drag->Dampening = 10;
  DragBy({100, 0});
  const float f = 1 - std::exp(-10 * static_cast<float>(Testing::kStep));
  // The first frame covers only the share f, about 0.145, of the full distance of 1; the rest
  // stays as remaining delta.
  EXPECT_NEAR(Position().x, -f, 1e-4);
  // Lifted exactly where the last move ended, so the release adds no travel of its own.
  FingerUp(1, {600, 500});
  Steps(200);
  EXPECT_NEAR(Position().x, -1, 1e-3) << "without inertia the rest is eased in, no further";
  EXPECT_NEAR(drag->RemainingDelta().x, 0, 1e-4);

  drag->Inertia = 0.9f;
  DragBy({100, 0}, 2);
  FingerUp(2, {600, 500});
  Steps(30);
  // From about -1 a drag of 100 pixels ends at -2 by itself. The extra 0.05 is a margin that
  // easing alone would not cross.
  EXPECT_LT(Position().x, -2.05) << "a glide carries it past the finger's own travel";
}

}  // namespace
}  // namespace Engine

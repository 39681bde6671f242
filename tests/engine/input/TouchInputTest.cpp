// The touch layer: taps against drags and long presses, the over-UI flag, finger counts, and
// the pinch and drag of fingers and the wheel.
#include <gtest/gtest.h>

#include <vector>

#include "InputFixture.h"

namespace Engine {
namespace {

using Testing::InputTest;

// Feeds mouse and finger events into the touch layer, steps the world a frame at a time, and
// checks the fingers, notifications and gesture values that come out. Events wait until the next
// world.Step(), so a test feeds them first, steps, and then reads the touch object. The fixture
// listens to the down, tap and up notifications and keeps copies of the fingers they carry, so a
// test can still inspect them after the step. The press, move and release helpers play the same
// story with the mouse or with finger 1.
class TouchInputTest : public InputTest {
 protected:
  TouchInputTest() {
    touch.onFingerDown.Add([this](const Engine::Finger& f) { downs.push_back(f); });
    touch.onFingerTap.Add([this](const Engine::Finger& f) {
      taps.push_back(f);
      // Read inside the handler, so it is the count a tap listener sees during the notification,
      // not the one left after the step.
      countAtTap = touch.FingerCount();
    });
    touch.onFingerUp.Add([this](const Engine::Finger& f) { ups.push_back(f); });
  }

  // The mouse or touch finger 1.
  void Press(bool mouse, Vec2 at) {
    if (mouse)
      MouseButton(true, at);
    else
      FingerDown(1, at);
  }
  void MoveTo(bool mouse, Vec2 to) {
    if (mouse)
      MouseMove(to);
    else
      FingerMove(1, to);
  }
  void Release(bool mouse, Vec2 at) {
    if (mouse)
      MouseButton(false, at);
    else
      FingerUp(1, at);
  }

  std::vector<Engine::Finger> downs, taps, ups;
  // -1 cannot be a real count, so it shows that no tap has been reported yet; later taps overwrite
  // it.
  int countAtTap = -1;
};

// A tap fails if the finger strays past the threshold, even if it comes back, if it is released
// far from its start, or if it is held for more than half a second. The down and up notifications
// come once in every case, tap or not.
TEST_F(TouchInputTest, TapNeedsAShortPressThatStaysNearItsStart) {
  struct Case {
    const char* name;
    std::vector<Vec2> path;  // one position a frame while held
    int holdFrames;          // frames between press and release (1/64 s each)
    bool tap;
    Vec2 releaseOffset{};  // from the start
  };
  const Vec2 start{500, 800};
  // The wobble strays 9 px and then 7 px, the failing path 11 px. Frames of 1/64 s are exact in
  // binary, so 32 of them make exactly 0.5 s with no rounding, and 33 make 0.515625 s.
  const Case cases[] = {
      {"in place", {}, 1, true},
      {"wobble inside the threshold", {{509, 800}, {500, 807}}, 3, true},
      {"out past the threshold and back", {{511, 800}, {500, 800}}, 3, false},
      {"released far away", {}, 1, false, {200, 0}},
      {"held exactly half a second", {}, 32, true},
      {"held a little longer", {}, 33, false},
  };
  for (bool mouse : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.name << (mouse ? " (mouse)" : " (touch)"));
      // All cases share one fixture and world, so the lists must start empty or the counts below
      // would include earlier cases.
      downs.clear(), taps.clear(), ups.clear();
      Press(mouse, start);
      world.Step();
      // The step that handles the press is already one held frame, and every path position adds
      // another.
      int held = 1;
      for (Vec2 p : c.path) {
        MoveTo(mouse, p);
        world.Step();
        ++held;
      }
      // Fills up the rest of the hold. With an empty path and holdFrames 32 this is 31 idle steps;
      // with two positions and holdFrames 3 it is none. A case's holdFrames must be at least its
      // path length plus one.
      Steps(c.holdFrames - held);
      Release(mouse, start + c.releaseOffset);
      world.Step();
      EXPECT_EQ(downs.size(), 1u);
      EXPECT_EQ(ups.size(), 1u);
      EXPECT_EQ(taps.size(), c.tap ? 1u : 0u);
      // EXPECT_EQ does not stop the test, so the list is checked again before its first element is
      // read.
      if (c.tap && !taps.empty()) {
        EXPECT_EQ(taps[0].index, mouse ? Input::kMouseId : 1);
        EXPECT_EQ(taps[0].screenPosition, start);
        EXPECT_EQ(countAtTap, 1) << "a one-finger tap counts itself";
      }
      // A lifted finger stays listed during the frame of its release and is gone one step later.
      world.Step();
      EXPECT_TRUE(touch.Fingers().empty());
    }
  }
}

// The threshold scales with the density: a density of 2 would make it 20 pixels.
TEST_F(TouchInputTest, TheDragThresholdFollowsTheScreenDensity) {
  EXPECT_FLOAT_EQ(touch.DragThreshold(), 10 * Graphics::Of(world).Density());
}

TEST_F(TouchInputTest, FingersThatBeganOverUiAreFlaggedAndLeftOutOfGestures) {
  const RectF button{0, 0, 300, 200};
  // The lambda refers to the local button, which must therefore outlive the steps that may ask the
  // query.
  touch.SetOverUiQuery([&](Vec2 p) { return button.Contains(p); });
  FingerDown(1, {100, 100});  // over the button
  FingerDown(2, {600, 900});
  world.Step();
  ASSERT_EQ(touch.Fingers().size(), 2u);
  EXPECT_TRUE(touch.Fingers()[0].startedOverGui);
  EXPECT_FALSE(touch.Fingers()[1].startedOverGui);
  // The default filter drops fingers that began over UI, while Fingers() lists them all.
  ASSERT_EQ(touch.GetFingers().size(), 1u);
  EXPECT_EQ(touch.GetFingers()[0]->index, 2);
  EXPECT_EQ(touch.GetFingers({.ignoreStartedOverGui = false}).size(), 2u);

  // The flag is decided where the finger went down, wherever it goes next.
  FingerMove(1, {600, 600});
  FingerUp(1, {600, 600});
  FingerUp(2, {600, 900});
  world.Step();
  // Finger 2 lifts where it went down and taps. Finger 1 has travelled about 707 px, far past the
  // threshold.
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps[0].index, 2);
  EXPECT_EQ(countAtTap, 2) << "both fingers lift in this frame";
}

TEST_F(TouchInputTest, StartedInsideFilterUsesTheStartPosition) {
  FingerDown(1, {100, 100});
  FingerDown(2, {100, 1500});
  world.Step();
  FingerMove(2, {100, 100});
  world.Step();
  // Finger 2 now rests at (100, 100), inside the rectangle, but it began at y 1500, below the
  // bottom edge at 960, so it stays out.
  const auto top = touch.GetFingers({.startedInside = RectF{0, 0, 1080, 960}});
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0]->index, 1);
}

// The pinch compares this frame's spread with the last frame's, not with the start of the gesture.
// Going from 200 to 400 px gives a scale of 2 and a ratio of 0.5, and going back to 200 gives a
// scale of 0.5.
TEST_F(TouchInputTest, TwoFingerPinchIsTheRatioOfTheirSpreads) {
  FingerDown(1, {400, 1000});
  FingerDown(2, {600, 1000});
  world.Step();
  EXPECT_FLOAT_EQ(touch.PinchScale(), 1) << "no movement yet";

  FingerMove(1, {300, 1000});
  FingerMove(2, {700, 1000});
  world.Step();
  EXPECT_FLOAT_EQ(touch.PinchScale(), 2);
  EXPECT_FLOAT_EQ(touch.PinchRatio(), 0.5f);

  FingerMove(1, {400, 1000});
  FingerMove(2, {600, 1000});
  world.Step();
  EXPECT_FLOAT_EQ(touch.PinchScale(), 0.5f);

  // With no new events the previous spread equals the current one, so the scale returns to 1
  // instead of repeating the last change.
  world.Step();
  EXPECT_FLOAT_EQ(touch.PinchScale(), 1) << "held still";
}

TEST_F(TouchInputTest, OneFingerOrFingersOnOneSpotDoNotPinch) {
  FingerDown(1, {400, 1000});
  world.Step();
  FingerMove(1, {100, 1000});
  world.Step();
  EXPECT_FLOAT_EQ(touch.PinchScale(), 1);

  FingerDown(2, {100, 1000});  // right on top of the first
  world.Step();
  // The spread grows from 0 to 100 px. Dividing by the old spread would have no meaning, so the
  // result has to stay at 1.
  FingerMove(2, {200, 1000});
  world.Step();
  EXPECT_FLOAT_EQ(touch.PinchScale(), 1) << "nothing to compare with a spread of 0";
}

TEST_F(TouchInputTest, WheelPinchesWithItsSensitivity) {
  const RectF ui{0, 0, 100, 100};
  touch.SetOverUiQuery([&](Vec2 p) { return ui.Contains(p); });
  struct Case {
    const char* name;
    Vec2 mouse;
    float wheel;
    float sensitivity;
    FingerFilter filter;
    float ratio;
  };
  const RectF top{0, 0, 1080, 960};
  // The ratio is 1 - wheel x sensitivity: one step at 0.1 gives 0.9, and -2 steps give 1.2. Fifty
  // steps would give -4, so the ratio stops at kMinWheelFactor. With no finger down, the filter is
  // applied to the mouse position.
  const Case cases[] = {
      {"one step away zooms in", {500, 500}, 1, 0.1f, {}, 0.9f},
      {"two steps toward zooms out", {500, 500}, -2, 0.1f, {}, 1.2f},
      {"no sensitivity, no wheel", {500, 500}, 1, 0, {}, 1},
      {"over UI", {50, 50}, 1, 0.1f, {}, 1},
      {"over UI, not ignored", {50, 50}, 1, 0.1f, {.ignoreStartedOverGui = false}, 0.9f},
      {"outside the camera", {500, 1500}, 1, 0.1f, {.startedInside = top}, 1},
      {"inside the camera", {500, 500}, 1, 0.1f, {.startedInside = top}, 0.9f},
      {"a huge turn keeps the size positive",
       {500, 500},
       50,
       0.1f,
       {},
       TouchInput::kMinWheelFactor},
  };
  for (const Case& c : cases) {
    // The move and the wheel turn are fed before the same step, so the turn is judged at the
    // case's own mouse position.
    MouseMove(c.mouse);
    Wheel(c.wheel);
    world.Step();
    EXPECT_FLOAT_EQ(touch.PinchRatio(c.filter, c.sensitivity), c.ratio) << c.name;
    EXPECT_FLOAT_EQ(touch.PinchScale(c.filter, c.sensitivity), 1 / c.ratio) << c.name;
  }
}

TEST_F(TouchInputTest, DragDeltaAveragesTheHeldFingers) {
  FingerDown(1, {100, 100});
  FingerDown(2, {300, 100});
  world.Step();
  EXPECT_EQ(touch.ScreenDelta(), (Vec2{0, 0}));
  FingerMove(1, {110, 100});
  FingerMove(2, {320, 130});
  world.Step();
  // The fingers moved by (10, 0) and (20, 30), which averages to (15, 15).
  EXPECT_EQ(touch.ScreenDelta(), (Vec2{15, 15}));
  ASSERT_EQ(touch.Fingers().size(), 2u);
  EXPECT_EQ(touch.Fingers()[1].lastScreenPosition, (Vec2{300, 100}));
  EXPECT_FALSE(touch.Fingers()[0].moved) << "10 px is not past the threshold";
  // Finger 2 moved about 36 px.
  EXPECT_TRUE(touch.Fingers()[1].moved);
}

// The old finger and the new one share an id but stay separate entries: the first ends with its
// tap, and the second starts at its own position.
TEST_F(TouchInputTest, AFingerIdUsedAgainInOneFrameMakesANewFinger) {
  FingerDown(4, {100, 100});
  world.Step();
  FingerUp(4, {100, 100});
  FingerDown(4, {800, 800});
  world.Step();
  ASSERT_EQ(touch.Fingers().size(), 2u);
  EXPECT_TRUE(touch.Fingers()[0].up);
  EXPECT_TRUE(touch.Fingers()[0].tap);
  EXPECT_TRUE(touch.Fingers()[1].down);
  EXPECT_EQ(touch.Fingers()[1].startScreenPosition, (Vec2{800, 800}));
  // The lifted finger is still listed but no longer counts as held.
  EXPECT_EQ(touch.HeldFingerCount(), 1);
  world.Step();
  ASSERT_EQ(touch.Fingers().size(), 1u);
  EXPECT_TRUE(touch.Fingers()[0].held);
}

TEST_F(TouchInputTest, AgeIsRealTimeSinceThePress) {
  // Game time stands still from here, so an age measured in scaled time would stay at 0.
  world.GetTime().SetTimeScale(0);
  FingerDown(1, {100, 100});
  Steps(17);
  ASSERT_EQ(touch.Fingers().size(), 1u);
  // The first of the 17 steps handles the press and leaves the age at 0, so 16 steps count.
  EXPECT_FLOAT_EQ(touch.Fingers()[0].age, 16 * static_cast<float>(Testing::kStep));
}

}  // namespace
}  // namespace Engine

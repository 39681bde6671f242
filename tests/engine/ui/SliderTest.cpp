/*
 * Drives a slider through simulated taps, drags and direct value calls, then reads back its value,
 * the screen rectangles of its fill and handle, and the change notifications. The fixture builds
 * the track, hooks up the fill and handle, and records each notified value in a list the tests
 * inspect. Pointer positions are screen units, so a test adds the track's left edge of 40 to the
 * distance it wants along the track.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"

namespace Engine {
namespace {

using Testing::UiTest;

// A 1000-unit track from x 40 to 1040 at y 500..560, with a fill and a 40-unit handle.
class SliderTest : public UiTest {
 protected:
  SliderTest() {
    Canvas& canvas = MakeCanvas("Canvas");
    GameObject& o = Panel(canvas.GetGameObject(), "Slider", {40, 500, 1000, 60}).GetGameObject();
    slider = &o.AddComponent<Slider>();
    RectTransform& fill = Panel(o, "Fill", {0, 0, 0, 60}).GetRectTransform();
    // The fill is pinned to the left edge with no width of its own, so the width measured later
    // comes from the slider moving its anchors or size. At 0.25 that is 250 of the 1000 units.
    fill.anchorMin = {0, 0};
    fill.anchorMax = {0, 1};
    fill.pivot = {0, 0.5f};
    fill.sizeDelta = {0, 0};
    fill.anchoredPosition = {};
    slider->fillRect = &fill;
    RectTransform& handle = Panel(o, "Handle", {0, 0, 40, 60}).GetRectTransform();
    handle.anchorMin = {0, 0};
    handle.anchorMax = {0, 1};
    handle.pivot = {0.5f, 0.5f};
    handle.sizeDelta = {40, 0};
    handle.anchoredPosition = {};
    slider->handleRect = &handle;
    slider->onValueChanged.Add([this](float v) { changes.push_back(v); });
    Steps();
  }
  float HandleCentreX() const { return slider->handleRect->ScreenRect().Center().x; }

  Slider* slider = nullptr;
  std::vector<float> changes;
};

TEST_F(SliderTest, TapOnTheTrackJumpsThere) {
  Tap({40 + 250, 530});
  EXPECT_NEAR(slider->Value(), 0.25f, 1e-4);
  EXPECT_EQ(changes.size(), 1u);
  EXPECT_NEAR(slider->fillRect->ScreenRect().w, 250, 0.01);
  EXPECT_NEAR(HandleCentreX(), 290, 0.01);
}

TEST_F(SliderTest, DraggingFollowsAndClampsToTheEnds) {
  // The press lands at 100, away from the handle resting around 0, so the value follows the
  // pointer itself: 600 / 1000 = 0.6. The last argument leaves the pointer down for the moves
  // below.
  Drag({40 + 100, 530}, {40 + 600, 530}, 5, false);
  EXPECT_NEAR(slider->Value(), 0.6f, 1e-4);
  MoveTo({2000, 530});
  EXPECT_FLOAT_EQ(slider->Value(), 1);
  MoveTo({-50, 530});
  EXPECT_FLOAT_EQ(slider->Value(), 0);
  Release({-50, 530});
}

TEST_F(SliderTest, GrabbingTheHandleKeepsItsOffset) {
  slider->SetValueWithoutNotify(0.5f);
  EXPECT_TRUE(changes.empty());
  Press({540 + 15, 530});  // 15 units right of the handle's centre
  // Pressing on the handle must not recentre it under the pointer. The 15-unit offset is kept, so
  // moving 100 units adds exactly 0.1.
  EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
  MoveTo({540 + 15 + 100, 530});
  EXPECT_NEAR(slider->Value(), 0.6f, 1e-4);
  Release({655, 530});
}

TEST_F(SliderTest, WholeNumbersRoundWithinTheRange) {
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  // 370 of 1000 units over a range of 0 to 10 is 3.7, which rounds to 4.
  Tap({40 + 370, 530});
  EXPECT_FLOAT_EQ(slider->Value(), 4);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_FLOAT_EQ(changes[0], 4);
  Tap({40 + 390, 530});  // still 4: no change reported
  EXPECT_EQ(changes.size(), 1u);
  slider->SetValue(7.6f);
  EXPECT_FLOAT_EQ(slider->Value(), 8);
  slider->SetValue(42);
  EXPECT_FLOAT_EQ(slider->Value(), 10);
  EXPECT_NEAR(slider->NormalizedValue(), 1, 1e-6);
}

TEST_F(SliderTest, ReversedAndVerticalDirections) {
  slider->direction = SliderDirection::RightToLeft;
  // The value is now measured from the right edge: 1 - 250 / 1000 = 0.75.
  Tap({40 + 250, 530});
  EXPECT_NEAR(slider->Value(), 0.75f, 1e-4);
  slider->direction = SliderDirection::BottomToTop;
  Tap({500, 545});  // a quarter of the way up the 60-unit track
  EXPECT_NEAR(slider->Value(), 0.25f, 1e-4);
}

TEST_F(SliderTest, NotInteractableIgnoresThePointer) {
  slider->interactable = false;
  Tap({40 + 700, 530});
  EXPECT_FLOAT_EQ(slider->Value(), 0);
  EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace Engine

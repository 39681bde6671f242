#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Scrollbar.h"

namespace Engine {
namespace {

using Testing::UiTest;

// A 1000-unit-high view over 3000 units of content, scrolling vertically; the canvas is at
// scale 1, so units are pixels.
class ScrollRectTest : public UiTest {
 protected:
  ScrollRectTest() {
    canvas = &MakeCanvas("Canvas");
    GameObject& viewObject =
        Panel(canvas->GetGameObject(), "View", {0, 0, 1080, 1000}).GetGameObject();
    scroll = &viewObject.AddComponent<ScrollRect>();
    scroll->horizontal = false;
    content = &Box(viewObject, "Content", {0, 0, 1080, 3000});
    scroll->content = content;
    Steps();
  }
  float Y() const { return content->anchoredPosition.y; }

  Canvas* canvas = nullptr;
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, NormalisedPositionReadsAndMovesTheContent) {
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);  // at the top
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(Y(), 2000, 1e-3);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-5);
  scroll->SetNormalizedPosition({0, 0.25f});
  EXPECT_NEAR(Y(), 1500, 1e-3);
  EXPECT_NEAR(scroll->GetNormalizedPosition().y, 0.25f, 1e-5);
  // Clamped to the content's range while the movement is restricted.
  scroll->SetVerticalNormalizedPosition(1.5f);
  EXPECT_NEAR(Y(), 0, 1e-3);
  // It stays put over frames.
  Steps(30);
  EXPECT_NEAR(Y(), 0, 1e-3);
}

TEST_F(ScrollRectTest, ContentSmallerThanTheViewHasNoRange) {
  content->sizeDelta.y = 400;
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
  scroll->SetVerticalNormalizedPosition(0.7f);
  EXPECT_NEAR(Y(), 0, 1e-3);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentWithTheFinger) {
  scroll->inertia = false;
  Drag({500, 800}, {500, 300}, 10);
  // The content follows from where the drag began: the first move, once past the threshold.
  EXPECT_NEAR(Y(), 450, 1e-3);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - 450.f / 2000, 1e-4);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtItsEdges) {
  scroll->movementType = MovementType::Clamped;
  Drag({500, 200}, {500, 700}, 10, false);  // pulling the top of the content down
  EXPECT_NEAR(Y(), 0, 1e-3);
  Release({500, 700});
  scroll->SetVerticalNormalizedPosition(0);
  Drag({500, 800}, {500, 100}, 10);
  EXPECT_NEAR(Y(), 2000, 1e-3);
  Steps(30);
  EXPECT_NEAR(Y(), 2000, 1e-3);
}

TEST_F(ScrollRectTest, ElasticContentStretchesWithResistanceAndSpringsBack) {
  Drag({500, 200}, {500, 700}, 10, false);
  const float pulled = -Y();
  EXPECT_GT(pulled, 50);
  EXPECT_LT(pulled, 450);  // less than the finger travelled
  Release({500, 700});
  Steps(2);
  EXPECT_LT(-Y(), pulled);
  Steps(60);
  EXPECT_NEAR(Y(), 0, 0.01);
  EXPECT_EQ(scroll->Velocity(), (Vec2{}));
}

TEST_F(ScrollRectTest, InertiaCarriesAFlingOnAndDecelerates) {
  Drag({500, 900}, {500, 500}, 4);  // 400 px in 4 frames: a quick flick up
  const float atRelease = Y();
  EXPECT_GT(scroll->Velocity().y, 1000);
  Steps(10);
  const float later = Y();
  EXPECT_GT(later, atRelease + 100);
  const float speed = scroll->Velocity().y;
  Steps(10);
  EXPECT_LT(scroll->Velocity().y, speed);
  Steps(600);
  EXPECT_EQ(scroll->Velocity().y, 0);
  EXPECT_LE(Y(), 2000 + 0.01);  // never left resting past the end
  scroll->inertia = false;
  scroll->SetVerticalNormalizedPosition(1);
  Drag({500, 900}, {500, 500}, 4);
  const float stopped = Y();
  Steps(10);
  EXPECT_FLOAT_EQ(Y(), stopped);
}

TEST_F(ScrollRectTest, TheWheelScrollsBySensitivity) {
  scroll->movementType = MovementType::Clamped;
  Wheel(-2, {500, 500});  // towards the player: further down the list
  EXPECT_NEAR(Y(), 2 * scroll->scrollSensitivity, 1e-3);
  Wheel(5, {500, 500});
  EXPECT_NEAR(Y(), 0, 1e-3);
  Wheel(-2, {500, 1500});  // not over the view
  EXPECT_NEAR(Y(), 0, 1e-3);
}

TEST_F(ScrollRectTest, ReportsChangesAndDrivesAScrollbar) {
  std::vector<float> seen;
  scroll->onValueChanged.Add([&](Vec2 v) { seen.push_back(v.y); });
  GameObject& barObject =
      Panel(canvas->GetGameObject(), "Bar", {1040, 0, 40, 1000}).GetGameObject();
  Scrollbar& bar = barObject.AddComponent<Scrollbar>();
  RectTransform& handle = Box(barObject, "Handle", {0, 0, 40, 100});
  bar.handleRect = &handle;
  scroll->SetVerticalScrollbar(&bar);
  scroll->SetVerticalNormalizedPosition(0.5f);
  Steps();
  ASSERT_FALSE(seen.empty());
  EXPECT_NEAR(seen.back(), 0.5f, 1e-4);
  EXPECT_NEAR(bar.Value(), 0.5f, 1e-4);
  EXPECT_NEAR(bar.Size(), 1.f / 3, 1e-4);
  bar.SetValue(0);
  EXPECT_NEAR(Y(), 2000, 1e-3);
  const std::size_t count = seen.size();
  Steps(5);
  EXPECT_EQ(seen.size(), count + 1);  // one change, reported once
}

}  // namespace
}  // namespace Engine

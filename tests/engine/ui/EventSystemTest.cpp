/*
 * Drives the event system with simulated touches, mouse buttons and wheel turns and checks which
 * component gets which event, and in what order. Recorder components write to a journal owned by
 * the test, while buttons and ClickOnly count their clicks. A press picks its target when the
 * pointer goes down; the release then becomes a click on that target, or the end of a drag if the
 * pointer has moved too far. The remaining tests change the target between or before these steps
 * by disabling, blocking or destroying it.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"

namespace Engine {
namespace {

using Testing::UiTest;

// Writes every event it gets to a shared journal.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler {
 public:
  // Only a reference is kept, so the journal must outlive any event sent to the recorder.
  explicit Recorder(std::vector<std::string>& journal) : journal_(journal) {}
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnBeginDrag(PointerEventData&) override { Note("begin"); }
  void OnDrag(PointerEventData&) override { Note("drag"); }
  void OnEndDrag(PointerEventData&) override { Note("end"); }
  void OnScroll(PointerEventData& d) override {
    // The cast drops the fraction, so a wheel delta of 2 is noted as "scroll 2" without decimals.
    Note("scroll " + std::to_string(static_cast<int>(d.scrollDelta)));
  }

 private:
  void Note(const std::string& what) {
    // A drag directly after a drag of the same object is left out, so the journal doesn't depend
    // on how many moves a gesture is split into. Any other event in between lets the next drag be
    // noted again.
    if (journal_.empty() || journal_.back() != GetGameObject().Name() + " drag" || what != "drag")
      journal_.push_back(GetGameObject().Name() + " " + what);
  }
  std::vector<std::string>& journal_;
};

// Has no down or up handler, which makes it the case where a press must find its target through
// the click interface alone.
class ClickOnly : public Component, public IPointerClickHandler {
 public:
  int clicks = 0;
  void OnPointerClick(PointerEventData&) override { ++clicks; }
};

class EventSystemTest : public UiTest {
 protected:
  EventSystemTest() : canvas(MakeCanvas("Canvas")) {}
  Canvas& canvas;
  std::vector<std::string> journal;
};

TEST_F(EventSystemTest, TapClicksTheNearestHandlerUpTheChain) {
  Image& panel = Panel(canvas.GetGameObject(), "Panel", {100, 100, 400, 400});
  panel.GetGameObject().AddComponent<Recorder>(journal);
  Image& icon = Panel(panel.GetGameObject(), "Icon", {10, 10, 50, 50});  // no handler of its own
  (void)icon;
  // The icon covers 110 to 160 on screen, so the tap lands on it and the events have to climb to
  // the panel.
  Tap({120, 120});
  EXPECT_EQ(journal, (std::vector<std::string>{"Panel down", "Panel up", "Panel click"}));
}

TEST_F(EventSystemTest, ReleasingOnAnotherElementIsNoClick) {
  Button& a =
      Panel(canvas.GetGameObject(), "A", {0, 0, 100, 100}).GetGameObject().AddComponent<Button>();
  Button& b =
      Panel(canvas.GetGameObject(), "B", {0, 200, 100, 100}).GetGameObject().AddComponent<Button>();
  int clicks = 0;
  a.onClick.Add([&] { ++clicks; });
  b.onClick.Add([&] { ++clicks; });
  Press({50, 50});
  EXPECT_TRUE(a.IsPressed());
  // B lies under the pointer now, but the press belongs to A. A must drop its pressed state, and
  // neither button may count a click.
  Release({50, 250});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(a.IsPressed());
  EXPECT_FALSE(b.IsPressed());
}

TEST_F(EventSystemTest, MovingPastTheThresholdStartsADragAndCancelsTheClick) {
  Image& panel = Panel(canvas.GetGameObject(), "Panel", {0, 0, 1080, 1920});
  panel.GetGameObject().AddComponent<Recorder>(journal);
  EXPECT_FLOAT_EQ(events.DragThreshold(), 10);
  // Within the threshold: still a click.
  Drag({500, 500}, {509, 500}, 3);
  EXPECT_EQ(journal, (std::vector<std::string>{"Panel down", "Panel up", "Panel click"}));
  journal.clear();
  // 30 pixels is past the threshold of 10, so no click follows. The moves after the begin fold
  // into one "drag" entry, and the up comes before the end.
  Drag({500, 500}, {530, 500}, 3);
  EXPECT_EQ(journal, (std::vector<std::string>{"Panel down", "Panel begin", "Panel drag",
                                               "Panel up", "Panel end"}));
}

TEST_F(EventSystemTest, DraggingAButtonInsideAScrollViewScrolls) {
  GameObject& viewObject =
      Panel(canvas.GetGameObject(), "View", {0, 0, 1080, 1000}).GetGameObject();
  ScrollRect& scroll = viewObject.AddComponent<ScrollRect>();
  // Only vertical scrolling remains, and content of 3000 in a view of 1000 leaves 2000 units to
  // move through.
  scroll.horizontal = false;
  RectTransform& content = Box(viewObject, "Content", {0, 0, 1080, 3000});
  scroll.content = &content;
  Image& buttonImage = Panel(content.GetGameObject(), "Button", {100, 100, 400, 200});
  Button& button = buttonImage.GetGameObject().AddComponent<Button>();
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  Steps();
  Tap({300, 200});
  EXPECT_EQ(clicks, 1);
  // Taken after the tap, so this is the resting scale to which the button has to return.
  const Vec3 scale = buttonImage.GetTransform().LocalScale();
  // The last argument keeps the pointer down, so the state can be checked in the middle of the
  // drag. The pointer moves 100 pixels, well past the threshold, and the view above the button
  // takes over the gesture.
  Drag({300, 200}, {300, 100}, 5, false);
  EXPECT_FALSE(button.IsPressed());                           // the press became the view's drag
  EXPECT_EQ(buttonImage.GetTransform().LocalScale(), scale);  // and the pressed scale is undone
  Release({300, 100});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(scroll.IsDragging());
  // Anchored y grows upwards, so content moving up has a larger value. The bound of 50 is looser
  // than the 100 pixels dragged and doesn't pin the exact distance.
  EXPECT_GT(content.anchoredPosition.y, 50);  // content followed the finger upwards
}

TEST_F(EventSystemTest, PressAndReleaseInOneFrameStillClick) {
  Button& button = Panel(canvas.GetGameObject(), "Button", {0, 0, 200, 200})
                       .GetGameObject()
                       .AddComponent<Button>();
  Button& other = Panel(canvas.GetGameObject(), "Other", {0, 400, 200, 200})
                      .GetGameObject()
                      .AddComponent<Button>();
  int clicks = 0, others = 0;
  button.onClick.Add([&] { ++clicks; });
  other.onClick.Add([&] { ++others; });
  // Both events are queued before any frame runs, so a system that only looked at the button state
  // once per frame would miss the press.
  Mouse(SDL_MOUSEBUTTONDOWN, {100, 100});
  Mouse(SDL_MOUSEBUTTONUP, {100, 100});
  Steps();
  EXPECT_EQ(clicks, 1);
  // Down on one, up on the other within the frame: the press belongs where it went down.
  Mouse(SDL_MOUSEBUTTONDOWN, {100, 100});
  // (100, 500) is inside Other, which covers y 400 to 600, yet neither button may click.
  Mouse(SDL_MOUSEBUTTONUP, {100, 500});
  Steps();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(others, 0);
}

TEST_F(EventSystemTest, ClickOnlyHandlersTakeThePressToo) {
  ClickOnly& handler = Panel(canvas.GetGameObject(), "Panel", {0, 0, 200, 200})
                           .GetGameObject()
                           .AddComponent<ClickOnly>();
  Tap({100, 100});
  EXPECT_EQ(handler.clicks, 1);
}

TEST_F(EventSystemTest, SwitchedOffAndNonInteractableTargetsGetNothing) {
  Image& image = Panel(canvas.GetGameObject(), "Button", {0, 0, 200, 200});
  Button& button = image.GetGameObject().AddComponent<Button>();
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  button.SetEnabled(false);
  Tap({100, 100});
  EXPECT_EQ(clicks, 0);
  button.SetEnabled(true);
  // The group sits on the canvas, not on the button, so the button has to take its interactable
  // state from its ancestors. Turning the group back on at the end shows that the earlier silence
  // came from the switches and not from a missed tap.
  CanvasGroup& group = canvas.GetGameObject().AddComponent<CanvasGroup>();
  group.interactable = false;
  Tap({100, 100});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button.IsInteractable());
  group.interactable = true;
  Tap({100, 100});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TheWheelGoesToTheScrollHandlerUnderTheMouse) {
  Image& panel = Panel(canvas.GetGameObject(), "Panel", {0, 0, 500, 500});
  panel.GetGameObject().AddComponent<Recorder>(journal);
  Wheel(2, {100, 100});
  // The panel ends at 500, so this turn has no handler and must leave no entry.
  Wheel(-1, {800, 800});  // over nothing
  EXPECT_EQ(journal, (std::vector<std::string>{"Panel scroll 2"}));
}

TEST_F(EventSystemTest, ObjectsDestroyedMidPressAreLeftAlone) {
  Image& panel = Panel(canvas.GetGameObject(), "Panel", {0, 0, 500, 500});
  panel.GetGameObject().AddComponent<Recorder>(journal);
  Press({100, 100});
  // The frames after this let the destruction happen while the pointer is still down. The move and
  // the release that follow must not reach the gone recorder, so "down" stays the only entry.
  world.Destroy(&panel.GetGameObject());
  Steps();
  MoveTo({200, 200});
  Release({200, 200});
  EXPECT_EQ(journal, (std::vector<std::string>{"Panel down"}));
}

}  // namespace
}  // namespace Engine

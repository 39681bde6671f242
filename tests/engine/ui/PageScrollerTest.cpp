/*
 * Swipes and steps through a three-page scroller and checks which page is selected, where the
 * pages come to rest and which callbacks fire. The fixture logs both callbacks as strings in one
 * list, so tests can check their order as well as their arguments. A drag or an animated turn
 * needs frames to settle, so tests run Steps(60), one second, before looking at final positions.
 */
#include "engine/ui/PageScroller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

namespace Engine {
namespace {

using Testing::UiTest;

// Three full-screen pages, each with a background that takes taps.
class PageScrollerTest : public UiTest {
 protected:
  // The content and pages start at 10 x 10 on purpose: the scroller has to size them to the view.
  // The callbacks are connected before the first Steps, and tests that compare the whole log rely
  // on setup firing neither.
  PageScrollerTest() {
    Canvas& canvas = MakeCanvas("Canvas");
    GameObject& o = Box(canvas.GetGameObject(), "Pager", {0, 0, 1080, 1920}).GetGameObject();
    pager = &o.AddComponent<PageScroller>();
    GameObject& content = Box(o, "Content", {0, 0, 10, 10}).GetGameObject();
    for (int i = 0; i < 3; ++i)
      pages.push_back(&Panel(content, "Page" + std::to_string(i), {0, 0, 10, 10}));
    pager->onSelectionPageChanged.Add(
        [this](int p) { log.push_back("changed " + std::to_string(p)); });
    pager->onSelectionChangeEnd.Add([this](int p) { log.push_back("ended " + std::to_string(p)); });
    Steps();
  }
  // Left edge on the screen in pixels: 0 when page i fills the view.
  float PageLeft(int i) const { return pages[i]->GetRectTransform().ScreenRect().x; }

  PageScroller* pager = nullptr;
  std::vector<Image*> pages;
  std::vector<std::string> log;
};

TEST_F(PageScrollerTest, PagesFillTheViewSideBySide) {
  EXPECT_EQ(pager->PageCount(), 3);
  EXPECT_EQ(pager->CurrentPage(), 0);
  for (int i = 0; i < 3; ++i) {
    const RectF r = pages[i]->GetRectTransform().ScreenRect();
    EXPECT_NEAR(r.x, 1080.f * i, 0.01);
    EXPECT_NEAR(r.w, 1080, 0.01);
    EXPECT_NEAR(r.h, 1920, 0.01);
  }
}

TEST_F(PageScrollerTest, ALongSlowDragSnapsToTheNearestPage) {
  // 600 px is more than half of the 1080 px page, so the nearest page is the next one.
  Drag({900, 1000}, {300, 1000}, 60);  // over half a page, slower than a swipe
  EXPECT_EQ(pager->CurrentPage(), 1);
  Steps(60);
  EXPECT_NEAR(PageLeft(1), 0, 0.01);
  EXPECT_EQ(log, (std::vector<std::string>{"changed 1", "ended 1"}));
}

TEST_F(PageScrollerTest, AShortSlowDragSnapsBack) {
  Drag({600, 1000}, {400, 1000}, 30);  // 200 px over half a second
  Steps(60);
  EXPECT_EQ(pager->CurrentPage(), 0);
  EXPECT_NEAR(PageLeft(0), 0, 0.01);
  // Settling reports an end even when the page did not change, but no change is reported.
  EXPECT_EQ(log, (std::vector<std::string>{"ended 0"}));
}

TEST_F(PageScrollerTest, AQuickSwipeTurnsOnePageEitherWay) {
  // The same 200 px as the slow drag that snaps back, but at about 4000 px/s instead of 400, so
  // speed decides here, not distance.
  Drag({600, 1000}, {400, 1000}, 3);  // 200 px in 3 frames
  Steps(60);
  EXPECT_EQ(pager->CurrentPage(), 1);
  Drag({400, 1000}, {600, 1000}, 3);
  Steps(60);
  EXPECT_EQ(pager->CurrentPage(), 0);
  // Past the first page there is nowhere to go: it snaps back.
  Drag({400, 1000}, {600, 1000}, 3);
  Steps(60);
  EXPECT_EQ(pager->CurrentPage(), 0);
  EXPECT_NEAR(PageLeft(0), 0, 0.01);
}

TEST_F(PageScrollerTest, GoToPageAnimatesOrJumps) {
  pager->NextPage();
  EXPECT_EQ(pager->CurrentPage(), 1);  // selected at once...
  EXPECT_EQ(log, (std::vector<std::string>{"changed 1"}));
  Steps(60);
  EXPECT_EQ(log, (std::vector<std::string>{"changed 1", "ended 1"}));  // ...ended once settled
  EXPECT_NEAR(PageLeft(1), 0, 0.01);
  log.clear();
  pager->GoToPage(2, false);
  // Without animation both callbacks fire inside the call, before any frame runs.
  EXPECT_EQ(log, (std::vector<std::string>{"changed 2", "ended 2"}));
  EXPECT_NEAR(PageLeft(2), 0, 0.01);
  log.clear();
  pager->NextPage();  // already the last
  // Out of range is clamped to the last page. Nothing changes, so these two calls together log a
  // single end and no change.
  pager->GoToPage(99, false);
  EXPECT_EQ(pager->CurrentPage(), 2);
  EXPECT_EQ(log, (std::vector<std::string>{"ended 2"}));
  pager->GoToScreen(0);
  Steps(60);
  EXPECT_EQ(pager->CurrentPage(), 0);
}

TEST_F(PageScrollerTest, SwipingOverAButtonTurnsThePageWithoutAClick) {
  Button& button = Panel(pages[0]->GetGameObject(), "Button", {300, 900, 400, 200})
                       .GetGameObject()
                       .AddComponent<Button>();
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  // The press starts on the button, which spans x 300 to 700 and y 900 to 1100.
  Drag({600, 1000}, {200, 1000}, 3);
  Steps(60);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(pager->CurrentPage(), 1);
}

TEST_F(PageScrollerTest, AVerticalListInsideAPagePassesSidewaysSwipesOn) {
  GameObject& listObject =
      Panel(pages[0]->GetGameObject(), "List", {0, 0, 1080, 1920}).GetGameObject();
  ScrollRect& list = listObject.AddComponent<ScrollRect>();
  // The list covers the whole page, so both drags start on it. With horizontal scrolling off, it
  // takes the upward drag and leaves the sideways one to the pager.
  list.horizontal = false;
  RectTransform& content = Box(listObject, "Items", {0, 0, 1080, 5000});
  list.content = &content;
  Steps();
  Drag({600, 1000}, {600, 700}, 3);  // up: the list scrolls
  EXPECT_GT(content.anchoredPosition.y, 100);
  EXPECT_EQ(pager->CurrentPage(), 0);
  Drag({600, 1000}, {200, 1000}, 3);  // sideways: the pages turn
  Steps(60);
  EXPECT_EQ(pager->CurrentPage(), 1);
}

}  // namespace
}  // namespace Engine

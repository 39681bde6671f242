// The tutorial pop-up on a live screen stack: the button's label and action, swipe paging, and
// which page's clip plays.
#include <gtest/gtest.h>

#include <memory>

#include "PopupFixture.h"
#include "analytics/FirebaseManager.h"
#include "engine/animation/FrameClipPlayer.h"
#include "engine/core/Scene.h"
#include "engine/ui/PageScroller.h"
#include "menus/HomeSettingControl.h"
#include "menus/LoadingController.h"
#include "menus/PageVideoTutorial.h"
#include "menus/TutorialPopupController.h"
#include "menus/TutorialPopupScene.h"

namespace {

using Ovix::View::Manager;
using Names = std::vector<std::string>;

class TutorialTest : public Testing::PopupTest {
 protected:
  // Registers the real tutorial scene with one extra step after the build: each clip player in it
  // gets the same test clip. Ten frames at 10 fps make a loop of one second, so play positions are
  // easy to reason about.
  TutorialTest() {
    // The packaged clips stand in as ten blank frames at 10 fps: what matters is which plays.
    world->RegisterScene(TUTORIALPOPUP_SCENE_NAME, [](Engine::Scene& scene) {
      BuildTutorialPopupScene(scene);
      auto clip = std::make_shared<Engine::FrameClip>();
      clip->fps = 10;
      clip->loop = true;
      for (int i = 0; i < 10; ++i) clip->frames.push_back(std::make_shared<Engine::Sprite>());
      for (const auto& root : scene.Roots())
        for (auto* player : root->GetComponentsInChildren<Engine::FrameClipPlayer>())
          player->SetClip(clip);
    });
  }
  // To be called only while the tutorial is the top screen. It asks the manager afresh each time,
  // so nothing stale is kept between raises.
  TutorialPopupController& Tutorial() {
    auto* tutorial = dynamic_cast<TutorialPopupController*>(Manager::TopController());
    EXPECT_NE(tutorial, nullptr);
    return *tutorial;
  }
  // Searches below the scroller for the page components. Tests index the result from 0, and
  // childID is checked to follow the same order.
  std::vector<PageVideoTutorial*> Pages() {
    return Tutorial().scrollSnap->GetGameObject().GetComponentsInChildren<PageVideoTutorial>();
  }
  Names Playing() {
    Names names;
    for (PageVideoTutorial* page : Pages())
      if (page->videoPlayer->IsPlaying()) names.push_back(page->GetGameObject().Name());
    return names;
  }
  // Drags sideways from the middle of the page area, so the gesture starts on the pages at any
  // layout size. A negative dx goes to the next page and a positive one goes back; the steps
  // afterwards let the scroller settle on a page.
  void Swipe(float dx) {
    const auto* pages = Element("Pages");
    ASSERT_NE(pages, nullptr);
    const float x = pages->rect.x + pages->rect.w / 2, y = pages->rect.y + pages->rect.h / 2;
    DragAt(x, y, dx);
    Steps(40);
  }
};

TEST_F(TutorialTest, NextPagesThroughAndDoneOnTheLastPageCloses) {
  Raise(TUTORIALPOPUP_SCENE_NAME);
  TutorialPopupController& tutorial = Tutorial();
  EXPECT_EQ(tutorial.pageCount, 3);
  ASSERT_EQ(Pages().size(), 3u);
  // What each page should show before its tap. The third tap, on "Done", closes the pop-up, so the
  // tutorial reference must not be used after the loop.
  const struct {
    int page;
    const char* label;
  } steps[] = {{0, "Next"}, {1, "Next"}, {2, "Done"}};
  for (const auto& step : steps) {
    EXPECT_EQ(tutorial.scrollSnap->CurrentPage(), step.page);
    EXPECT_EQ(tutorial.ButtonText(), step.label) << "page " << step.page;
    EXPECT_EQ(tutorial.IsLastPage(), step.page == 2);
    Tap("NextButton");
    Steps(30);
  }
  EXPECT_EQ(Stack(), Names{"Base"}) << "Done closed it";
}

TEST_F(TutorialTest, OnlyTheShownPageKeepsPlayingAfterThePreload) {
  Raise(TUTORIALPOPUP_SCENE_NAME);
  Steps(6);  // the preload's half second has passed
  EXPECT_EQ(Playing(), Names{"Page1"}) << "every page was started briefly; only page 1 plays on";
  for (PageVideoTutorial* page : Pages()) EXPECT_FALSE(page->isLoading);
  // The ids are counted from 0 while the page objects' names start at 1, so "Page1" has id 0.
  EXPECT_EQ(Pages()[0]->childID, 0);
  EXPECT_EQ(Pages()[2]->childID, 2);
}

TEST_F(TutorialTest, SwipingPagesAndBackRestartsThePageClip) {
  Raise(TUTORIALPOPUP_SCENE_NAME);
  TutorialPopupController& tutorial = Tutorial();
  Steps(15);
  // Makes sure the first page has moved past its opening frame before it is swiped away; without
  // that, a later restart could not be told from a clip that never ran.
  EXPECT_GT(Pages()[0]->videoPlayer->CurrentFrame(), 0);

  Swipe(-300);
  EXPECT_EQ(tutorial.scrollSnap->CurrentPage(), 1);
  EXPECT_EQ(tutorial.ButtonText(), "Next");
  // Exactly one side of the swipe may be showing: the page arrived at is marked and the page left
  // is cleared.
  EXPECT_TRUE(Pages()[1]->isShowing);
  EXPECT_FALSE(Pages()[0]->isShowing);

  Swipe(-300);
  EXPECT_EQ(tutorial.scrollSnap->CurrentPage(), 2);
  EXPECT_EQ(tutorial.ButtonText(), "Done");

  // Two swipes, as each moves by one page: from 2 to 1, then to 0.
  Swipe(300);
  Swipe(300);
  EXPECT_EQ(tutorial.scrollSnap->CurrentPage(), 0);
  EXPECT_TRUE(Pages()[0]->isShowing);
  EXPECT_TRUE(Pages()[0]->videoPlayer->IsPlaying());
  EXPECT_LT(Pages()[0]->videoPlayer->Time(), 1.0) << "started again from the beginning";
  EXPECT_EQ(tutorial.ButtonText(), "Next");
}

TEST_F(TutorialTest, TheSettingsButtonOpensTheTutorialBehindTheLoadingIndicator) {
  Engine::GameObject& button = world->CreateObject("TutorialButton");
  auto& control = button.AddComponent<HomeSettingControl>();
  // The loading screen's name has to be known to the manager before the button is pressed, as the
  // pop-up is opened behind that screen.
  Manager::SetLoadingSceneName(LOADING_SCENE_NAME);
  Steps(2);
  control.OnTutorialButton();
  EXPECT_TRUE(Manager::IsActiveShield()) << "the indicator takes taps until the pop-up is added";
  Steps(40);
  EXPECT_EQ(Stack(), (Names{TUTORIALPOPUP_SCENE_NAME, "Base"}));
  // The indicator must be gone once the pop-up is on the stack, or it would go on taking the taps
  // meant for it.
  EXPECT_EQ(Element("LoadingPanel"), nullptr);
  PressBack();
  Steps(30);
  EXPECT_EQ(Stack(), Names{"Base"}) << "the back key closes it";
}

}  // namespace

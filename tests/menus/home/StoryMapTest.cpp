/*
 * Checks the story map of the home screen: which tiles are open, what a tap on a tile does, and
 * where the map is scrolled to. The stars won in story 1 are added up when the screen opens and
 * compared with each stage's requirement, and the result is written to both the tile and the save.
 * Progress is therefore set up before OpenHome, and a later change shows after the next OpenHome.
 * The scroll tests measure a tile's distance from the middle of the window, or the normalized
 * position, where 1 is the top and 0 the bottom.
 */
#include <cmath>

#include "HomeFixture.h"
#include "engine/ui/RectTransform.h"

namespace HomeTesting {
namespace {

using ContentTesting::StageRow;

// Story 1: requirements 0, 0, 9, 20; story 2: two days.
std::vector<StageRow> SmallStory() {
  // In each row the first number is the id, the two after the name are story and order, and the
  // last is the star requirement. Ids run on across stories, so the first day has id 5.
  return {{1, "main_001", 1, 1, 90, 0}, {2, "main_002", 1, 2, 90, 0},
          {3, "main_003", 1, 3, 90, 9}, {4, "main_004", 1, 4, 90, 20},
          {5, "daily_001", 2, 1, 90, 0}, {6, "daily_002", 2, 2, 90, 0}};
}

TEST_F(HomeTest, ANewPlayerSeesOnlyTheStagesThatNeedNoStars) {
  // Replaces the twelve-stage catalogue from SetUp, and has to come before the run starts and the
  // home screen is built from it.
  Catalogue(SmallStory());
  OpenHome();
  EXPECT_EQ(Map().StoryTotalStar(), 0);
  EXPECT_EQ(Map().starCounterText->GetText(), "0");
  ASSERT_EQ(Map().Stages().size(), 4u);
  const bool open[] = {true, true, false, false};
  for (int order = 1; order <= 4; ++order) EXPECT_EQ(Tile(order).isUnlocked, open[order - 1]) << order;
  EXPECT_EQ(Tile(1).textStageNumber->GetText(), "Level 1");
  EXPECT_EQ(Tile(4).textStageNumber->GetText(), "Level 4");
}

TEST_F(HomeTest, TheStoryStarsAloneDecideWhichTilesAreOpen) {
  Catalogue(SmallStory());
  StartRun();
  Won(1, 1, 3);
  Won(1, 2, 3);
  // Unlocked earlier by a win, but 6 stars do not reach its 9.
  User::GetStageSave(*GameDatabase::Service()->GetStageData(1, 3)).isUnlocked = true;
  // Daily stars count for nothing on the map.
  Won(2, 1, 3);
  // Story 1 has 3 + 3 = 6 stars. Stage 3 needs 9, so opening the screen locks it again, although
  // its save said unlocked and the daily stars would have made up the difference.
  OpenHome();
  EXPECT_EQ(Map().StoryTotalStar(), 6);
  EXPECT_FALSE(Tile(3).isUnlocked);
  EXPECT_FALSE(User::GetStageSave(*Tile(3).stageData).isUnlocked) << "the save follows the tile";
  EXPECT_EQ(Tile(3).starRequireText->GetText(), "9 <sprite name=\"star\"> to unlock");
  EXPECT_TRUE(Tile(3).lockMark->ActiveSelf());
  EXPECT_FALSE(Tile(3).starRow->ActiveSelf());

  Won(1, 2, 3);
  Won(1, 1, 3);
  StageDataPtr third = GameDatabase::Service()->GetStageData(1, 3);
  // The stars are set without Won, which would also set isUnlocked. The save is still locked from
  // the last opening, so it is the total of 3 + 3 + 3 = 9 that opens the tile.
  User::GetStageSave(*third).starAcquired = 3;  // 9 stars now: exactly the requirement
  OpenHome();
  EXPECT_EQ(Map().starCounterText->GetText(), "9");
  EXPECT_TRUE(Tile(3).isUnlocked);
  EXPECT_FALSE(Tile(3).lockMark->ActiveSelf());
  EXPECT_FALSE(Tile(4).isUnlocked);
  EXPECT_EQ(Tile(4).starRequireText->GetText(), "20 <sprite name=\"star\"> to unlock");
}

// Three stages with 3 stars each give 9, and stage 4 needs 20, so the box asks for 11 more.
TEST_F(HomeTest, ALockedTileSaysHowManyMoreStarsItNeeds) {
  Catalogue(SmallStory());
  StartRun();
  Won(1, 1, 3);
  Won(1, 2, 3);
  User::GetStageSave(*GameDatabase::Service()->GetStageData(1, 3)).starAcquired = 3;
  OpenHome();
  Events();
  Tile(4).OnClick();
  Settle();
  EXPECT_EQ(TopPopupText(), "You need 11 more star(s) to unlock this.");
  EXPECT_EQ(TopPopup()->m_PopupData->type, PopupType::OK);
  EXPECT_EQ(GameScreenProbe::loadedWith, nullptr);
  const auto events = Events();
  // A locked tile logs its click once, with the catalogue id, and no stage is loaded. An open tile
  // logs a second event under another key.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "StageSelect_Stage_Click");
  EXPECT_EQ(events[0].params["stage_id"], "4");
}

TEST_F(HomeTest, AnOpenTileStartsItsStageAndLogsTheClickTwice) {
  Catalogue(SmallStory());
  OpenHome();
  Events();
  Tile(2).OnClick();
  Settle();
  ASSERT_NE(GameScreenProbe::loadedWith, nullptr);
  EXPECT_EQ(GameScreenProbe::loadedWith->id, 2);
  std::vector<std::string> ids;
  // Starting a stage may log other events as well, so just the clicks are kept, in the order they
  // were sent.
  for (const auto& e : Events())
    if (e.name == "StageSelect_Stage_Click") ids.push_back(e.params["stage_id"]);
  EXPECT_EQ(ids, (std::vector<std::string>{"1_2", "2"}));  // log key, then catalogue id
}

TEST_F(HomeTest, TilesShowTheirFrameAndLitStars) {
  Catalogue(SmallStory());
  StartRun();
  Won(1, 1, 2);
  OpenHome();
  // Counts the lit stars wherever they are. The checks on stars[0] and stars[1] then make sure
  // that they fill from the first one.
  const auto lit = [](const StageSelectItem& tile) {
    int count = 0;
    for (const auto& star : tile.stars) count += star->ActiveSelf() ? 1 : 0;
    return count;
  };
  EXPECT_TRUE(Tile(1).isCompleted);
  EXPECT_EQ(Tile(1).frameImage->sprite, Tile(1).completedFrameSprite);
  EXPECT_EQ(lit(Tile(1)), 2);
  EXPECT_TRUE(Tile(1).stars[0]->ActiveSelf());
  EXPECT_TRUE(Tile(1).stars[1]->ActiveSelf());
  EXPECT_FALSE(Tile(2).isCompleted);
  EXPECT_EQ(Tile(2).frameImage->sprite, Tile(2).unlockedFrameSprite);
  EXPECT_EQ(lit(Tile(2)), 0);
}

// How far tile `order`'s centre is from the middle of the map's window, in screen pixels.
float OffCentre(HomeController& home, StageSelectItem& tile) {
  const auto* rect = tile.GetGameObject().GetComponent<Engine::RectTransform>();
  const Engine::RectF t = rect->ScreenRect();
  const Engine::RectF v = home.storyScrollView->viewport->ScreenRect();
  // Just the vertical distance counts, as the map scrolls up and down. It is absolute, so a tile
  // above the middle and one below it are judged alike.
  return std::fabs((t.y + t.h / 2) - (v.y + v.h / 2));
}

// Passing the stage just left as data picks the tab and, for a story stage, the tile to scroll to.
// A daily stage opens the second tab and must leave the map at its top.
TEST_F(HomeTest, ComingBackFromAStageOpensItsTabAndCentresItsTile) {
  struct Case {
    const char* name;
    int story, order;  // 0: loaded without data
    int tab;
    const char* showEvent;  // null: none besides Home_Show
  } cases[] = {
      {"from the boot screen", 0, 0, 0, nullptr},
      {"from stage 7", 1, 7, 0, "StageSelect_Show"},
      {"from the last stage", 1, kMainStages, 0, "StageSelect_Show"},
      {"from a daily stage", 2, 3, 1, "DailySelect_Show"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.story)
      OpenHomeAfter(c.story, c.order);
    else
      OpenHome();
    EXPECT_EQ(home->switchTabMenu->ActiveTab(), c.tab);
    std::vector<std::string> expected{"Home_Show", "screen_view"};
    if (c.showEvent) expected.push_back(c.showEvent);
    // Taking the names empties the list, so each case sees the events of its own opening.
    std::vector<std::string> names = EventNames();
    std::erase_if(names, [](const std::string& n) { return n == "StageSelect_Stage_Click"; });
    EXPECT_EQ(names, expected);
    const float top = 1.0f;
    if (c.story == 1) {
      // The last tile can't reach the middle because the map ends there, so it gets a wide limit
      // and the check that matters is the one for position 0, the very bottom.
      EXPECT_LT(OffCentre(*home, Tile(c.order)), c.order == kMainStages ? 2000.0f : 4.0f);
      EXPECT_LT(home->storyScrollView->VerticalNormalizedPosition(), top);
      if (c.order == kMainStages) {
        EXPECT_NEAR(home->storyScrollView->VerticalNormalizedPosition(), 0, 1e-3);
      }
    } else {
      // In these cases the map should not have moved. The story tab is shown first, since after a
      // daily stage it is not the active one.
      home->switchTabMenu->ActivateTab(HomeController::kStoryTab);
      Steps(2);
      EXPECT_NEAR(home->storyScrollView->VerticalNormalizedPosition(), top, 1e-3) << "no scroll";
    }
  }
  // Loading without data or from a daily stage must not ask for a scroll at all, so no case may
  // leave this error.
  EXPECT_FALSE(log.Contains(Engine::LogLevel::Error,
                            "ScrollToStage(int) targetStageID is out of range"));
}

TEST_F(HomeTest, TheTileIsCentredOnlyAfterTheLayoutHadAFrame) {
  StartRun();
  Ovix::View::Manager::Load(HOME_SCENE_NAME,
                            HomeController::SceneData(GameDatabase::Service()->GetStageData(1, 7)));
  // Frame by frame until the screen's first frame has run: the scroll is asked for, not done.
  for (int i = 0; i < 600 && !HomeController::Instance(); ++i) Steps(1);
  // OpenHome would step on until the screen has settled and miss the moment. Here the steps stop
  // as soon as the screen exists, with the map still at the top, and one more frame has to bring
  // tile 7 to the middle.
  home = HomeController::Instance();
  ASSERT_NE(home, nullptr);
  EXPECT_NEAR(home->storyScrollView->VerticalNormalizedPosition(), 1, 1e-3);
  Steps(1);
  EXPECT_LT(OffCentre(*home, Tile(7)), 4.0f);
}

TEST_F(HomeTest, AScrollTargetOutsideTheMapIsReportedAndIgnored) {
  OpenHome();
  // The two nearest values outside the valid range: stages run from 1 to 12, so 0 and 13 are
  // tried.
  for (int target : {0, kMainStages + 1}) {
    Map().ScrollToStage(target);
    Steps(2);
    EXPECT_NEAR(home->storyScrollView->VerticalNormalizedPosition(), 1, 1e-3);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "ScrollToStage(int) targetStageID is out of range"))
        << target;
    // Cleared so that the second target has to report its own error and can't pass on the line
    // left by the first.
    log.Clear();
  }
}

// 0.4 is neither end of the map, so a reset to the top or a scroll to the tapped tile would show.
TEST_F(HomeTest, TheMapKeepsItsPlaceUnderAPopupAndAfterIt) {
  OpenHome();
  home->storyScrollView->SetVerticalNormalizedPosition(0.4f);
  Tile(kMainStages).OnClick();  // locked: a message box opens over the map
  Settle();
  ASSERT_NE(TopPopup(), nullptr);
  EXPECT_NEAR(home->storyScrollView->VerticalNormalizedPosition(), 0.4f, 1e-3);
  Ovix::View::Manager::Close();
  Settle();
  // The screen on top must be the same object as before. A home screen loaded anew would have lost
  // its place.
  EXPECT_EQ(Ovix::View::Manager::TopController(), home);
  EXPECT_NEAR(home->storyScrollView->VerticalNormalizedPosition(), 0.4f, 1e-3);
}

}  // namespace
}  // namespace HomeTesting

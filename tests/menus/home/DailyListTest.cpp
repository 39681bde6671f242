/*
 * Plays the daily tab of the home screen over several calendar days and checks which days are
 * open, missed or still to come. Two saved values drive it: the number of days opened so far and
 * the moment the next one is due. Showing the tab builds the list and may add a day, so the tests
 * set the clock first, then open the home screen, then show the tab. Tests that need a given past
 * call StartRun and write the progress directly before opening the screen. The badge and the star
 * counter are also checked before the list exists, as both must work from the saved progress
 * alone.
 */
#include "HomeFixture.h"

namespace HomeTesting {
namespace {

using Mode = DailyStageSelectItem::LockMode;

// The modes of the first `count` days, as the bridge names them.
std::vector<std::string> Modes(const DailtStageSelectControl& days, int count) {
  // at() throws when fewer than `count` tiles were built, which fails the test instead of reading
  // past the end.
  std::vector<std::string> modes;
  for (int i = 0; i < count; ++i)
    modes.push_back(LockModeName(days.createdStageSelectItems.at(i)->GetLockMode()));
  return modes;
}

// SetUp puts the clock at 15:20 on 17 December 2026, so the next day is due at the midnight that
// follows. With one day opened, day 3 is 3 - 1 = 2 days away, the number the message box gives.
TEST_F(HomeTest, ANewPlayerHasDayOneOpenAndTheRestToCome) {
  OpenHome();
  EXPECT_FALSE(Days().IsBuilt()) << "the list waits until its tab is shown";
  ShowDailyTab();
  ASSERT_TRUE(Days().IsBuilt());
  EXPECT_EQ(User::Data().daysOpened, 1);
  EXPECT_EQ(User::Data().timeUntilNextDailyStage->ToText(), "12/18/2026 00:00:00");
  EXPECT_EQ(Modes(Days(), 3), (std::vector<std::string>{"unlocked", "future", "future"}));
  EXPECT_EQ(Day(1).textStageNumber->GetText(), "Day 1");
  EXPECT_FALSE(Days().notificationBadge->IsShown());
  // Taking the events empties the client's list, so the click's event is not mixed with those from
  // opening the screen.
  Events();
  Day(3).OnClick();
  Settle();
  EXPECT_EQ(TopPopupText(), "This challenge will be unlocked after 2 day(s)");
  const auto events = Events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().name, "DailySelect_Stage_Click");
  // Daily stages are numbered on from the main ones in this catalogue: day 3 has id 12 + 3 = 15.
  EXPECT_EQ(events.back().params["stage_id"], std::to_string(kMainStages + 3));
}

// No midnight follows this day within four-digit years, so the due time stops at its last second.
// That value must also survive being saved and read again, or the whole progress would be lost
// with it.
TEST_F(HomeTest, OpeningTheListOnTheCalendarsLastDayKeepsTheProgressReadable) {
  SetNow("9999-12-31T09:00");
  StartRun();
  Won(1, 1, 3);
  Won(1, 2, 2);
  User::Save();
  OpenHome();
  ShowDailyTab();
  EXPECT_EQ(User::Data().timeUntilNextDailyStage->ToText(), "12/31/9999 23:59:59");
  OpenSettings();
  // Cleared before the second run, so the search for "damaged" sees just the lines written while
  // the progress is read back.
  log.Clear();
  StartRun();
  EXPECT_TRUE(User::GetStageSave(1, 1, 1).isCompleted);
  EXPECT_EQ(User::GetStageSave(1, 2, 2).starAcquired, 2);
  EXPECT_EQ(User::Data().timeUntilNextDailyStage->ToText(), "12/31/9999 23:59:59");
  for (const Engine::LogLine& line : log.Lines())
    EXPECT_EQ(line.text.find("damaged"), std::string::npos) << line.text;
}

// The rows build on each other, as the progress carries over from one opening to the next. The
// opening on the 25th adds day 3 and makes the next one due on the 26th at 00:00. The 24th is
// before that and changes nothing, while the 26th at 00:00 is exactly on time and adds day 4.
TEST_F(HomeTest, ADayIsAddedPerOpeningOfTheListAfterMidnightAtMost) {
  struct Opening {
    const char* at;
    int daysOpened;
    std::vector<std::string> modes;  // days 1..3
    bool badge;
  };
  // Day 1 is won on the first day; day 2 is never played.
  const Opening openings[] = {
      {"2026-12-17T15:20", 1, {"unlocked", "future", "future"}, false},
      {"2026-12-17T23:59:59", 1, {"unlocked", "future", "future"}, false},  // same day again
      {"2026-12-18T00:00", 2, {"unlocked", "unlocked", "future"}, false},   // just past midnight
      {"2026-12-18T18:00", 2, {"unlocked", "unlocked", "future"}, false},
      {"2026-12-25T09:00", 3, {"unlocked", "missed", "unlocked"}, true},  // a week away: one day
      {"2026-12-24T09:00", 3, {"unlocked", "missed", "unlocked"}, true},  // clock set back
      {"2026-12-26T00:00", 4, {"unlocked", "missed", "missed"}, true},
  };
  bool first = true;
  for (const Opening& o : openings) {
    SCOPED_TRACE(o.at);
    SetNow(o.at);
    OpenHome();
    ShowDailyTab();
    EXPECT_EQ(User::Data().daysOpened, o.daysOpened);
    EXPECT_EQ(Modes(Days(), 3), o.modes);
    EXPECT_EQ(Days().notificationBadge->IsShown(), o.badge);
    if (first) {
      // Day 1 is won after the first opening, so it stays "unlocked" in later rows. Day 2 has no
      // win and turns to "missed" as soon as day 3 is added.
      Won(2, 1, 3);
      User::Save();
      first = false;
    }
  }
  EXPECT_TRUE(Day(1).isCompleted);
}

TEST_F(HomeTest, TheBadgeShowsMissedDaysBeforeTheListIsOpened) {
  StartRun();
  // With three days opened, day 3 is the current one and does not count as missed.
  User::Data().daysOpened = 3;  // days 1 and 2 went by unplayed
  OpenHome();
  EXPECT_FALSE(Days().IsBuilt());
  EXPECT_TRUE(Days().notificationBadge->IsShown());
  User::GetStageSave(*GameDatabase::Service()->GetStageData(2, 1)).isUnlocked = true;
  User::GetStageSave(*GameDatabase::Service()->GetStageData(2, 2)).isUnlocked = true;
  // The badge is worked out when the screen opens, so the home screen is loaded again after the
  // saves were changed by hand.
  OpenHome();
  EXPECT_FALSE(Days().notificationBadge->IsShown());
}

TEST_F(HomeTest, AMissedDayOpensWithAWatchedVideoAndStartsAtOnce) {
  StartRun();
  User::Data().daysOpened = 3;
  User::Data().timeUntilNextDailyStage = LocalDateTime{2026, 12, 18, 0, 0, 0};
  // The next day is due at midnight and it is 16:00, so showing the tab leaves daysOpened at 3 and
  // the modes below hold.
  SetNow("2026-12-17T16:00");  // no new day
  OpenHome();
  ShowDailyTab();
  ASSERT_EQ(Modes(Days(), 3), (std::vector<std::string>{"missed", "missed", "unlocked"}));
  EXPECT_TRUE(Day(2).missedMark->ActiveSelf());
  EXPECT_FALSE(Day(2).lockMark->ActiveSelf());
  Day(2).OnClick();
  Settle();
  EXPECT_EQ(TopPopupText(), "You've missed this challenge. Watch a video to unlock it?");
  EXPECT_EQ(TopPopup()->m_PopupData->type, PopupType::YES_NO);
  Ovix::View::Manager::Close();
  Settle();

  // A video that was not watched to the end changes nothing.
  Day(2).OnRewardFinished(false);
  EXPECT_EQ(Day(2).GetLockMode(), Mode::LockMissedDate);
  EXPECT_EQ(GameScreenProbe::loadedWith, nullptr);

  // Called directly in place of a video's end. True has to unlock the day, save it and load the
  // game screen with that day's stage, with no further tap.
  Day(1).OnRewardFinished(true);
  Settle();
  ASSERT_NE(GameScreenProbe::loadedWith, nullptr);
  EXPECT_EQ(GameScreenProbe::loadedWith->order_in_story, 1);
  EXPECT_EQ(GameScreenProbe::loadedWith->story_id, 2);
  // Saved at once: a new run reads the day as unlocked.
  User::Unload();
  StageDataPtr day1 = GameDatabase::Service()->GetStageData(2, 1);
  EXPECT_TRUE(User::GetStageSave(*day1).isUnlocked);
}

TEST_F(HomeTest, TheBadgeGoesWhenTheLastMissedDayIsUnlocked) {
  StartRun();
  User::Data().daysOpened = 3;
  User::Data().timeUntilNextDailyStage = LocalDateTime{2026, 12, 18, 0, 0, 0};
  SetNow("2026-12-17T16:00");
  OpenHome();
  ShowDailyTab();
  ASSERT_TRUE(Days().notificationBadge->IsShown());
  // Unlock without starting: what the ad unlock does before it starts the stage.
  for (int day : {1, 2}) {
    User::GetStageSave(*Day(day).stageData).isUnlocked = true;
    // The mode and the save are set before the event is raised, so a listener that looks for
    // missed days finds the new state. Day 2 is still missed after the first pass and the badge
    // stays; after the second none is left.
    Day(day).lockMode = Mode::Unlocked;
    Day(day).onLockModeChanged.Invoke(Mode::Unlocked);
    EXPECT_EQ(Days().notificationBadge->IsShown(), day == 1) << day;
  }
}

// Story 1 has 3 + 2 = 5 stars and story 2 has 1 + 3 = 4. A counter that mixed the stories would
// show 9.
TEST_F(HomeTest, EachTabCountsOnlyItsOwnStoryStars) {
  StartRun();
  Won(1, 1, 3);
  Won(1, 2, 2);
  Won(2, 1, 1);
  Won(2, 4, 3);
  OpenHome();
  EXPECT_EQ(Map().starCounterText->GetText(), "5");
  EXPECT_EQ(Days().starCounterText->GetText(), "4") << "shown before the list is built";
  ShowDailyTab();
  EXPECT_EQ(Days().DailyTotalStar(), 4);
  EXPECT_EQ(Days().starCounterText->GetText(), "4");
  EXPECT_EQ(Map().StoryTotalStar(), 5);
}

}  // namespace
}  // namespace HomeTesting

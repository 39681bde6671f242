// A full disk while the player's progress is saved: the player is told plainly why, the state
// stays in memory and is saved again once there is room, and a later start has all of it.
#include <gtest/gtest.h>

#include <string>

#include "RoundScenario.h"

namespace Testing {
namespace {

constexpr const char* kProblem = "the device's storage is full";

class SaveFailureScenario : public RoundScenario {
 protected:
  SaveFailureScenario() : RoundScenario("1080x1920", "0.0166666667", "1", {"--dev"}) {}

  void DiskFull(bool full) { Ok(game.Send({{"cmd", "storage"}, {"full", full}})); }
  json Saves() { return State()["saves"]; }
  // The text of the active UI element of that name; null when none is active.
  json ElementText(const std::string& name) {
    const json ui = game.Send({{"cmd", "ui"}});
    for (const json& element : ui["elements"])
      if (element["name"] == name) return element["text"];
    return nullptr;
  }
  std::vector<std::string> LogTexts() {
    std::vector<std::string> texts;
    const json logs = game.Send({{"cmd", "logs"}});
    for (const json& line : logs["lines"]) texts.push_back(line["text"].get<std::string>());
    return texts;
  }
  static bool Has(const std::vector<std::string>& texts, const std::string& wanted) {
    return std::find(texts.begin(), texts.end(), wanted) != texts.end();
  }
};

TEST_F(SaveFailureScenario, AFullDiskDuringAWinIsToldAndTheNextSaveWithRoomKeepsIt) {
  game.Send({{"cmd", "logs"}});
  DiskFull(true);
  WinTheRound();
  Step(1.5);  // the win pop-up is up
  ASSERT_EQ(TopScreen(), "Win");

  json saves = Saves();
  const int failedSave = saves["last"]["number"];
  EXPECT_EQ(saves["last"]["reachedDisk"], false);
  EXPECT_EQ(saves["last"]["problem"], kProblem);
  EXPECT_EQ(saves["pending"], true);
  EXPECT_EQ(ElementText("NotSaved"),
            "Progress not saved: the device's storage is full.\nThe game will try again.");
  EXPECT_TRUE(Has(LogTexts(), "Settings save " + std::to_string(failedSave) +
                                  " did not reach the disk: the device's storage is full; the "
                                  "changes are kept in memory and saved again at the next chance"));
  // In memory the win counts at once.
  EXPECT_EQ(State()["progress"]["stories"][0]["stars"] > 0, true);

  // Room again: a retry a few seconds on saves everything, and the line goes.
  DiskFull(false);
  Step(5.5);
  saves = Saves();
  EXPECT_EQ(saves["last"]["reachedDisk"], true);
  EXPECT_EQ(saves["pending"], false);
  EXPECT_EQ(ElementText("NotSaved"), nullptr);
  const int stars = State()["progress"]["stories"][0]["stars"];
  ASSERT_EQ(game.Quit(), 0);

  // The next start has the win.
  GameProcess again(
      {"--scene", "Home", "--fixed-dt", "0.0166666667", "--data-dir", game.DataDir()});
  ASSERT_EQ(again.Send({{"cmd", "step"}, {"seconds", 2}})["ok"], true);
  const json story = again.Send({{"cmd", "state"}})["progress"]["stories"][0];
  EXPECT_EQ(story["stars"], stars);
  const json& unlocked = story["unlockedStages"];
  EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), 2), unlocked.end()) << unlocked.dump();
  EXPECT_EQ(again.Quit(), 0);
}

TEST_F(SaveFailureScenario, AWinSavedWhileTheDiskIsFullIsSavedByTheNextSaveWithRoom) {
  DiskFull(true);
  WinTheRound();
  Step(1.5);
  EXPECT_EQ(Saves()["last"]["reachedDisk"], false);
  // Room again before any retry: the next save the game makes for another reason (a hint
  // bought, the daily list) writes the win with it; quitting in order is such a save.
  DiskFull(false);
  const int stars = State()["progress"]["stories"][0]["stars"];
  ASSERT_EQ(game.Quit(), 0);
  GameProcess again(
      {"--scene", "Home", "--fixed-dt", "0.0166666667", "--data-dir", game.DataDir()});
  ASSERT_EQ(again.Send({{"cmd", "step"}, {"seconds", 2}})["ok"], true);
  EXPECT_EQ(again.Send({{"cmd", "state"}})["progress"]["stories"][0]["stars"], stars);
  EXPECT_EQ(again.Quit(), 0);
}

// Away from a round the player is told by a message box, once while the saves keep failing.
class SaveFailureOnHomeScenario : public ::testing::Test {
 protected:
  GameProcess game{{"--scene", "Home", "--fixed-dt", "0.0166666667", "--dev"}};
  json Send(const json& command) { return game.Send(command); }
  json Popups() { return Send({{"cmd", "state"}})["popups"]; }
};

TEST_F(SaveFailureOnHomeScenario, AFailedSaveRaisesOneMessageBoxSayingWhy) {
  ASSERT_EQ(Send({{"cmd", "step"}, {"seconds", 4}})["ok"], true);
  ASSERT_EQ(Send({{"cmd", "storage"}, {"full", true}})["ok"], true);
  // The daily list saves its clock the first time it is shown.
  ASSERT_EQ(Send({{"cmd", "click"}, {"name", "DailyTabButton"}})["ok"], true);
  ASSERT_EQ(Send({{"cmd", "step"}, {"seconds", 1}})["ok"], true);
  json popups = Popups();
  ASSERT_EQ(popups.size(), 1u) << popups.dump();
  EXPECT_EQ(popups[0]["scene"], "Popup");
  EXPECT_EQ(popups[0]["text"],
            "Your progress could not be saved: the device's storage is full. The game keeps "
            "trying; closing it now loses this progress.");
  ASSERT_EQ(Send({{"cmd", "click"}, {"name", "OkButton"}})["ok"], true);
  // Retries keep failing: no second box for the same trouble.
  ASSERT_EQ(Send({{"cmd", "step"}, {"seconds", 12}})["ok"], true);
  const json saves = Send({{"cmd", "state"}})["saves"];
  EXPECT_GE(saves["failed"].get<int>(), 3);
  EXPECT_TRUE(Popups().empty());
  // Once a save has reached the disk, a new failure is told again.
  ASSERT_EQ(Send({{"cmd", "storage"}, {"full", false}})["ok"], true);
  ASSERT_EQ(Send({{"cmd", "step"}, {"seconds", 6}})["ok"], true);
  EXPECT_EQ(Send({{"cmd", "state"}})["saves"]["last"]["reachedDisk"], true);
  ASSERT_EQ(Send({{"cmd", "storage"}, {"full", true}})["ok"], true);
  ASSERT_EQ(Send({{"cmd", "click"}, {"name", "StoryTabButton"}})["ok"], true);
  ASSERT_EQ(Send({{"cmd", "click"}, {"name", "SettingButton"}})["ok"], true);
  ASSERT_EQ(Send({{"cmd", "step"}, {"seconds", 1}})["ok"], true);
  ASSERT_EQ(Send({{"cmd", "click"}, {"name", "MusicToggle"}})["ok"], true);  // saves at once
  ASSERT_EQ(Send({{"cmd", "step"}, {"seconds", 1}})["ok"], true);
  popups = Popups();
  ASSERT_EQ(popups.size(), 2u) << popups.dump();
  EXPECT_EQ(popups[0]["scene"], "Popup");
  EXPECT_EQ(popups[1]["scene"], "SettingPopup");
  EXPECT_EQ(game.Quit(), 0);
}

}  // namespace
}  // namespace Testing

// Real generated stages played through the automation bridge: a full win through the second
// copy, a loss on time, a wrong tap's penalty and a find after zooming in.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "RoundScenario.h"

namespace {

using nlohmann::json;

class RoundPlayTest : public Testing::RoundScenario {
 protected:
  using RoundScenario::RoundScenario;
};

TEST_F(RoundPlayTest, EveryDifferenceTappedInTheSecondCopyWinsThreeStarsAndIsSaved) {
  json round = Round();
  ASSERT_TRUE(round.is_object()) << State().dump();
  ASSERT_EQ(round["state"], "Playing");
  ASSERT_EQ(round["cameras"].size(), 2u);
  const std::size_t total = round["total"];
  ASSERT_GE(total, 3u);
  Events();  // only what the round logs from here on
  for (std::size_t i = 0; i < total; ++i) {
    TapDifference(round, i, 1);
    EXPECT_EQ(Round()["found"], i + 1);
  }
  EXPECT_EQ(Round()["state"], "Playing");  // the last star is still flying
  Step(1.5);
  round = Round();
  EXPECT_EQ(round["state"], "Win");
  EXPECT_EQ(round["stars"], 3);
  for (const json& d : round["differences"]) EXPECT_EQ(d["found"], true);

  const json progress = State()["progress"]["stories"][0];
  EXPECT_EQ(progress["stars"], 3);
  EXPECT_NE(progress["unlockedStages"].dump().find('2'), std::string::npos) << progress.dump();
  const json prefs = game.Send({{"cmd", "prefs"}})["prefs"];
  ASSERT_TRUE(prefs.contains("USER_DATA")) << prefs.dump();
  EXPECT_NE(prefs["USER_DATA"].dump().find("starAcquired"), std::string::npos);

  const json events = Events();
  const json* win = Named(events, "Gameplay_Story_Win_1_1");
  ASSERT_NE(win, nullptr) << events.dump();
  EXPECT_EQ((*win)["params"]["star_number"], 3);
  EXPECT_DOUBLE_EQ((*win)["params"]["first_win_rate"].get<double>(), 1.0);
  EXPECT_GT((*win)["params"]["play_time_sec"].get<double>(), 0.0);
  EXPECT_EQ((*win)["params"]["total_hint_used"], 0);

  // The win pop-up's Continue goes on to the next stage.
  Step(1.5);
  ASSERT_EQ(State()["screens"][0], "Win");
  Ok(game.Send({{"cmd", "click"}, {"name", "ContinueButton"}}));
  Step(2);
  EXPECT_EQ(Round()["state"], "Playing");
  // Kept in a variable: a loop over a member of a temporary reply would read freed memory.
  const json ui = game.Send({{"cmd", "ui"}});
  bool levelTwo = false;
  for (const json& e : ui["elements"]) levelTwo = levelTwo || e["text"] == "Level 2";
  EXPECT_TRUE(levelTwo);
}

TEST_F(RoundPlayTest, AWrongTapCostsThirtySecondsAndIsLogged) {
  json round = Round();
  const double before = round["timeLeft"];
  Events();
  TapAt(WrongSpot(round, 0));
  round = Round();
  EXPECT_NEAR(round["timeLeft"].get<double>(), before - 30, 0.1);
  EXPECT_EQ(round["found"], 0);
  const int shown = static_cast<int>(round["timeLeft"].get<double>());
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", shown / 60, shown % 60);
  EXPECT_EQ(round["timeShown"], text);
  const json events = Events();
  const json* wrong = Named(events, "Game_WrongObject_ScreenClick");
  ASSERT_NE(wrong, nullptr) << events.dump();
  EXPECT_EQ((*wrong)["params"]["stage_id"], "1_1");
  const json sounds = game.Send({{"cmd", "sounds"}});
  bool bonk = false;
  for (const json& sound : sounds["sounds"]) bonk = bonk || sound["clip"] == "Sounds/Sfx/WRONG_1";
  EXPECT_TRUE(bonk) << "the wrong tap's sound: " << sounds.dump();
}

// A find answers the tap at once; the star's chime follows when it lands in its box.
TEST_F(RoundPlayTest, AFindSoundsOnTheTapAndTheChimeWhenTheStarLands) {
  const json round = Round();
  auto effects = [this] {
    std::vector<std::string> clips;
    const json sounds = game.Send({{"cmd", "sounds"}});
    for (const json& s : sounds["sounds"]) clips.push_back(s["clip"]);
    return clips;
  };
  auto has = [](const std::vector<std::string>& clips, const char* clip) {
    return std::find(clips.begin(), clips.end(), clip) != clips.end();
  };
  effects();
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    TapDifference(round, i, 1);
    const std::vector<std::string> onTap = effects();
    EXPECT_TRUE(has(onTap, "Sounds/Sfx/DIF_FIND_0"));
    EXPECT_FALSE(has(onTap, "Sounds/Sfx/OBJ_FIND_2"));
    Step(1.5);
    const std::vector<std::string> landed = effects();
    EXPECT_TRUE(has(landed, "Sounds/Sfx/OBJ_FIND_2"));
    EXPECT_FALSE(has(landed, "Sounds/Sfx/DIF_FIND_0"));
  }
}

// The player switches to another app and back: the round and the music wait meanwhile.
TEST_F(RoundPlayTest, TheRoundAndTheMusicWaitWhileTheGameHasNoFocus) {
  Step(1);
  ASSERT_EQ(State()["audio"]["music"]["playing"], true);
  const double before = Round()["timeLeft"];
  Ok(game.Send({{"cmd", "focus"}, {"has", false}}));
  Step(5);
  json state = State();
  EXPECT_EQ(state["round"]["state"], "Playing");
  EXPECT_NEAR(state["round"]["timeLeft"].get<double>(), before, 0.1);
  EXPECT_EQ(state["audio"]["suspended"], true);
  EXPECT_EQ(state["audio"]["music"]["playing"], true) << "held, not stopped";

  Ok(game.Send({{"cmd", "focus"}, {"has", true}}));
  Step(2);
  state = State();
  EXPECT_NEAR(state["round"]["timeLeft"].get<double>(), before - 2, 0.1);
  EXPECT_EQ(state["audio"]["suspended"], false);
  EXPECT_EQ(state["audio"]["music"]["paused"], false);
}

// Coarse frames on a small screen: a whole countdown stays quick to play through.
class RoundTimeOutTest : public RoundPlayTest {
 protected:
  RoundTimeOutTest() : RoundPlayTest("540x960", "0.1") {}
};

TEST_F(RoundTimeOutTest, LettingTimeRunOutLosesAndLogsTheLoss) {
  json round = Round();
  const double timeLeft = round["timeLeft"];
  Step(2);
  Events();
  Step(timeLeft);
  round = Round();
  EXPECT_EQ(round["state"], "Lose");
  EXPECT_EQ(round["timeShown"], "00:00");
  EXPECT_EQ(round["stars"], 0);
  const json progress = State()["progress"]["stories"][0];
  EXPECT_EQ(progress["stars"], 0) << "a loss changes no saved stars";
  const json events = Events();
  const json* lose = Named(events, "Gameplay_Story_Lose_1_1");
  ASSERT_NE(lose, nullptr) << events.dump();
  EXPECT_GT((*lose)["params"]["play_time_sec"].get<double>(), timeLeft - 1);
}

TEST_F(RoundPlayTest, AFindStillCountsAfterAPinchZoom) {
  json round = Round();
  // The camera zooms about its centre, so take the difference nearest the middle: it stays in
  // view.
  std::size_t nearest = 0;
  for (std::size_t i = 1; i < round["differences"].size(); ++i) {
    auto distance = [&](std::size_t k) {
      const json& e = round["differences"][k];
      return std::hypot(e["x"].get<double>(), e["y"].get<double>());
    };
    if (distance(i) < distance(nearest)) nearest = i;
  }
  const json& d = round["differences"][nearest];
  const json before = ScreenPoint(round["cameras"][0], d["x"], d["y"]);
  Ok(game.Send({{"cmd", "pinch"},
                {"x", before["x"]},
                {"y", before["y"]},
                {"scale", 1.6},
                {"seconds", 0.4}}));
  Step(1.5);  // the smoothed zoom settles
  const json after = ScreenPoint(round["cameras"][1], d["x"], d["y"]);
  const json viewport = game.Send({{"cmd", "cameras"}})["cameras"];
  // Zoomed in: the difference's tap area now spans more screen pixels than before.
  const json edgeBefore = ScreenPoint(round["cameras"][1], d["x"].get<double>() + 1, d["y"]);
  const json centre = ScreenPoint(round["cameras"][1], d["x"], d["y"]);
  EXPECT_GT(edgeBefore["x"].get<double>() - centre["x"].get<double>(), 100.0 * 1.2)
      << viewport.dump();
  TapAt(after);
  round = Round();
  EXPECT_EQ(round["found"], 1);
  EXPECT_EQ(round["differences"][nearest]["found"], true);
}

// The daily story's stage 1 (catalogue id 61) at coarse frames on a small screen.
class DailyRoundTest : public RoundPlayTest {
 protected:
  DailyRoundTest() : RoundPlayTest("540x960", "0.05", "61") {}
};

TEST_F(DailyRoundTest, ADailyWinIsLoggedUnderTheDailyName) {
  Step(1);  // analytics answers half a second after start
  Events();
  WinTheRound();
  const json events = Events();
  EXPECT_NE(Named(events, "Gameplay_Daily_Win_2_1"), nullptr) << events.dump();
  EXPECT_EQ(Named(events, "Gameplay_Story_Win_2_1"), nullptr);
}

// One play of stage 1 in a given data folder, so a second play sees the first one's save.
struct StageOneReplay : RoundPlayTest {
  explicit StageOneReplay(const std::string& dir)
      : RoundPlayTest("540x960", "0.05", "1", {"--data-dir", dir}) {}
  void TestBody() override {}
  // Wins the round; returns whether its result event carried the first-win rate.
  bool WinAndReportFirstWinRate() {
    Step(1);  // analytics answers half a second after start
    Events();
    WinTheRound();
    const json events = Events();
    const json* win = Named(events, "Gameplay_Story_Win_1_1");
    EXPECT_NE(win, nullptr) << events.dump();
    const bool rate = win && (*win)["params"].contains("first_win_rate");
    EXPECT_EQ(game.Quit(), 0);
    return rate;
  }
};

TEST(RoundReplayTest, OnlyTheFirstWinOfAStageCarriesTheFirstWinRate) {
  const std::string folder =
      (std::filesystem::temp_directory_path() / ("dt-replay-" + std::to_string(::getpid())))
          .string();
  std::filesystem::remove_all(folder);
  EXPECT_TRUE(StageOneReplay(folder).WinAndReportFirstWinRate());
  EXPECT_FALSE(StageOneReplay(folder).WinAndReportFirstWinRate());
  std::filesystem::remove_all(folder);
}

}  // namespace

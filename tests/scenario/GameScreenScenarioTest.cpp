// The game screen's flow on the real binary: the win pop-up with its stars heard and Continue to
// the next stage, a revive paid with a rewarded ad watched to the end, a retry, a hint with no
// hints and no ad to pay for it, and leaving through the quit confirmation.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RoundScenario.h"

namespace {

using nlohmann::json;

// Coarse frames on a small screen keep whole rounds quick to play through.
class GameScreenScenario : public Testing::RoundScenario {
 protected:
  explicit GameScreenScenario(std::vector<std::string> extra = {})
      : RoundScenario("540x960", "0.1", "1", std::move(extra)) {}

  void Click(const std::string& name) { Ok(game.Send({{"cmd", "click"}, {"name", name}})); }
  // The sound effects started since the last call, by clip name.
  std::vector<std::string> Effects() {
    std::vector<std::string> clips;
    const json sounds = game.Send({{"cmd", "sounds"}});
    for (const json& s : sounds["sounds"]) {
      const std::string clip = s["clip"];
      if (clip.rfind("Sounds/Sfx/", 0) == 0) clips.push_back(clip.substr(11));
    }
    return clips;
  }
  void UntilTop(const std::string& screen, double seconds = 5) {
    for (double waited = 0; waited < seconds && TopScreen() != screen; waited += 0.25) Step(0.25);
    WaitForShieldOff();
    ASSERT_EQ(TopScreen(), screen) << State()["screens"].dump();
  }
  // Finds `count` differences, then lets the countdown run out.
  void FindThenTimeOut(std::size_t count) {
    const json round = Round();
    for (std::size_t i = 0; i < count; ++i) TapDifference(round, i, 1);
    Step(Round()["timeLeft"].get<double>() + 0.5);
  }
  // Closes the interstitial that comes before the next screen, once it lets itself be closed.
  void CloseInterstitial() {
    for (int i = 0; i < 40; ++i) {
      const json ad = State()["ads"]["fullscreen"];
      if (ad.is_object() && ad["kind"] == "interstitial" && ad["closable"] == true) {
        Click("AdCloseButton");
        return;
      }
      Step(0.25);
    }
    ADD_FAILURE() << "no interstitial came up";
  }
  static long Taps(const std::vector<std::string>& effects) {
    return std::count(effects.begin(), effects.end(), "sfx_button_tap");
  }
  // Taps the topmost element of that name (a pop-up's over the screen's below it).
  void ClickTopmost(const std::string& name) {
    const json ui = game.Send({{"cmd", "ui"}});
    const json* found = nullptr;
    for (const json& e : ui["elements"])
      if (e["name"] == name && e["interactable"] == true) found = &e;
    ASSERT_NE(found, nullptr) << name;
    const json& r = (*found)["rect"];
    Ok(game.Send({{"cmd", "tap"},
                  {"x", r[0].get<double>() + r[2].get<double>() / 2},
                  {"y", r[1].get<double>() + r[3].get<double>() / 2}}));
  }
  // Plays the rewarded ad that is up to its end and closes it.
  void WatchRewardedAdToTheEnd() {
    for (int i = 0; i < 100; ++i) {
      const json ad = State()["ads"]["fullscreen"];
      if (ad.is_object() && ad["kind"] == "rewarded" && ad["secondsLeft"] == 0) break;
      Step(0.5);
    }
    Click("AdCloseButton");
  }
};

TEST_F(GameScreenScenario, AWinShowsItsStarsWithTheirSoundsAndContinuePlaysTheNextStage) {
  // Four of the stage's five (thresholds 3, 4, 5), then time runs out: a two-star win, and the
  // third star stays silent.
  FindThenTimeOut(4);
  ASSERT_EQ(Round()["state"], "Win");
  Effects();
  UntilTop("Win");
  Step(2);
  std::vector<std::string> heard = Effects();
  EXPECT_EQ(heard, (std::vector<std::string>{"VICTORY_1", "Star_1", "Star_2"}));
  const json ui = game.Send({{"cmd", "ui"}});
  std::vector<std::string> texts;
  for (const json& e : ui["elements"])
    if (e["text"].is_string()) texts.push_back(e["text"]);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "4/5"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "0:0"), texts.end()) << "won at time-out";

  Effects();
  Click("ContinueButton");
  EXPECT_EQ(Taps(Effects()), 1) << "Continue clicks";
  CloseInterstitial();
  UntilTop("GameFindDifference");
  const json round = Round();
  EXPECT_EQ(round["state"], "Playing");
  EXPECT_EQ(round["found"], 0);
  Step(1);
  EXPECT_LT(Round()["timeLeft"].get<double>(), round["timeLeft"].get<double>())
      << "the countdown runs once the ad has gone";
  bool levelTwo = false;
  const json after = game.Send({{"cmd", "ui"}});
  for (const json& e : after["elements"]) levelTwo = levelTwo || e["text"] == "Level 2";
  EXPECT_TRUE(levelTwo);
}

// Every button and switch of the game gives the same tap sound, once per tap.
TEST_F(GameScreenScenario, EveryButtonAndSwitchClicksOnce) {
  EXPECT_EQ(Taps(Effects()), 1) << "the policy's Accept (tapped as the round opened)";
  struct Press {
    const char* control;
    const char* thenOnTop;  // the screen to wait for, if the tap opens or closes one
  };
  auto press = [this](const std::vector<Press>& presses) {
    for (const Press& p : presses) {
      SCOPED_TRACE(p.control);
      Effects();
      ClickTopmost(p.control);
      EXPECT_EQ(Taps(Effects()), 1);
      if (p.thenOnTop) UntilTop(p.thenOnTop);
    }
  };
  press({{"SettingButton", "SettingPopup"},
         {"MusicToggle", nullptr},
         {"SoundToggle", nullptr},  // off: its own tap still starts, at nothing
         {"SoundToggle", nullptr},
         {"VibrateToggle", nullptr},
         {"CloseButton", "GameFindDifference"},
         {"HintButton", nullptr},
         {"HomeButton", "Popup"},
         {"NoButton", "GameFindDifference"}});

  FindThenTimeOut(1);
  UntilTop("Lose");
  press({{"ReviveButton", nullptr}});
  WatchRewardedAdToTheEnd();
  UntilTop("GameFindDifference");
  WinTheRound();
  UntilTop("Win");
  Step(2);  // its stars have landed
  press({{"HomeButton", nullptr}});
  // Home comes at once; an interstitial may stand over it until closed.
  for (int i = 0; i < 60; ++i) {
    const json state = State();
    const json ad = state["ads"]["fullscreen"];
    if (ad.is_null() && TopScreen() == "Home") break;
    if (ad.is_object() && ad["closable"] == true) Click("AdCloseButton");
    Step(0.25);
  }
  UntilTop("Home");
  press({{"DailyTabButton", nullptr},
         {"StoryTabButton", nullptr},
         {"SettingButton", "SettingPopup"},
         {"CloseButton", "Home"},
         {"Stage_1", "GameFindDifference"}});
}

TEST_F(GameScreenScenario, AThreeStarWinPlaysVictoryThenEachStar) {
  WinTheRound();
  Effects();
  UntilTop("Win");
  Step(2);
  const std::vector<std::string> heard = Effects();
  EXPECT_EQ(heard, (std::vector<std::string>{"VICTORY_1", "Star_1", "Star_2", "Star_3"}));
  const json haptics = game.Send({{"cmd", "haptics"}});
  ASSERT_FALSE(haptics["vibrations"].empty());
  EXPECT_EQ(haptics["vibrations"].back()["ms"], 100) << haptics.dump();
}

TEST_F(GameScreenScenario, ALossRevivedWithARewardedAdPlaysOnSixtySecondsAndCanStillBeWon) {
  FindThenTimeOut(1);
  ASSERT_EQ(Round()["state"], "Lose");
  UntilTop("Lose");
  Events();
  Click("ReviveButton");
  WatchRewardedAdToTheEnd();
  UntilTop("GameFindDifference");
  json round = Round();
  EXPECT_EQ(round["state"], "Playing");
  EXPECT_NEAR(round["timeLeft"].get<double>(), 60, 1);
  EXPECT_EQ(round["timeShown"], "00:59") << "the timer shows the new time at once";
  Step(2);
  EXPECT_LT(Round()["timeLeft"].get<double>(), 59) << "play goes on";
  EXPECT_EQ(round["found"], 1) << "what was found stays found";
  WinTheRound();
  const json events = Events();
  bool win = false;
  for (const json& e : events)
    if (e["name"] == "Gameplay_Story_Win_1_1") {
      win = true;
      EXPECT_EQ(e["params"]["total_revive_used"], 1);
    }
  EXPECT_TRUE(win) << events.dump();
}

TEST_F(GameScreenScenario, RetryAfterALossStartsTheStageAfresh) {
  FindThenTimeOut(2);
  UntilTop("Lose");
  Click("RetryButton");
  CloseInterstitial();
  UntilTop("GameFindDifference");
  const json round = Round();
  EXPECT_EQ(round["state"], "Playing");
  EXPECT_EQ(round["found"], 0);
  EXPECT_GT(round["timeLeft"].get<double>(), 60);
}

TEST_F(GameScreenScenario, TheHomeButtonAsksFirstAndYesLeavesForHome) {
  Click("HomeButton");
  UntilTop("Popup");
  Click("NoButton");
  UntilTop("GameFindDifference");
  EXPECT_EQ(Round()["state"], "Playing");
  Click("HomeButton");
  UntilTop("Popup");
  Click("YesButton");
  CloseInterstitial();
  UntilTop("Home", 10);
  EXPECT_EQ(State()["screens"].size(), 1u);
}

// An ad network that has no ad to give.
class NoFillScenario : public GameScreenScenario {
 protected:
  NoFillScenario() : GameScreenScenario({"--ads", "nofill"}) {}
};

TEST_F(NoFillScenario, AHintWithNoneLeftAndNoAdShowsTheErrorAndNoHint) {
  // Spend the hints the player starts with.
  for (int i = 0; i < 10 && State()["hints"].get<int>() > 0; ++i) {
    Click("HintButton");
    Step(0.5);
  }
  ASSERT_EQ(State()["hints"], 0);
  // The hint spent points at the first difference; finding it puts the hand away.
  TapDifference(Round(), 0, 1);
  ASSERT_EQ(Round()["hinting"], false);
  const int found = Round()["found"];
  Events();
  Click("HintButton");
  UntilTop("Popup", 10);
  const json popups = State()["popups"];
  ASSERT_FALSE(popups.empty());
  EXPECT_EQ(popups[0]["type"], "OK");
  Click("OkButton");
  UntilTop("GameFindDifference");
  EXPECT_EQ(State()["hints"], 0);
  EXPECT_EQ(Round()["found"], found);
  EXPECT_EQ(Round()["hinting"], false) << "no hand without a reward";
  const json events = Events();
  std::vector<std::string> names;
  for (const json& e : events) names.push_back(e["name"]);
  EXPECT_NE(std::find(names.begin(), names.end(), "Game_Btn_WatchAdsGetHint_Click"), names.end());
  EXPECT_EQ(std::find(names.begin(), names.end(), "Game_ShowHint"), names.end()) << "no hint";
}

// A failed rewarded load, whatever the network numbers it (its internal error is 0), raises the
// error box and takes the loading overlay away: after the hint paid with an ad, and after Revive,
// whose Retry then still works.
class FailedRewardScenario : public GameScreenScenario,
                             public ::testing::WithParamInterface<const char*> {
 protected:
  FailedRewardScenario() : GameScreenScenario({"--ads", AdsOption()}) {}
  static std::string AdsOption() {
    const std::string param = GetParam();
    if (param == "nofill" || param == "error") return param;
    const auto path = std::filesystem::temp_directory_path() /
                      ("dt-failed-reward-" + std::to_string(::getpid()) + ".json");
    std::ofstream(path) << R"({"default":{"error":"Server said no."}})";
    return path.string();
  }
  void ExpectTheErrorBox() {
    UntilTop("Popup", 13);
    const json state = State();
    ASSERT_FALSE(state["popups"].empty());
    EXPECT_EQ(state["popups"][0]["type"], "OK");
    EXPECT_NE(state["popups"][0]["text"].get<std::string>().find("There was a problem"),
              std::string::npos);
    EXPECT_EQ(state["ads"]["loading"], false) << "the overlay would take every tap";
    Click("OkButton");
  }
};

TEST_P(FailedRewardScenario, TheHintAndReviveShowTheErrorBoxAndPlayGoesOn) {
  for (int i = 0; i < 10 && State()["hints"].get<int>() > 0; ++i) {
    Click("HintButton");
    Step(0.5);
  }
  ASSERT_EQ(State()["hints"], 0);
  TapDifference(Round(), 0, 1);
  Click("HintButton");
  ExpectTheErrorBox();
  UntilTop("GameFindDifference");
  EXPECT_EQ(State()["hints"], 0);

  Step(Round()["timeLeft"].get<double>() + 0.5);
  ASSERT_EQ(Round()["state"], "Lose");
  UntilTop("Lose");
  Click("ReviveButton");
  ExpectTheErrorBox();
  UntilTop("Lose");
  EXPECT_EQ(Round()["state"], "Lose") << "no revive without a reward";
  Click("RetryButton");
  UntilTop("GameFindDifference", 15);
  EXPECT_EQ(Round()["state"], "Playing");
  EXPECT_EQ(Round()["found"], 0);
}

INSTANTIATE_TEST_SUITE_P(Networks, FailedRewardScenario,
                         ::testing::Values("error", "nofill", "no_code"));

// The remote configuration asks for 20 s between prompts. The prompt reads it on its first
// frame, so the stage after the first (started once the fetch is done) shows it.
class RemoteIntervalScenario : public GameScreenScenario {
 protected:
  explicit RemoteIntervalScenario(const std::string& remote = R"({"hint_prompt_interval": 20})")
      : GameScreenScenario({"--remote-config", RemoteFile(remote)}) {}
  ~RemoteIntervalScenario() override { std::filesystem::remove(RemoteFile()); }
  static std::string RemoteFile(const std::string& text = {}) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("dt-remote-interval-" + std::to_string(::getpid()) + ".json"))
                                 .string();
    if (!text.empty()) std::ofstream(path) << text;
    return path;
  }
  bool PromptShowing() { return Round()["prompt"]["showing"].get<bool>(); }
  // The second stage, started once the fetch is done.
  void OnTheNextStage() {
    WinTheRound();
    UntilTop("Win");
    Click("ContinueButton");
    CloseInterstitial();
    UntilTop("GameFindDifference");
    ASSERT_EQ(Round()["prompt"]["off"], false);
  }
};

// A remote value that would bring the prompt back every frame.
class TooShortRemoteIntervalScenario : public RemoteIntervalScenario {
 protected:
  TooShortRemoteIntervalScenario() : RemoteIntervalScenario(R"({"hint_prompt_interval": 0.2})") {}
};

TEST_F(TooShortRemoteIntervalScenario, IsRefusedAndThePromptWaitsTheDefault15Seconds) {
  OnTheNextStage();
  Step(14);
  EXPECT_FALSE(PromptShowing()) << "0.2 s was used";
  Step(1.5);
  EXPECT_TRUE(PromptShowing());
}

TEST_F(RemoteIntervalScenario, ThePromptWaitsTheRemoteIntervalAndAFindRestartsIt) {
  OnTheNextStage();
  Step(19);
  EXPECT_FALSE(PromptShowing());
  TapDifference(Round(), 0, 1);
  Step(19.5);
  EXPECT_FALSE(PromptShowing()) << "the find restarted the 20 s";
  Step(1);
  EXPECT_TRUE(PromptShowing());
}

}  // namespace

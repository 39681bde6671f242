// A player's first days with the game, on the real binary and a fresh data folder, with no
// shortcut options: the first start, the policy, two stages of the story (one lost and retried),
// the map, a locked stage, the daily challenges across three calendar days, a missed day
// unlocked with a video, and a restart that finds everything as it was. Every ad that shows on
// the way is closed, as a player would.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "GameProcess.h"

namespace Testing {
namespace {

using nlohmann::json;

constexpr const char* kSize = "540x960";
constexpr const char* kFirstDay = "2026-12-20T10:00";

class Player {
 public:
  explicit Player(std::vector<std::string> args) : game(std::move(args)) {}

  json Send(const json& command) {
    json reply = game.Send(command);
    EXPECT_EQ(reply["ok"], true) << command.dump() << " -> " << reply.dump();
    return reply;
  }
  json State() { return game.Send({{"cmd", "state"}}); }
  void Step(double seconds) { Send({{"cmd", "step"}, {"seconds", seconds}}); }
  std::string Top() {
    const json screens = State()["screens"];
    return screens.empty() ? std::string() : screens[0].get<std::string>();
  }

  // Waits, closing every ad once it has played to its end, until `screen` is on top and settled.
  bool WaitFor(const std::string& screen, double seconds = 30) {
    for (double waited = 0; waited < seconds; waited += 0.25) {
      const json state = State();
      const json& ad = state["ads"]["fullscreen"];
      if (!ad.is_null()) {
        if (ad["closable"] == true && ad["secondsLeft"].get<double>() <= 0)
          Send({{"cmd", "click"}, {"name", "AdCloseButton"}});
      } else if (!state["screens"].empty() && state["screens"][0] == screen &&
                 state["shield"] == "SHIELD_OFF" && state["ads"]["loading"] == false) {
        return true;
      } else if (!state["screens"].empty() && state["screens"][0] == "RatePopup") {
        TapIn("Card", "CloseButton");  // not now
      }
      Step(0.25);
    }
    ADD_FAILURE() << "never reached " << screen << ": " << State().dump();
    return false;
  }

  // Taps the element `name` of the screen whose canvas path starts with `within` (screens
  // share button names, so the top one is picked by where it lives).
  void TapIn(const std::string& within, const std::string& name) {
    const json ui = Send({{"cmd", "ui"}})["elements"];
    for (auto it = ui.rbegin(); it != ui.rend(); ++it) {
      const json& e = *it;
      if (e["name"] != name || e["interactable"] != true) continue;
      if (e["path"].get<std::string>().find(within) == std::string::npos) continue;
      TapRect(e["rect"]);
      return;
    }
    ADD_FAILURE() << "no " << name << " on " << within;
  }
  void TapRect(const json& r) {
    Send({{"cmd", "tap"},
          {"x", r[0].get<double>() + r[2].get<double>() / 2},
          {"y", r[1].get<double>() + r[3].get<double>() / 2}});
  }
  void Click(const std::string& name) { Send({{"cmd", "click"}, {"name", name}}); }

  // Taps every difference in the second copy and waits for the win.
  void FindEveryDifference() {
    const json round = State()["round"];
    ASSERT_FALSE(round.is_null());
    for (const json& d : round["differences"]) {
      const json at = Send({{"cmd", "world_to_screen"},
                            {"camera", round["cameras"][1]},
                            {"x", d["x"]},
                            {"y", d["y"]}});
      Send({{"cmd", "tap"}, {"x", at["x"]}, {"y", at["y"]}});
    }
    Step(2);
    EXPECT_EQ(State()["round"]["state"], "Win");
  }
  // Taps a spot of the picture well away from every difference until the clock runs out.
  void TapWronglyUntilTimeIsUp() {
    const json round = State()["round"];
    json spot;
    for (double x = -5; x <= 5 && spot.is_null(); x += 0.5)
      for (double y = -3.3; y <= 3.3 && spot.is_null(); y += 0.5) {
        bool clear = true;
        for (const json& d : round["differences"])
          if (std::abs(x - d["x"].get<double>()) < d["w"].get<double>() / 2 + 0.5 &&
              std::abs(y - d["y"].get<double>()) < d["h"].get<double>() / 2 + 0.5)
            clear = false;
        if (clear) spot = json{{"x", x}, {"y", y}};
      }
    ASSERT_FALSE(spot.is_null());
    for (int i = 0; i < 12 && State()["round"]["state"] == "Playing"; ++i) {
      const json at = Send({{"cmd", "world_to_screen"},
                            {"camera", round["cameras"][1]},
                            {"x", spot["x"]},
                            {"y", spot["y"]}});
      Send({{"cmd", "tap"}, {"x", at["x"]}, {"y", at["y"]}});
      Step(0.6);
    }
    Step(1.5);
    EXPECT_EQ(State()["round"]["state"], "Lose");
  }

  json Home() { return State()["home"]; }
  // The sets of UI art pages the game holds now.
  std::set<std::string> UiArtUp() {
    const json state = State();
    std::set<std::string> up;
    for (const json& set : state["uiArt"]["setsUp"]) up.insert(set.get<std::string>());
    return up;
  }
  static const json* Tile(const json& home, int order) {
    for (const json& t : home["tiles"])
      if (t["order"] == order) return &t;
    return nullptr;
  }
  void ShowDailyTab() {
    Click("DailyTabButton");
    Step(0.5);
  }
  void AdvanceClockOneDay() {
    const json reply = Send({{"cmd", "clock"}, {"advance", 86400}});
    clockNow = reply["now"].get<std::string>();
  }
  // Back home the way a player does without playing: into a story stage and out by its home
  // button, confirming the quit.
  void ReopenHome() {
    Click("StoryTabButton");
    Step(0.5);
    const json home = Home();
    ASSERT_FALSE(home.is_null()) << State().dump();
    const json* open = Tile(home, 1);
    ASSERT_NE(open, nullptr);
    TapRect((*open)["rect"]);
    ASSERT_TRUE(WaitFor("GameFindDifference"));
    TapIn("TopBar", "HomeButton");
    ASSERT_TRUE(WaitFor("Popup"));  // "Do you want to quit? ..."
    Click("YesButton");
    ASSERT_TRUE(WaitFor("Home"));
  }

  GameProcess game;
  std::string clockNow = kFirstDay;
};

TEST(JourneyTest, AFreshPlayersFirstDaysWithTheGame) {
  // One data folder for both runs of the game.
  std::string dataDir = (std::filesystem::temp_directory_path() / "dt-journey-XXXXXX").string();
  ASSERT_NE(mkdtemp(dataDir.data()), nullptr);
  std::string lastClock;
  {
    Player player(
        {"--size", kSize, "--fixed-dt", "0.0333333", "--now", kFirstDay, "--data-dir", dataDir});

    // The very first start goes straight into stage 1, with the privacy policy over it.
    ASSERT_TRUE(player.WaitFor("PolicyAgreement"));
    EXPECT_EQ(player.State()["round"]["total"].get<int>() > 0, true);
    player.Click("AcceptButton");
    ASSERT_TRUE(player.WaitFor("GameFindDifference"));
    // The game screen holds the UI art it draws from and no more (the boot screen's is gone).
    const std::set<std::string> roundOnly{"round", "mapAndRound"};
    EXPECT_EQ(player.UiArtUp(), roundOnly);

    // Stage 1 is won, and Continue leads on to stage 2.
    player.FindEveryDifference();
    ASSERT_TRUE(player.WaitFor("Win"));
    const int stage1Stars = player.State()["round"]["stars"];
    player.TapIn("Card", "ContinueButton");
    ASSERT_TRUE(player.WaitFor("GameFindDifference"));
    EXPECT_EQ(player.UiArtUp(), roundOnly) << "the win pop-up's art went with it";

    // Stage 2 is lost on wrong taps, retried and won; the win pop-up's home button goes home.
    player.TapWronglyUntilTimeIsUp();
    ASSERT_TRUE(player.WaitFor("Lose"));
    player.TapIn("Card", "RetryButton");
    ASSERT_TRUE(player.WaitFor("GameFindDifference"));
    player.FindEveryDifference();
    ASSERT_TRUE(player.WaitFor("Win"));
    const int stage2Stars = player.State()["round"]["stars"];
    player.TapIn("Card", "HomeButton");
    ASSERT_TRUE(player.WaitFor("Home"));

    const std::set<std::string> homeArt = player.UiArtUp();
    EXPECT_TRUE(homeArt.contains("menus") && homeArt.contains("title") &&
                homeArt.contains("mapAndRound") && !homeArt.contains("results") &&
                !homeArt.contains("round"))
        << player.State()["uiArt"].dump();

    // The map shows both stages completed with their stars; the story counter adds them up.
    json home = player.Home();
    EXPECT_EQ(home["tab"], 0);
    EXPECT_EQ(home["storyStars"], stage1Stars + stage2Stars);
    for (const auto& [order, stars] : {std::pair{1, stage1Stars}, std::pair{2, stage2Stars}}) {
      const json* tile = Player::Tile(home, order);
      ASSERT_NE(tile, nullptr) << order;
      EXPECT_EQ((*tile)["completed"], true) << order;
      EXPECT_EQ((*tile)["stars"], stars) << order;
    }

    // A locked stage refuses with a message saying how many stars it still needs.
    const json* locked = nullptr;
    for (const json& t : home["tiles"])
      if (t["mode"] == "locked" && !locked) locked = &t;
    ASSERT_NE(locked, nullptr) << home.dump();
    const int missing = (*locked)["requirement"].get<int>() - home["storyStars"].get<int>();
    player.TapRect((*locked)["rect"]);
    ASSERT_TRUE(player.WaitFor("Popup"));
    EXPECT_EQ(player.State()["popups"][0]["text"],
              "You need " + std::to_string(missing) + " more star(s) to unlock this.");
    player.Click("OkButton");
    ASSERT_TRUE(player.WaitFor("Home"));

    // The daily tab: Day 1 is today; it is played and won, and home opens on the daily tab.
    player.ShowDailyTab();
    home = player.Home();
    EXPECT_EQ(home["tab"], 1);
    const json* day1 = Player::Tile(home, 1);
    ASSERT_NE(day1, nullptr);
    EXPECT_EQ((*day1)["mode"], "unlocked");
    EXPECT_EQ((*Player::Tile(home, 2))["mode"], "future");
    player.TapRect((*day1)["rect"]);
    ASSERT_TRUE(player.WaitFor("GameFindDifference"));
    player.FindEveryDifference();
    ASSERT_TRUE(player.WaitFor("Win"));
    const int day1Stars = player.State()["round"]["stars"];
    player.TapIn("Card", "HomeButton");
    ASSERT_TRUE(player.WaitFor("Home"));
    home = player.Home();
    EXPECT_EQ(home["tab"], 1);
    EXPECT_EQ(home["dailyStars"], day1Stars);
    EXPECT_EQ(home["storyStars"], stage1Stars + stage2Stars) << "daily stars stay on their tab";

    // The next day: Day 2 is today and Day 1 shows completed.
    player.AdvanceClockOneDay();
    player.ReopenHome();
    player.ShowDailyTab();
    home = player.Home();
    EXPECT_EQ((*Player::Tile(home, 1))["completed"], true);
    EXPECT_EQ((*Player::Tile(home, 1))["mode"], "unlocked");
    EXPECT_EQ((*Player::Tile(home, 2))["mode"], "unlocked");
    EXPECT_EQ((*Player::Tile(home, 3))["mode"], "future");
    EXPECT_EQ(home["badge"], false);

    // One more day without playing Day 2: it is missed and the badge says so.
    player.AdvanceClockOneDay();
    player.ReopenHome();
    player.ShowDailyTab();
    home = player.Home();
    EXPECT_EQ((*Player::Tile(home, 2))["mode"], "missed");
    EXPECT_EQ((*Player::Tile(home, 3))["mode"], "unlocked");
    EXPECT_EQ(home["badge"], true);

    // The missed day is unlocked by watching a video to its end; the stage starts at once.
    player.TapRect((*Player::Tile(home, 2))["rect"]);
    ASSERT_TRUE(player.WaitFor("WatchAdPopup"));
    EXPECT_EQ(player.State()["popups"][0]["text"],
              "You've missed this challenge. Watch a video to unlock it?");
    player.Click("YesButton");
    bool sawVideo = false;
    for (int i = 0; i < 120 && !sawVideo; ++i) {
      player.Step(0.25);
      const json ad = player.State()["ads"]["fullscreen"];
      sawVideo = !ad.is_null() && ad["kind"] == "rewarded";
    }
    EXPECT_TRUE(sawVideo);
    ASSERT_TRUE(player.WaitFor("GameFindDifference", 60));
    EXPECT_EQ(player.State()["round"]["state"], "Playing");
    // Each screen change decodes a few small pages at most; a page dropped while a screen still
    // drew from it would be decoded frame after frame, thousands of times over this run.
    const int decodes = player.State()["uiArt"]["decodes"];
    EXPECT_LE(decodes, 60) << "UI art pages decoded over the run";
    lastClock = player.clockNow;
    EXPECT_EQ(player.game.Quit(), 0);
  }

  // The next start, on the same data folder and the same day: home, no policy, all as it was.
  Player again({"--size", kSize, "--fixed-dt", "0.0333333", "--now", lastClock.substr(0, 16),
                "--data-dir", dataDir});
  ASSERT_TRUE(again.WaitFor("Home", 60));
  json home = again.Home();
  EXPECT_EQ(home["tab"], 0);
  EXPECT_EQ((*Player::Tile(home, 1))["completed"], true);
  EXPECT_EQ((*Player::Tile(home, 2))["completed"], true);
  again.ShowDailyTab();
  home = again.Home();
  EXPECT_EQ((*Player::Tile(home, 1))["completed"], true);
  EXPECT_EQ((*Player::Tile(home, 2))["mode"], "unlocked") << "unlocked by the video, and saved";
  EXPECT_EQ((*Player::Tile(home, 3))["mode"], "unlocked") << "still the same day";
  EXPECT_EQ(home["badge"], false);
  const json popups = again.State()["popups"];
  for (const json& popup : popups) EXPECT_NE(popup["scene"], "PolicyAgreement");
  EXPECT_EQ(again.game.Quit(), 0);
  std::error_code ignored;
  std::filesystem::remove_all(dataDir, ignored);
}

}  // namespace
}  // namespace Testing

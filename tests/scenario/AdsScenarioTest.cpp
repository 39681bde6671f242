// Ads on the real game through the bridge (development build): rewarded ads watched and left
// early, an interstitial shown and closed, the error box of a network without fill, the banner
// kept clear of the round on both screen shapes, and remote values hiding and ordering
// placements. The rules file keeps the ads short so the scenarios stay quick.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "GameProcess.h"

namespace {

using nlohmann::json;
using Testing::GameProcess;

// The process id and the name together make the path, so tests pass different names to keep their
// files apart. The file is closed before the path is returned, ready for the game to read.
std::string WriteFile(const std::string& name, const std::string& text) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("dt-ads-" + std::to_string(::getpid()) + "-" + name);
  std::ofstream(path) << text;
  return path.string();
}

// Starts the game as a separate process and talks to it in JSON commands. The constructor brings
// it to a round with the policy accepted, so each scenario begins in play. Scenarios then request
// an ad, step the game's time and read the state again.
class AdsScenario {
 public:
  // The arguments are built in the initializer because the process starts as soon as "game" is
  // constructed. Extra arguments go after the common ones.
  explicit AdsScenario(std::vector<std::string> extra, const std::string& size = "540x960")
      : game([&] {
          std::vector<std::string> args{
              "--scene", "GameFindDifference", "--stage",      "1",    "--size",
              size,      "--fixed-dt",         "0.0166666667", "--dev"};
          args.insert(args.end(), extra.begin(), extra.end());
          return args;
        }()) {
    // Waits at most 20 steps of 0.25 s, or 5 s of game time, for the shield to go before the first
    // click.
    for (int i = 0; i < 20 && State()["shield"] != "SHIELD_OFF"; ++i) Step(0.25);
    // A first start asks for the privacy policy over the round.
    EXPECT_EQ(game.Send({{"cmd", "click"}, {"name", "AcceptButton"}})["ok"], true);
    Step(1.5);
    // The reply is dropped on purpose: it takes the start-up lines, so a scenario reads its own.
    game.Send({{"cmd", "logs"}});
  }

  json State() { return game.Send({{"cmd", "state"}}); }
  void Step(double seconds) {
    EXPECT_EQ(game.Send({{"cmd", "step"}, {"seconds", seconds}})["ok"], true);
  }
  json Ad(const std::string& op, int placement) {
    return game.Send({{"cmd", "ad"}, {"op", op}, {"placement", placement}});
  }
  std::vector<std::string> Logs() {
    std::vector<std::string> texts;
    const json reply = game.Send({{"cmd", "logs"}});
    for (const json& line : reply["lines"]) texts.push_back(line["text"]);
    return texts;
  }
  int Quit() { return game.Quit(); }
  // Compares whole lines, so an expected text must match to the last character.
  static bool Has(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
  }

  GameProcess game;
};

// The step lengths in the scenarios follow from these numbers: 1 s to load, 3 s for a rewarded ad,
// and 2 s before an interstitial can be closed.
const std::string kQuickAds =
    R"({"default": {"latency": 1}, "rewardedSeconds": 3, "interstitialCloseDelay": 2})";

TEST(AdsScenarioTest, RewardedAdsPayOnlyWhenWatchedToTheEnd) {
  AdsScenario s({"--ads", WriteFile("quick.json", kQuickAds)});
  const double timeLeft = s.State()["round"]["timeLeft"];
  ASSERT_EQ(s.Ad("rewarded", 3)["ok"], true);
  s.Step(0.5);
  EXPECT_EQ(s.State()["ads"]["loading"], true) << "the indicator while the ad loads";
  // Together with the first step this makes 1.2 s: 1 s of loading and about 0.2 s of the ad. Some
  // 2.8 s remain, within the 0.3 allowed around 3.
  s.Step(0.7);
  json ads = s.State()["ads"];
  ASSERT_TRUE(ads["fullscreen"].is_object()) << ads.dump();
  EXPECT_EQ(ads["fullscreen"]["kind"], "rewarded");
  // A rewarded ad can be closed from the start. Leaving early costs the reward, as the second half
  // shows.
  EXPECT_EQ(ads["fullscreen"]["closable"], true);
  EXPECT_NEAR(ads["fullscreen"]["secondsLeft"].get<double>(), 3, 0.3);
  // Longer than the 2.8 s left, so the ad is watched to its end. Of the 4.4 s stepped so far, the
  // round may lose only the first.
  s.Step(3.2);
  // The round stood still under the ad: only the second of loading counted.
  EXPECT_NEAR(s.State()["round"]["timeLeft"].get<double>(), timeLeft - 1.0, 0.1);
  ASSERT_EQ(s.game.Send({{"cmd", "click"}, {"name", "AdCloseButton"}})["ok"], true);
  s.Step(1);
  EXPECT_TRUE(AdsScenario::Has(s.Logs(), "Bridge ad rewarded at placement 3: reward earned"));
  EXPECT_TRUE(s.State()["ads"]["fullscreen"].is_null());

  // Left early with the back key: no reward and no error box.
  ASSERT_EQ(s.Ad("rewarded", 5)["ok"], true);
  // 1 s of loading and half a second of a 3 s ad, so the back key comes well before the reward.
  s.Step(1.5);
  ASSERT_TRUE(s.State()["ads"]["fullscreen"].is_object());
  s.game.Send({{"cmd", "key"}, {"key", "back"}});
  s.Step(1);
  const json state = s.State();
  EXPECT_TRUE(state["ads"]["fullscreen"].is_null());
  EXPECT_EQ(state["screens"], json::array({"GameFindDifference"}))
      << "the back key stayed with the ad";
  EXPECT_TRUE(AdsScenario::Has(s.Logs(), "Bridge ad rewarded at placement 5: no reward"));
  EXPECT_EQ(s.Quit(), 0);
}

TEST(AdsScenarioTest, AnInterstitialClosesOnlyAfterItsDelayAndReturnsToTheRound) {
  AdsScenario s({"--ads", WriteFile("quick2.json", kQuickAds)});
  ASSERT_EQ(s.Ad("interstitial", 2)["ok"], true);
  s.Step(1.2);
  json ads = s.State()["ads"];
  ASSERT_TRUE(ads["fullscreen"].is_object()) << ads.dump();
  EXPECT_EQ(ads["fullscreen"]["kind"], "interstitial");
  EXPECT_EQ(ads["fullscreen"]["closable"], false);
  // A click on a name that is not on screen is answered with ok false, which is how the missing
  // button is seen.
  EXPECT_EQ(s.game.Send({{"cmd", "click"}, {"name", "AdCloseButton"}})["ok"], false)
      << "no close button before the delay";
  // The ad has now been open for about 2.3 s, just past its 2 s delay.
  s.Step(2.1);
  EXPECT_EQ(s.State()["ads"]["fullscreen"]["closable"], true);
  ASSERT_EQ(s.game.Send({{"cmd", "click"}, {"name", "AdCloseButton"}})["ok"], true);
  s.Step(0.5);
  const json state = s.State();
  EXPECT_TRUE(state["ads"]["fullscreen"].is_null());
  EXPECT_EQ(state["round"]["state"], "Playing");
  const auto logs = s.Logs();
  EXPECT_TRUE(AdsScenario::Has(logs, "Bridge ad interstitial at placement 2: loaded"));
  EXPECT_TRUE(AdsScenario::Has(logs, "Bridge ad interstitial at placement 2: closed"));
  EXPECT_EQ(s.Quit(), 0);
}

TEST(AdsScenarioTest, ANetworkWithoutFillRaisesTheErrorBox) {
  AdsScenario s({"--ads", "nofill"});
  ASSERT_EQ(s.Ad("rewarded", 3)["ok"], true);
  s.Step(2);
  const json state = s.State();
  ASSERT_FALSE(state["popups"].empty()) << state.dump();
  EXPECT_EQ(state["popups"][0]["scene"], "Popup");
  // The text must match exactly, double dot included. The remote value scenario gets the same
  // sentences with "Disabled" as the reason.
  EXPECT_EQ(state["popups"][0]["text"],
            "There was a problem displaying this ads. No fill.. Please try again later.");
  EXPECT_FALSE(state["ads"]["loading"]);
  EXPECT_EQ(s.Quit(), 0);
}

TEST(AdsScenarioTest, TheBannerSitsAtTheBottomClearOfThePicturesAndTheWantedList) {
  for (const char* size : {"1080x1920", "1920x1080"}) {
    SCOPED_TRACE(size);
    AdsScenario s({}, size);
    const int height = std::string(size) == "1080x1920" ? 1920 : 1080;
    const json banner = s.State()["ads"]["banner"];
    ASSERT_TRUE(banner.is_object());
    EXPECT_EQ(banner["visible"], true);
    // A rect is x, y, width and height with y counted from the top, so y plus height equal to the
    // screen height puts the banner on the bottom edge.
    const double top = banner["rect"][1];
    EXPECT_DOUBLE_EQ(top + banner["rect"][3].get<double>(), height);
    EXPECT_GT(banner["rect"][3].get<double>(), 0);
    const json cameras = s.game.Send({{"cmd", "cameras"}});
    int pictures = 0;
    for (const json& camera : cameras["cameras"]) {
      if (!std::string(camera["name"]).starts_with("PictureCamera")) continue;
      ++pictures;
      // The lower edge of each picture may touch the top of the banner but not pass it.
      EXPECT_LE(camera["viewport"][1].get<double>() + camera["viewport"][3].get<double>(), top)
          << camera.dump();
    }
    // Guards the loop above, which would pass without checking anything if no camera had the
    // expected name. The flag for "WantedBar" below does the same.
    EXPECT_EQ(pictures, 2);
    bool sawWanted = false;
    const json ui = s.game.Send({{"cmd", "ui"}});
    for (const json& element : ui["elements"])
      if (element["name"] == "WantedBar") {
        sawWanted = true;
        EXPECT_LE(element["rect"][1].get<double>() + element["rect"][3].get<double>(), top);
      }
    EXPECT_TRUE(sawWanted);
    EXPECT_EQ(s.Quit(), 0);
  }
}

TEST(AdsScenarioTest, ARemoteValueHidesAPlacementAndOrdersAnother) {
  // Placement 3 is switched off and placement 2 gets an order of two networks. The setting is
  // itself JSON held in a string, so it is embedded as text in the file and not as an object.
  const std::string value =
      R"({"v2":[{"placementID":3,"show":false,"priority":[3]},{"placementID":2,"show":true,"priority":[2,3]}]})";
  const std::string server = WriteFile(
      "remote.json", json{{"ads_placement_config_2", value}, {"hint_prompt_interval", 15}}.dump());
  AdsScenario s({"--remote-config", server, "--ads", WriteFile("quick3.json", kQuickAds)});
  ASSERT_EQ(s.Ad("rewarded", 3)["ok"], true);
  s.Step(1);
  const json state = s.State();
  ASSERT_FALSE(state["popups"].empty());
  EXPECT_EQ(state["popups"][0]["text"],
            "There was a problem displaying this ads. Disabled. Please try again later.");
  EXPECT_TRUE(state["ads"]["fullscreen"].is_null()) << "no network was asked";
  ASSERT_EQ(s.Ad("interstitial", 2)["ok"], true);
  s.Step(1.5);
  const auto logs = s.Logs();
  // One network in the order has no helper and is logged as such, yet the ad still loads. A
  // missing network is passed over and does not end the request.
  EXPECT_TRUE(AdsScenario::Has(logs, "Reference to ads Helper of FAN is null"));
  EXPECT_TRUE(AdsScenario::Has(logs, "Bridge ad interstitial at placement 2: loaded"));
  EXPECT_EQ(s.Quit(), 0);
}

}  // namespace

// The rating, review, settings and push messaging played on the real binary through the bridge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "RoundScenario.h"

namespace {

using nlohmann::json;
using Testing::RoundScenario;

// Plays the real game up to two pop-ups and acts on them as a player would. One fixture wins stage
// 2 to reach the rating pop-up; the other opens the settings over stage 1. The tests then click,
// drag, change focus or push messages through the bridge, step the game so that it reacts, and
// compare the screen on top with the saved preferences, events, sounds, log lines and opened
// links.
class RateStageScenario : public RoundScenario {
 protected:
  RateStageScenario() : RoundScenario("1080x1920", "0.0166666667", "2") {}

  void Click(const std::string& name) { Ok(game.Send({{"cmd", "click"}, {"name", name}})); }
  // Wins stage 2 and waits for the rating pop-up that a rate stage shows first.
  void WinAndRate(int stars) {
    WinTheRound();
    Step(1.5);
    // The star and rate buttons belong to this pop-up, so the clicks are skipped if it is not on
    // top. Only this helper returns; the calling test carries on to its own checks.
    ASSERT_EQ(TopScreen(), "RatePopup");
    Click("Star" + std::to_string(stars));
    Click("RateButton");
    Step(0.8);
  }
  json Review() { return State()["review"]; }
  json Prefs() { return game.Send({{"cmd", "prefs"}})["prefs"]; }
};

TEST_F(RateStageScenario, FiveStarsOpenTheReviewSheetThenThanksThenTheWinPopUp) {
  WinAndRate(5);
  EXPECT_EQ(Review()["sheet"], true);
  EXPECT_EQ(Review()["launches"], 1);
  EXPECT_EQ(TopScreen(), "Popup") << "the thank-you box is up under the sheet";
  EXPECT_NE(Named(Events(), "Rate_Rated_5"), nullptr);
  EXPECT_EQ(Prefs()["HasReviewed"], 1);

  Click("ReviewSheetStar5");
  Click("ReviewSheetSubmit");
  Step(0.5);
  EXPECT_EQ(Review()["sheet"], false);
  EXPECT_EQ(Review()["submitted"], 1);
  EXPECT_EQ(State()["opened"], json::array()) << "a flow that ran opens no store page";

  Click("OkButton");
  Step(1.5);
  EXPECT_EQ(TopScreen(), "Win");
}

TEST_F(RateStageScenario, TwoStarsThankWithoutAReview) {
  WinAndRate(2);
  EXPECT_EQ(Review()["launches"], 0);
  EXPECT_EQ(Review()["sheet"], false);
  EXPECT_EQ(TopScreen(), "Popup");
  EXPECT_NE(Named(Events(), "Rate_Rated_2"), nullptr);
  Click("OkButton");
  Step(1.5);
  EXPECT_EQ(TopScreen(), "Win");
  // Saved after two stars too, although no review was launched, so the flag records that a rating
  // was given, not that a review was written.
  EXPECT_EQ(Prefs()["HasReviewed"], 1);
}

class SettingsScenario : public RoundScenario {
 protected:
  SettingsScenario() : RoundScenario("1080x1920", "0.0166666667", "1") {
    // Every test of this fixture starts with the settings pop-up already open over the round.
    Ok(game.Send({{"cmd", "click"}, {"name", "SettingButton"}}));
    Step(1);
  }
  void Click(const std::string& name) { Ok(game.Send({{"cmd", "click"}, {"name", name}})); }
  json Element(const std::string& name) {
    const json ui = game.Send({{"cmd", "ui"}});
    for (const json& e : ui["elements"])
      if (e["name"] == name) return e;
    // ASSERT cannot be used in a function that returns a value. The null returned after this
    // failure makes a numeric read such as get<double>() throw.
    ADD_FAILURE() << "no element " << name;
    return {};
  }
  json Prefs() { return game.Send({{"cmd", "prefs"}})["prefs"]; }
  json Sounds() { return game.Send({{"cmd", "sounds"}})["sounds"]; }
};

TEST_F(SettingsScenario, SwitchesChangeWhatIsSavedAndTheEffectsSliderWhatIsHeard) {
  ASSERT_EQ(TopScreen(), "SettingPopup");
  // The switches are expected to start on, so one click turns each off; the second click on the
  // music switch below restores full volume.
  Click("MusicToggle");
  Click("VibrateToggle");
  Step(0.2);
  json prefs = Prefs();
  EXPECT_EQ(prefs["BGM_VOLUME"], 0.0);
  EXPECT_EQ(prefs["VibrateSetting"], 0);
  EXPECT_EQ(Element("MusicSlider")["value"], 0.0) << "the slider follows its switch";
  Click("MusicToggle");
  EXPECT_EQ(Prefs()["BGM_VOLUME"], 1.0);

  // Drag the effects knob to the middle of its track, then tap a button that clicks.
  const json slider = Element("SoundSlider");
  const double y = slider["rect"][1].get<double>() + slider["rect"][3].get<double>() / 2;
  // The rect is x, y, width, height. The drag starts 40 pixels in from the right end: a track at x
  // 100, 400 wide, gives right 460, middle 300 and a dx of -160.
  const double right = slider["rect"][0].get<double>() + slider["rect"][2].get<double>() - 40;
  const double middle = slider["rect"][0].get<double>() + slider["rect"][2].get<double>() / 2;
  Ok(game.Send({{"cmd", "drag"},
                {"x", right},
                {"y", y},
                {"dx", middle - right},
                {"dy", 0},
                {"seconds", 0.2}}));
  const double level = Element("SoundSlider")["value"].get<double>();
  EXPECT_GT(level, 0.3);
  EXPECT_LT(level, 0.7);
  // Drops the sounds played so far, as a reply holds only those since the last one. Otherwise the
  // search below could find a tap from before the level changed.
  Sounds();
  Click("FeedbackButton");
  const json heard = Sounds();
  const auto tap = std::find_if(heard.begin(), heard.end(), [](const json& s) {
    return s["clip"].get<std::string>().find("sfx_button_tap") != std::string::npos;
  });
  ASSERT_NE(tap, heard.end()) << heard.dump();
  // The effects group is set to 20 ln(level) dB, which the mixer hears as 10^(dB / 20).
  EXPECT_NEAR((*tap)["volume"].get<double>(), std::pow(10.0, 20 * std::log(level) / 20), 0.01);
  EXPECT_LT((*tap)["volume"].get<double>(), 0.9);
  EXPECT_EQ(Prefs()["SFX_VOLUME"], 1.0) << "a slider alone does not save";

  const json opened = State()["opened"];
  ASSERT_EQ(opened.size(), 1u);
  // With a start position of 0, rfind can match only at the very beginning, which makes this a
  // prefix test.
  EXPECT_EQ(opened[0].get<std::string>().rfind("mailto:", 0), 0u);
  EXPECT_NE(opened[0].get<std::string>().find("subject=Double%20Take%20feedback"),
            std::string::npos);
}

TEST_F(SettingsScenario, TheStoreLinkSkipsTheWebPageWhenTheStoreAppTookTheFocus) {
  Click("RateButton");
  // Must come before the step: the focus has to be gone when the one-second wait for the web page
  // ends, and 1.5 seconds outlasts that wait.
  Ok(game.Send({{"cmd", "focus"}, {"has", false}}));
  Step(1.5);
  json opened = State()["opened"];
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "market://details?id=com.quarv.doubletake");
  Ok(game.Send({{"cmd", "focus"}, {"has", true}}));

  Click("SocialButton");  // no app answers this time: the web page follows after a second
  Step(1.5);
  opened = State()["opened"];
  // The list keeps growing over the run: the store link from above, then the social button's app
  // link and, at index 2, its web page.
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[2].get<std::string>().rfind("https://", 0), 0u);
  EXPECT_EQ(game.Send({{"cmd", "focus"}, {"has", "no"}})["ok"], false);
}

TEST_F(SettingsScenario, PushedMessagesAreLoggedWithTheirSender) {
  game.Send({{"cmd", "logs"}});
  Ok(game.Send({{"cmd", "push"}, {"from", "/topics/daily"}, {"data", {{"stage", "61"}}}}));
  {
    // A second way in, besides the push command: a file dropped in the inbox folder. The enclosing
    // braces close the stream, so the text is fully written before the game is stepped.
    std::ofstream file(std::filesystem::path(game.DataDir()) / "inbox" / "0001.json");
    file << R"({"from":"1234567890","data":{"kind":"reminder"}})";
  }
  Step(1);
  std::vector<std::string> lines;
  const json logs = game.Send({{"cmd", "logs"}});
  for (const json& line : logs["lines"]) lines.push_back(line["text"].get<std::string>());
  const auto has = [&](const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
  };
  EXPECT_TRUE(has("Received a new message from: /topics/daily"));
  EXPECT_TRUE(has("Received a new message from: 1234567890"));
  // The game removes an inbox file once it has taken the message.
  EXPECT_FALSE(
      std::filesystem::exists(std::filesystem::path(game.DataDir()) / "inbox" / "0001.json"));
  EXPECT_EQ(game.Send({{"cmd", "push"}, {"data", {}}})["ok"], false) << "a message needs a sender";
}

}  // namespace

// Message boxes raised over the real game screen through the bridge (development build): what
// "state.popups" reports, which button closes the box, the action it runs, and the settings
// pop-up's back key and analytics event.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GameProcess.h"

namespace {

using nlohmann::json;
using Testing::GameProcess;

// Drives the running game with JSON commands and checks what it reports about pop-ups. The
// constructor first brings the game to a clear round: the shield is down, the privacy policy is
// accepted and the log has been read once. Each test then sends a command, steps the game so that
// it can act on it, and reads the state, log or events back. A check made without the step in
// between would look at the screen before the pop-up had opened or closed.
class PopupScenarioTest : public ::testing::Test {
 protected:
  PopupScenarioTest()
      : game({"--scene", "GameFindDifference", "--stage", "1", "--size", "720x1280", "--fixed-dt",
              "0.0166666667", "--dev"}) {
    // Polls in quarter seconds, up to 20 times, so at most 5 seconds of game time; if the shield
    // is still up by then, set-up goes on without failing.
    for (int i = 0; i < 20 && State()["shield"] != "SHIELD_OFF"; ++i) Step(0.25);
    // A first start asks for the privacy policy over the round.
    Ok(game.Send({{"cmd", "click"}, {"name", "AcceptButton"}}));
    Step(1);
    game.Send({{"cmd", "logs"}});
  }

  // A failed ASSERT returns from this helper only, so the calling test is marked failed but keeps
  // running. The helper also lets the constructor check replies, where ASSERT cannot be used
  // directly.
  static void Ok(const json& reply) { ASSERT_EQ(reply["ok"], true) << reply.dump(); }
  json State() { return game.Send({{"cmd", "state"}}); }
  void Step(double seconds) { Ok(game.Send({{"cmd", "step"}, {"seconds", seconds}})); }
  bool Logged(const std::string& text) {
    const json lines = game.Send({{"cmd", "logs"}})["lines"];
    // Compares whole lines, so a logged text with anything added before or after does not match.
    return std::any_of(lines.begin(), lines.end(),
                       [&](const json& line) { return line["text"] == text; });
  }

  GameProcess game;
};

TEST_F(PopupScenarioTest, EachButtonClosesTheBoxOverTheGameScreenAndRunsItsAction) {
  struct Case {
    const char* scene;
    const char* type;
    const char* button;
    const char* logged;
  };
  for (const Case& c :
       {Case{"Popup", "OK", "OkButton", "Bridge pop-up closed: ok"},
        Case{"Popup", "YES_NO", "YesButton", "Bridge pop-up closed: ok"},
        Case{"Popup", "YES_NO", "NoButton", "Bridge pop-up closed: cancel"},
        Case{"WatchAdPopup", "YES_NO", "NoButton", "Bridge pop-up closed: cancel"}}) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.type + " " + c.button);
    Ok(game.Send({{"cmd", "popup"},
                  {"scene", c.scene},
                  {"type", c.type},
                  {"text", "Do you want to quit? Your progress will be lost."},
                  {"okText", std::string(c.type) == "OK" ? "" : "Quit"}}));
    Step(0.5);
    const json state = State();
    // The topmost screen comes first, with the round still listed under the box.
    EXPECT_EQ(state["screens"], json::array({c.scene, "GameFindDifference"}));
    // Has to stop the test here, because the next line takes element 0 of a constant array, which
    // must exist.
    ASSERT_EQ(state["popups"].size(), 1u);
    const json& popup = state["popups"][0];
    EXPECT_EQ(popup["scene"], c.scene);
    EXPECT_EQ(popup["type"], c.type);
    EXPECT_EQ(popup["title"], "NOTICE");
    EXPECT_EQ(popup["text"], "Do you want to quit? Your progress will be lost.");
    EXPECT_EQ(popup["buttons"],
              std::string(c.type) == "OK" ? json::array({"OK"}) : json::array({"Quit", "NO"}));

    // The back key never closes a message box.
    Ok(game.Send({{"cmd", "key"}, {"key", "back"}}));
    Step(0.5);
    EXPECT_EQ(State()["popups"].size(), 1u);

    Ok(game.Send({{"cmd", "click"}, {"name", c.button}}));
    Step(0.6);
    // Also the starting point for the next case: all four run in one game process, so a box left
    // open would spoil those after it.
    EXPECT_EQ(State()["screens"], json::array({"GameFindDifference"}));
    EXPECT_TRUE(State()["popups"].empty());
    EXPECT_TRUE(Logged(c.logged));
  }
}

TEST_F(PopupScenarioTest, TheSettingsPopupLogsItsEventAndTheBackKeyClosesIt) {
  game.Send({{"cmd", "events"}});
  Ok(game.Send({{"cmd", "popup"}, {"scene", "SettingPopup"}}));
  Step(0.5);
  const json popups = State()["popups"];
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0]["scene"], "SettingPopup");
  // Message boxes report "OK" or "YES_NO" here; the settings pop-up has an entry in the same list
  // but a null type.
  EXPECT_TRUE(popups[0]["type"].is_null());
  const json events = game.Send({{"cmd", "events"}})["events"];
  EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const json& e) {
    return e["name"] == "Popup_Setting_Show";
  })) << events.dump();

  Ok(game.Send({{"cmd", "key"}, {"key", "back"}}));
  Step(0.6);
  EXPECT_EQ(State()["screens"], json::array({"GameFindDifference"}));
}

TEST_F(PopupScenarioTest, ThePopupCommandChecksWhatItIsGiven) {
  // Each command breaks one field: a scene the command does not accept, an unknown type, and a
  // number where text belongs.
  for (const json& bad :
       {json{{"cmd", "popup"}, {"scene", "Home"}}, json{{"cmd", "popup"}, {"type", "MAYBE"}},
        json{{"cmd", "popup"}, {"text", 5}}}) {
    const json reply = game.Send(bad);
    EXPECT_EQ(reply["ok"], false) << bad.dump();
    EXPECT_TRUE(reply["error"].is_string());
  }
  EXPECT_TRUE(State()["popups"].empty());
}

}  // namespace

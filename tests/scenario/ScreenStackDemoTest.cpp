// The screen-stack demo played through the automation bridge: pushes, pops and replaces with
// the stack and shield read from "state", and screenshots taken mid-transition.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "GameProcess.h"

namespace {

using nlohmann::json;
using Testing::GameProcess;

// Each test starts its own game process on the DMain scene and drives it only through bridge
// commands. The clock is fixed at a sixtieth of a second per frame, so a frame count passed to
// Step is an exact stretch of game time: 30 frames are half a second. The tests act with Click or
// a key, step past the transition, then compare the stack and shield names from State.
class ScreenStackDemoTest : public ::testing::Test {
 protected:
  ScreenStackDemoTest()
      : game({"--scene", "DMain", "--size", "540x960", "--fixed-dt", "0.0166666667"}) {
    Step(40);  // start-up, the fade to opaque, the load and the fade to clear
  }

  void Step(int frames) { Ok(game.Send({{"cmd", "step"}, {"frames", frames}})); }
  // A failed ASSERT returns from this helper only, so the calling test is marked failed but
  // carries on.
  static void Ok(const json& reply) { ASSERT_EQ(reply["ok"], true) << reply.dump(); }
  json State() { return game.Send({{"cmd", "state"}}); }
  json Screens() { return State()["screens"]; }
  std::string Shield() { return State()["shield"].get<std::string>(); }
  void Click(const std::string& name) { Ok(game.Send({{"cmd", "click"}, {"name", name}})); }
  // Returns the raw bytes of the image file, so two shots compare unequal when any byte differs.
  std::string Shot(const std::string& name) {
    const std::string path = (std::filesystem::path(game.DataDir()) / name).string();
    Ok(game.Send({{"cmd", "screenshot"}, {"path", path}}));
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  GameProcess game;
};

TEST_F(ScreenStackDemoTest, StartsOnTheTopScreenWithTheShieldDown) {
  EXPECT_EQ(Screens(), json::array({"DTop"}));
  EXPECT_EQ(Shield(), "SHIELD_OFF");
}

TEST_F(ScreenStackDemoTest, PushesPopsAndReplacesWithTheShieldUpDuringTransitions) {
  const std::string settled = Shot("settled.png");
  Click("PushBottom");  // the pop-up's scene loads in the next frame
  // No frame has been stepped since the click, so the shield must already be up by the time the
  // click is answered.
  EXPECT_EQ(Shield(), "SHIELD_ON");
  Step(1);
  // The stack is listed from the top down.
  EXPECT_EQ(Screens(), json::array({"DPopup", "DTop"}));
  EXPECT_EQ(Shield(), "SHIELD_ON");
  Step(7);  // mid-slide
  const std::string sliding = Shot("sliding.png");
  // 1 + 7 + 20 = 28 frames since the click, a little under half a second.
  Step(20);
  EXPECT_EQ(Shield(), "SHIELD_OFF");
  const std::string shown = Shot("shown.png");
  EXPECT_NE(sliding, settled);
  EXPECT_NE(sliding, shown);

  Click("PopupPush");  // a second pop-up on the first
  Step(30);
  EXPECT_EQ(Screens(), json::array({"DPopup", "DPopup", "DTop"}));
  Ok(game.Send({{"cmd", "key"}, {"key", "back"}}));
  Step(2);
  EXPECT_EQ(Shield(), "SHIELD_ON") << "closing";
  Step(30);
  EXPECT_EQ(Screens(), json::array({"DPopup", "DTop"}));
  EXPECT_EQ(Shield(), "SHIELD_OFF");

  Click("PopupReplace");
  // A replace goes through a fade, not a slide, and leaves DSelect alone in place of the whole
  // stack.
  EXPECT_EQ(Shield(), "SHIELD_FADE_OUT");
  Step(6);
  const std::string fading = Shot("fading.png");
  EXPECT_NE(fading, shown);
  Step(40);
  EXPECT_EQ(Screens(), json::array({"DSelect"}));
  EXPECT_EQ(Shield(), "SHIELD_OFF");
}

TEST_F(ScreenStackDemoTest, EveryTransitionTypeOpensAndCloses) {
  for (const char* button : {"PushFade", "PushScale", "PushTop", "PushLeft", "PushRight",
                             "PushNone", "PushFull", "PushLegacy", "PushTemplate"}) {
    SCOPED_TRACE(button);
    Click(button);
    Step(30);
    const json screens = Screens();
    // Fatal, because the back key below needs a pushed screen to close, and the next button is
    // clicked from DTop.
    ASSERT_EQ(screens.size(), 2u) << screens.dump();
    EXPECT_EQ(Shield(), "SHIELD_OFF");
    Ok(game.Send({{"cmd", "key"}, {"key", "back"}}));
    Step(30);
    EXPECT_EQ(Screens(), json::array({"DTop"}));
  }
}

TEST_F(ScreenStackDemoTest, TheBackKeyWaitsForTheLoadingOverlay) {
  Click("ShowLoading");
  Ok(game.Send({{"cmd", "key"}, {"key", "back"}}));
  Step(2);
  EXPECT_EQ(Screens(), json::array({"DTop"})) << "nothing to close, and the key is ignored";
  // 2 + 70 frames make 1.2 seconds since the click.
  Step(70);  // the overlay goes after a second
  Click("PushNone");
  Step(10);
  Ok(game.Send({{"cmd", "key"}, {"key", "back"}}));
  Step(10);
  EXPECT_EQ(Screens(), json::array({"DTop"}));
}

}  // namespace

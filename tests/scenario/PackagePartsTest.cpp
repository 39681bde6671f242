// The game with parts of its package still to arrive, as the browser build plays on a slow or
// absent network: the game screen waits for its stage's pictures, says when the network is
// needed, keeps the map reachable, and starts the round once they arrive; the home map asks for
// the stages ahead. (No ads fill, so no interstitial stands between the round and the map.)
#include <gtest/gtest.h>

#include <string>

#include "GameProcess.h"
#include "round/GameFindDifferenceController.h"

namespace Testing {
namespace {

using nlohmann::json;
using QuarvFindDifference::Gameplay::GameFindDifferenceController;

class PackagePartsTest : public ::testing::Test {
 protected:
  PackagePartsTest()
      : game({"--scene", "GameFindDifference", "--stage", "1", "--size", "540x960", "--fixed-dt",
              "0.0166666667", "--ads", "nofill"}) {}

  json State() { return game.Send({{"cmd", "state"}}); }
  json Parts(json command) {
    command["cmd"] = "parts";
    const json reply = game.Send(command);
    EXPECT_EQ(reply["ok"], true) << reply.dump();
    return reply;
  }
  void Step(double seconds) { game.Send({{"cmd", "step"}, {"seconds", seconds}}); }
  bool WaitFor(const std::string& screen) {
    for (int i = 0; i < 40; ++i) {
      const json state = State();
      if (state["shield"] == "SHIELD_OFF" && !state["screens"].empty() &&
          state["screens"][0] == screen)
        return true;
      Step(0.25);
    }
    return false;
  }
  void Click(const std::string& name) { game.Send({{"cmd", "click"}, {"name", name}}); }
  // Back to stage 1 by the map: home from the game screen, then the first tile.
  void OpenStageOneFromTheMap() {
    Click("HomeButton");
    Step(0.5);
    if (State()["screens"][0] == "Popup") Click("YesButton");  // the quit question
    ASSERT_TRUE(WaitFor("Home"));
    Step(1);  // the map settles where the last stage played is
    const json home = State()["home"];
    for (const json& tile : home["tiles"])
      if (tile["order"] == 1) {
        const json& r = tile["rect"];
        game.Send({{"cmd", "tap"},
                   {"x", r[0].get<double>() + r[2].get<double>() / 2},
                   {"y", r[1].get<double>() + r[3].get<double>() / 2}});
      }
    ASSERT_TRUE(WaitFor("GameFindDifference"));
  }

  GameProcess game;
};

TEST_F(PackagePartsTest, AStageWaitsForItsPicturesSaysWhenTheNetworkIsNeededAndStartsWhenTheyCome) {
  ASSERT_TRUE(WaitFor("PolicyAgreement")) << State().dump();  // a first start asks first
  Click("AcceptButton");
  ASSERT_TRUE(WaitFor("GameFindDifference"));
  const json first = State()["gameScreen"];
  ASSERT_FALSE(first.is_null());
  const std::string part = "stage:" + first["stage"]["picture"].get<std::string>();

  // On its way: the screen says it is getting the stage ready, and no countdown runs.
  Parts({{"withhold", {part}}});
  OpenStageOneFromTheMap();
  Step(1);
  EXPECT_EQ(State()["gameScreen"]["message"], GameFindDifferenceController::kFetchingText);
  const double left = State()["round"]["timeLeft"].get<double>();
  Step(2);
  EXPECT_EQ(State()["round"]["timeLeft"].get<double>(), left) << "no countdown before the round";

  // Offline: the stage cannot come; the screen says so, no round runs, and home stays reachable.
  Parts({{"offline", true}});
  Step(3);
  json screen = State()["gameScreen"];
  EXPECT_EQ(screen["waitingForStage"], true);
  EXPECT_EQ(screen["ready"], false);
  EXPECT_EQ(screen["message"], GameFindDifferenceController::kNeedsNetworkText);
  EXPECT_TRUE(State()["round"].is_null() || State()["round"]["found"] == 0);

  // Back online, still on its way: the message stays as it is while the game tries again.
  Parts({{"offline", false}});
  Step(2.5);
  EXPECT_EQ(State()["gameScreen"]["message"], GameFindDifferenceController::kNeedsNetworkText);

  // It arrives: the round starts on its own and counts down.
  const json reply = Parts({{"release", {part}}});
  Step(0.5);
  screen = State()["gameScreen"];
  EXPECT_EQ(screen["waitingForStage"], false);
  EXPECT_EQ(screen["ready"], true);
  EXPECT_TRUE(screen["message"].is_null());
  EXPECT_EQ(State()["round"]["state"], "Playing");
  const double started = State()["round"]["timeLeft"].get<double>();
  Step(1);
  EXPECT_LT(State()["round"]["timeLeft"].get<double>(), started);

  // The game asked for the stage, and the map and the round fetched the next stages ahead.
  bool wanted = false;
  for (const json& name : reply["wanted"]) wanted = wanted || name == part;
  EXPECT_TRUE(wanted);
  EXPECT_FALSE(reply["prefetched"].empty());
  for (const json& name : reply["prefetched"])
    EXPECT_EQ(name.get<std::string>().rfind("stage:", 0), 0u) << name;
}

}  // namespace
}  // namespace Testing

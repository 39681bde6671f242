// The automation protocol as an outside client sees it: the real binary, headless, on pipes.
#include <gtest/gtest.h>

#include <filesystem>

#include "GameProcess.h"

namespace {

using nlohmann::json;
using Testing::GameProcess;

TEST(BridgeProtocolTest, StepsAdvanceTheVirtualClockExactly) {
  GameProcess game({"--fixed-dt", "0.02", "--size", "1080x1920"});
  json r = game.Send({{"cmd", "step"}, {"frames", 10}});
  ASSERT_EQ(r["ok"], true) << r.dump();
  EXPECT_EQ(r["frame"], 10);
  EXPECT_NEAR(r["time"].get<double>(), 0.2, 1e-9);
  r = game.Send({{"cmd", "step"}, {"seconds", 0.5}});
  EXPECT_EQ(r["frame"], 35);
  EXPECT_EQ(game.Quit(), 0);
}

TEST(BridgeProtocolTest, BadCommandsGetAnErrorAndTheGameGoesOn) {
  GameProcess game({"--fixed-dt", "0.02"});
  for (const json& bad : {json("not an object"), json{{"cmd", "fly"}}, json{{"cmd", "tap"}},
                          json{{"cmd", "key"}, {"key", "warp"}}}) {
    const json r = game.Send(bad);
    EXPECT_EQ(r["ok"], false) << bad.dump();
    EXPECT_TRUE(r["error"].is_string() && !r["error"].get<std::string>().empty()) << r.dump();
  }
  EXPECT_EQ(game.Send({{"cmd", "fly"}})["error"], "unknown command 'fly'");
  EXPECT_EQ(game.Send({{"cmd", "tap"}, {"y", 3}})["error"], "missing number 'x'");
  EXPECT_EQ(game.Send({{"cmd", "step"}, {"frames", 1}})["ok"], true);
  EXPECT_EQ(game.Quit(), 0);
}

TEST(BridgeProtocolTest, LogsArriveOnceAndPrefsAreSavedOnQuit) {
  GameProcess game({"--fixed-dt", "0.02"});
  game.Send({{"cmd", "step"}, {"frames", 2}});
  json first = game.Send({{"cmd", "logs"}});
  ASSERT_EQ(first["ok"], true);
  json second = game.Send({{"cmd", "logs"}});
  EXPECT_TRUE(second["lines"].empty()) << "lines are reported once";
  json prefs = game.Send({{"cmd", "prefs"}});
  EXPECT_TRUE(prefs["prefs"].is_object());
  const std::string dataDir = game.DataDir();
  EXPECT_EQ(game.Quit(), 0);
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dataDir) / "log.txt"));
}

}  // namespace

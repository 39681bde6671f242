// Stages made on the device, in the real game: made in the background on the home map at the
// bridge's word, kept in the data folder, and played in the next run like a packaged stage.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameProcess.h"

namespace {

using nlohmann::json;
using Testing::GameProcess;

TEST(MadeStages, AStageMadeInTheBackgroundIsPlayedInTheNextRun) {
  GameProcess home({"--scene", "Home", "--fixed-dt", "0.0166666667", "--size", "1080x1920"});
  ASSERT_EQ(home.Send({{"cmd", "made_stages"}, {"upTo", 61}})["ok"], true);
  json made;
  for (int i = 0; i < 40; ++i) {
    ASSERT_EQ(home.Send({{"cmd", "step"}, {"frames", 31}})["ok"], true);
    ASSERT_EQ(home.Send({{"cmd", "made_stages"}, {"wait", true}})["ok"], true);
    made = home.Send({{"cmd", "state"}})["madeStages"];
    if (made["stages"].size() == 1 && made["making"].is_null()) break;
  }
  ASSERT_EQ(made["stages"].size(), 1u) << made.dump();
  EXPECT_EQ(made["packagedLast"], 60);
  EXPECT_EQ(made["stages"][0]["order"], 61);
  EXPECT_TRUE(made["problems"].empty()) << made.dump();
  EXPECT_TRUE(made["givenUp"].empty()) << made.dump();
  const std::string picture = made["stages"][0]["picture"];
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(home.DataDir()) / "made" / picture /
                                      (picture + "_a.png")));
  ASSERT_EQ(home.Quit(), 0);

  GameProcess round({"--data-dir", home.DataDir(), "--scene", "GameFindDifference", "--stage",
                     "1000061", "--fixed-dt", "0.0166666667", "--size", "1080x1920"});
  ASSERT_EQ(round.Send({{"cmd", "step"}, {"seconds", 1.5}})["ok"], true);
  const json state = round.Send({{"cmd", "state"}});
  ASSERT_TRUE(state["round"].is_object()) << state.dump();
  EXPECT_EQ(state["round"]["total"], 7);
  EXPECT_EQ(state["madeStages"]["stages"].size(), 1u);
  // Its pictures and atlas came from the store: nothing about them was missing.
  const json logs = round.Send({{"cmd", "logs"}});
  for (const json& line : logs["lines"]) {
    if (line["level"] == "info") continue;
    const std::string text = line["text"];
    EXPECT_EQ(text.find(picture), std::string::npos) << text;
    EXPECT_EQ(text.find("not found"), std::string::npos) << text;
  }
  EXPECT_EQ(round.Quit(), 0);
}

}  // namespace

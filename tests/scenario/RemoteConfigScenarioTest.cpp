// Remote configuration in the real game: values from the --remote-config server file reach the
// game once analytics is ready, the packaged file serves by default, and a later run without the
// server still has the last activated values, even when the cache beside them is damaged.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "GameProcess.h"

namespace {

using nlohmann::json;
using Testing::GameProcess;
namespace fs = std::filesystem;

class RemoteConfigScenarioTest : public ::testing::Test {
 protected:
  RemoteConfigScenarioTest() {
    std::string pattern = (fs::temp_directory_path() / "dt-remote-XXXXXX").string();
    if (mkdtemp(pattern.data())) folder = pattern;
    fs::create_directories(folder / "data");
  }
  ~RemoteConfigScenarioTest() override {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  std::string ServerFile(const std::string& text) {
    const fs::path file = folder / "server.json";
    std::ofstream(file) << text;
    return file.string();
  }
  // A run on the game screen sharing this test's data folder.
  std::unique_ptr<GameProcess> Run(const std::string& remote, bool dev = true) {
    std::vector<std::string> args{
        "--scene",    "GameFindDifference", "--stage",    "1",
        "--fixed-dt", "0.0166666667",       "--data-dir", (folder / "data").string()};
    if (!remote.empty()) {
      args.push_back("--remote-config");
      args.push_back(remote);
    }
    if (dev) args.push_back("--dev");
    return std::make_unique<GameProcess>(args);
  }
  static json RemoteState(GameProcess& game, double seconds) {
    game.Send({{"cmd", "step"}, {"seconds", seconds}});
    return game.Send({{"cmd", "state"}})["remoteConfig"];
  }

  fs::path folder;
};

TEST_F(RemoteConfigScenarioTest, AServerValueReachesTheGameAndOutlivesTheServer) {
  {
    auto game = Run(ServerFile(R"({"hint_prompt_interval": 9, "big": 123456789012})"));
    const json before = RemoteState(*game, 0.1);
    EXPECT_EQ(before["fetched"], false);
    const json after = RemoteState(*game, 2);
    EXPECT_EQ(after["fetched"], true);
    EXPECT_EQ(after["values"]["hint_prompt_interval"],
              (json{{"value", "9"}, {"source", "remote"}}));
    EXPECT_EQ(after["values"]["ads_placement_config_2"]["source"], "default");
    EXPECT_EQ(game->Quit(), 0);
  }
  {
    // No server now: the values activated last time are read from the first frame on.
    auto game = Run("unreachable");
    const json state = RemoteState(*game, 2);
    EXPECT_EQ(state["fetched"], false) << "the fetch waits for its time-out";
    EXPECT_EQ(state["values"]["hint_prompt_interval"]["value"], "9");
    EXPECT_EQ(state["values"]["hint_prompt_interval"]["source"], "remote");
    EXPECT_EQ(game->Quit(), 0);
  }
}

TEST_F(RemoteConfigScenarioTest, ThePackagedValuesServeByDefaultAndADamagedCacheIsSetAside) {
  std::ofstream(folder / "data" / "remote_config_cache.json") << "{\"active\": [garbage";
  auto game = Run("");
  const json state = RemoteState(*game, 2);
  EXPECT_EQ(state["fetched"], true);
  EXPECT_EQ(state["values"]["hint_prompt_interval"], (json{{"value", "15"}, {"source", "remote"}}));
  // Reported before the bridge is up, so read from the log file.
  std::ifstream logFile(folder / "data" / "log.txt");
  const std::string logText{std::istreambuf_iterator<char>(logFile), {}};
  EXPECT_NE(logText.find("Remote config cache remote_config_cache.json is damaged"),
            std::string::npos);
  EXPECT_TRUE(fs::exists(folder / "data" / "remote_config_cache.json.damaged"));
  EXPECT_EQ(game->Quit(), 0);
}

TEST_F(RemoteConfigScenarioTest, AMissingServerFileIsRefusedAtTheCommandLine) {
  auto game = Run((folder / "nothing.json").string());
  EXPECT_EQ(game->Send({{"cmd", "state"}})["ok"], false) << "the game did not start";
}

// The designer's read-out in a development build: its tab opens a panel reporting the house-ad
// network, the placement table and every remote value with where it came from; the tab closes it.
TEST_F(RemoteConfigScenarioTest, TheAdsReadOutReportsTheNetworkAndTheRemoteValues) {
  auto game = Run("");  // the packaged values, placement table and all
  game->Send({{"cmd", "step"}, {"seconds", 4}});
  auto report = [&]() -> std::string {
    game->Send({{"cmd", "step"}, {"seconds", 1}});
    const json ui = game->Send({{"cmd", "ui"}});
    for (const json& e : ui["elements"])
      if (e.value("name", "") == "AdsDebugReport") return e.value("text", "");
    return {};
  };
  EXPECT_EQ(report(), "") << "closed until asked for";
  ASSERT_TRUE(game->Send({{"cmd", "click"}, {"name", "AdsDebugTab"}}).value("ok", false));
  const std::string open = report();
  EXPECT_NE(open.find("Network: online"), std::string::npos) << open;
  EXPECT_NE(open.find("Placements (ads_placement_config_2): remote table"), std::string::npos)
      << open;
  EXPECT_NE(open.find("REMOTE CONFIG  fetched yes"), std::string::npos) << open;
  EXPECT_NE(open.find("hint_prompt_interval = 15 (remote)"), std::string::npos) << open;
  game->Send({{"cmd", "click"}, {"name", "AdsDebugTab"}});
  EXPECT_EQ(report(), "") << "the tab closes it again";
}

}  // namespace

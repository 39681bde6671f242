// The promise that no win reported as saved is ever lost, checked the hard way: the real game
// is killed (SIGKILL, no chance to tidy up) at random moments while it wins stages, started
// again on the same data folder, and what it loads is compared with every win it had reported.
//
// CI runs a few dozen kills; the long run (DISABLED_, started by hand) many more. DT_KILLS sets
// the number of kills and DT_KILL_SEED replays a run.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "../GameProcess.h"

namespace {

using nlohmann::json;
using Testing::GameProcess;

int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoi(text) : fallback;
}

class KillTest : public ::testing::Test {
 protected:
  KillTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dt-kill-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    dataDir_ = pattern;
  }
  ~KillTest() override {
    std::error_code ignored;
    if (!HasFailure()) std::filesystem::remove_all(dataDir_, ignored);
  }

  std::unique_ptr<GameProcess> Start(int stage) {
    return std::make_unique<GameProcess>(std::vector<std::string>{
        "--data-dir", dataDir_, "--scene", "GameFindDifference", "--stage", std::to_string(stage),
        "--size", "540x960", "--fixed-dt", "0.0166666667"});
  }

  // Stage orders of the main story the loaded progress holds as completed.
  static std::set<int> CompletedStages(GameProcess& game) {
    std::set<int> completed;
    const json prefs = game.Send({{"cmd", "prefs"}})["prefs"];
    if (!prefs.contains("USER_DATA")) return completed;
    const json progress = json::parse(prefs["USER_DATA"].get<std::string>(), nullptr, false);
    if (progress.is_discarded()) return completed;
    const json stages = progress["storySaves"]["1"]["stageSaves"];
    if (!stages.is_object()) return completed;
    for (const auto& [order, save] : stages.items())
      if (save.value("isCompleted", false)) completed.insert(std::stoi(order));
    return completed;
  }

  // The round on screen, past the start's fade and the policy pop-up a new player is shown.
  static json ReadyRound(GameProcess& game) {
    for (int i = 0; i < 40; ++i) {
      const json state = game.Send({{"cmd", "state"}});
      const json screens = state.value("screens", json::array());
      if (!screens.empty() && screens[0] == "PolicyAgreement" && state["shield"] == "SHIELD_OFF")
        game.Send({{"cmd", "click"}, {"name", "AcceptButton"}});
      else if (state["shield"] == "SHIELD_OFF" && state["round"].is_object() &&
               state["round"]["state"] == "Playing")
        return state["round"];
      game.Send({{"cmd", "step"}, {"seconds", 0.25}});
    }
    return {};
  }

  // The commands that win the round: a tap on every difference, then time for the last star.
  static std::vector<json> WinningCommands(GameProcess& game, const json& round) {
    std::vector<json> commands;
    for (const json& d : round["differences"]) {
      const json at = game.Send({{"cmd", "world_to_screen"},
                                 {"camera", round["cameras"][1]},
                                 {"x", d["x"]},
                                 {"y", d["y"]}});
      commands.push_back({{"cmd", "tap"}, {"x", at["x"]}, {"y", at["y"]}});
    }
    commands.push_back({{"cmd", "step"}, {"seconds", 1.5}});
    commands.push_back({{"cmd", "state"}});
    // The win pop-up comes on: time to kill the game after the win has been reported.
    commands.push_back({{"cmd", "step"}, {"seconds", 0.5}});
    commands.push_back({{"cmd", "step"}, {"seconds", 0.5}});
    return commands;
  }

  // Plays toward a win and kills the game at a random moment; true when the game had reported
  // the win (the round's state Win, which comes only after the progress was written).
  bool PlayAndKill(int stage, std::mt19937& random, const std::set<int>& expected) {
    std::unique_ptr<GameProcess> game = Start(stage);
    // What this start loaded must hold every win reported before.
    const std::set<int> loaded = CompletedStages(*game);
    for (int won : expected)
      EXPECT_TRUE(loaded.contains(won)) << "the reported win of stage " << won << " was lost";
    const json logs = game->Send({{"cmd", "logs"}})["lines"];
    for (const json& line : logs) {
      const std::string text = line.value("text", "");
      EXPECT_EQ(text.find("starting with empty settings"), std::string::npos) << text;
      EXPECT_EQ(text.find("saved progress (USER_DATA) is damaged"), std::string::npos) << text;
    }
    const json round = ReadyRound(*game);
    if (!round.is_object()) {
      ADD_FAILURE() << "stage " << stage << " never became playable";
      return false;
    }
    const std::vector<json> commands = WinningCommands(*game, round);
    // Kill while sending command `cut` (sent, its reply awaited for a random few ms): in two
    // rounds of five after the win was reported (the last two steps), else anywhere before.
    const std::size_t n = commands.size();
    const bool afterTheWin = std::bernoulli_distribution(0.4)(random);
    const std::size_t cut = afterTheWin
                                ? std::uniform_int_distribution<std::size_t>(n - 2, n - 1)(random)
                                : std::uniform_int_distribution<std::size_t>(0, n - 3)(random);
    const int waitMs = std::uniform_int_distribution<int>(0, 25)(random);
    bool reported = false;
    for (std::size_t i = 0; i < commands.size(); ++i) {
      game->SendLine(commands[i].dump());
      const std::string reply = game->ReadReply(i == cut ? waitMs : 20000);
      if (i == cut) break;
      const json answer = json::parse(reply, nullptr, false);
      if (commands[i]["cmd"] == "state")
        reported =
            answer.is_object() && answer["round"].is_object() && answer["round"]["state"] == "Win";
    }
    game->Signal(SIGKILL);
    EXPECT_EQ(game->WaitForExit(20000), -SIGKILL);
    return reported;
  }

  void Run(int kills) {
    const unsigned seed = static_cast<unsigned>(
        FromEnvironment("DT_KILL_SEED", static_cast<int>(std::random_device{}())));
    std::mt19937 random(seed);
    SCOPED_TRACE(testing::Message() << "DT_KILL_SEED=" << seed << " data " << dataDir_);
    std::set<int> expected;
    int reportedWins = 0;
    for (int i = 0; i < kills && !HasFailure(); ++i) {
      const int stage = 1 + i % 60;  // the main story's stages, in order
      if (PlayAndKill(stage, random, expected)) {
        expected.insert(stage);
        ++reportedWins;
      }
    }
    // A last start sees every reported win, and quits in order.
    std::unique_ptr<GameProcess> game = Start(1);
    const std::set<int> loaded = CompletedStages(*game);
    for (int won : expected) EXPECT_TRUE(loaded.contains(won)) << "stage " << won << " was lost";
    EXPECT_EQ(game->Quit(), 0);
    // The moments were spread: some kills came before the win was reported, some after.
    if (kills >= 12) {
      EXPECT_GT(reportedWins, 0);
      EXPECT_LT(reportedWins, kills);
    }
    std::printf("%d kills, %d wins reported as saved (seed %u)\n", kills, reportedWins, seed);
  }

  std::string dataDir_;
};

TEST_F(KillTest, NoWinReportedAsSavedIsLostWhenTheGameIsKilled) {
  Run(FromEnvironment("DT_KILLS", 30));
}

// The long run: DT_KILLS (default 300) kills; started by hand, see the README.
TEST_F(KillTest, DISABLED_ManyKills) {
  Run(FromEnvironment("DT_KILLS", 300));
}

}  // namespace

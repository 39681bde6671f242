// JSON nested some 100,000 levels deep from each outside input of the real game: the remote
// configuration's server file, a push file in the inbox, and the bridge's push command. Each is
// refused with a clear message and the game goes on (writing such a value back out used to run
// out of stack).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameProcess.h"

namespace {

using nlohmann::json;
using Testing::GameProcess;
namespace fs = std::filesystem;

const std::string kDeep = std::string(100'000, '[') + std::string(100'000, ']');

enum class Input { ServerFile, InboxFile, BridgePush };

struct DeepInput {
  const char* name;
  Input input;
  std::string expected;  // in a log line, or in the bridge's reply
};

TEST(DeepJsonTest, EveryOutsideInputRefusesDeepNestingAndTheGameGoesOn) {
  const DeepInput cases[] = {
      {"server file", Input::ServerFile,
       "Remote config: the server file deep.json is nested more than 64 levels deep"},
      {"inbox file", Input::InboxFile,
       "Inbox file 1.json is not a message (nested more than 64 levels deep); kept as "
       "1.json.rejected"},
      {"bridge push", Input::BridgePush, "the command is nested more than 64 levels deep"},
  };
  for (const DeepInput& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir =
        fs::temp_directory_path() / ("dt-deep-" + std::to_string(::getpid()) + "-" + c.name);
    fs::remove_all(dir);
    fs::create_directories(dir / "data" / "inbox");
    std::vector<std::string> args{"--scene",    "Home", "--size",     "540x960",
                                  "--fixed-dt", "0.05", "--data-dir", (dir / "data").string()};
    if (c.input == Input::ServerFile) {
      std::ofstream(dir / "deep.json") << "{\"a\":" << kDeep << "}";
      args.insert(args.end(), {"--remote-config", (dir / "deep.json").string()});
    }
    if (c.input == Input::InboxFile)
      std::ofstream(dir / "data" / "inbox" / "1.json")
          << R"({"from":"sender","data":{"a":)" << kDeep << "}}";
    GameProcess game(args);
    ASSERT_EQ(game.Send({{"cmd", "step"}, {"seconds", 3}})["ok"], true);
    std::string said;
    json logs;
    if (c.input == Input::BridgePush) {
      ASSERT_TRUE(game.SendLine(R"({"cmd":"push","from":"sender","data":{"a":)" + kDeep + "}}"));
      const json reply = json::parse(game.ReadReply(10'000));
      EXPECT_EQ(reply["ok"], false);
      said = reply.value("error", "");
    } else {
      logs = game.Send({{"cmd", "logs"}})["lines"];
      for (const json& line : logs)
        if (said.empty() && line["text"].get<std::string>().find("nested") != std::string::npos)
          said = line["text"];
    }
    EXPECT_EQ(said, c.expected) << logs.dump();
    // Still answering, and a plain message still arrives.
    EXPECT_EQ(game.Send({{"cmd", "push"}, {"from", "sender"}, {"data", {{"k", "v"}}}})["ok"], true);
    EXPECT_EQ(game.Quit(), 0);
    fs::remove_all(dir);
  }
}

}  // namespace

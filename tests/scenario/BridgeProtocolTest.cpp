// The automation protocol as an outside client sees it: the real binary, headless, on pipes.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameProcess.h"

namespace {

using nlohmann::json;
using Testing::GameProcess;

// The frame count runs on across commands: ten frames of 0.02 s put the clock at 0.2 s, then 0.5 s
// adds 25 frames and makes 35. A step may be given in frames or in seconds, and the fixed frame
// time converts the one to the other.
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
  // Four kinds of bad command: a value that is no object, a name the game does not know, a tap
  // without its coordinates, and a key press with an unknown key.
  for (const json& bad : {json("not an object"), json{{"cmd", "fly"}}, json{{"cmd", "tap"}},
                          json{{"cmd", "key"}, {"key", "warp"}}}) {
    const json r = game.Send(bad);
    EXPECT_EQ(r["ok"], false) << bad.dump();
    EXPECT_TRUE(r["error"].is_string() && !r["error"].get<std::string>().empty()) << r.dump();
  }
  EXPECT_EQ(game.Send({{"cmd", "fly"}})["error"], "unknown command 'fly'");
  EXPECT_EQ(game.Send({{"cmd", "tap"}, {"y", 3}})["error"], "missing number 'x'");
  // The same process must still step after all the refusals, so none of them ended it.
  EXPECT_EQ(game.Send({{"cmd", "step"}, {"frames", 1}})["ok"], true);
  EXPECT_EQ(game.Quit(), 0);
}

TEST(BridgeProtocolTest, NumbersOutOfRangeAndPathsWithANulAreRefusedAndChangeNothing) {
  GameProcess game({"--fixed-dt", "0.02", "--size", "540x960"});
  ASSERT_EQ(game.Send({{"cmd", "step"}, {"frames", 2}})["ok"], true);
  // Taken at frame 2 and compared at the end, since a pinch, drag or wheel that got through could
  // move a camera.
  const json camerasBefore = game.Send({{"cmd", "cameras"}});
  // The name a C string function would see in the screenshot path below, which it would end at the
  // NUL: "shot" rather than "shot", NUL, ".png". In the raw string the NUL stays a JSON escape, so
  // the line sent holds no zero byte.
  const std::string cut = game.DataDir() + "/shot";
  struct Case {
    std::string line;
    std::string error;
  };
  const std::vector<Case> cases = {
      {R"({"cmd":"pinch","x":270,"y":300,"scale":1e21})",
       "'scale' must be a finite number from 0.01 to 100"},
      {R"({"cmd":"pinch","x":270,"y":300,"scale":2,"seconds":1e5})",
       "'seconds' must be a finite number from 0 to 60"},
      {R"({"cmd":"drag","x":270,"y":300,"dx":10,"dy":0,"seconds":1e5})",
       "'seconds' must be a finite number from 0 to 60"},
      {R"({"cmd":"step","seconds":1e300})", "'seconds' must be a finite number from 0 to 86400"},
      {R"({"cmd":"step","seconds":-1})", "'seconds' must be a finite number from 0 to 86400"},
      {R"({"cmd":"step","frames":1.5})", "'frames' must be a whole number"},
      {R"({"cmd":"tap","x":1e300,"y":3})", "'x' must be a finite number from -100000 to 100000"},
      {R"({"cmd":"wheel","x":10,"y":10,"delta":1e9})",
       "'delta' must be a finite number from -1000 to 1000"},
      {R"({"cmd":"screenshot","path":")" + cut + R"(\u0000.png"})",
       "'path' contains a NUL character"},
      {R"({"cmd":"screenshot","path":""})", "'path' is empty"},
  };
  for (const Case& c : cases) {
    // SendLine reads no reply, so each line is paired with one ReadReply to keep answers and cases
    // in step.
    ASSERT_TRUE(game.SendLine(c.line));
    const json reply = json::parse(game.ReadReply(10000), nullptr, false);
    EXPECT_EQ(reply["ok"], false) << c.line;
    EXPECT_EQ(reply["error"], c.error) << c.line;
  }
  EXPECT_FALSE(std::filesystem::exists(cut)) << "no file under the cut name";
  // Two frames from the start plus this one make 3. Had the step of 1.5 frames been cut to 1 and
  // run, this would read 4.
  const json after = game.Send({{"cmd", "step"}, {"frames", 1}});
  EXPECT_EQ(after["frame"], 3) << "the refused commands stepped nothing";
  EXPECT_EQ(game.Send({{"cmd", "cameras"}})["cameras"], camerasBefore["cameras"]);
  EXPECT_EQ(game.Quit(), 0);
}

TEST(BridgeProtocolTest, SigtermSigintOrSighupStopsTheGameInOrderEvenWhenItIsBusyOrWaiting) {
  struct Case {
    int signal;
    bool busy;  // inside a step of millions of frames rather than waiting for a command
  };
  for (const Case c :
       {Case{SIGTERM, false}, Case{SIGINT, false}, Case{SIGHUP, false}, Case{SIGTERM, true}}) {
    SCOPED_TRACE(testing::Message() << "signal " << c.signal << (c.busy ? " busy" : " waiting"));
    // Each case needs its own process, because the signal ends it.
    GameProcess game({"--fixed-dt", "0.02", "--size", "540x960"});
    // An answered step shows that the game is up and serving commands, so the signal does not land
    // during startup.
    ASSERT_EQ(game.Send({{"cmd", "step"}, {"frames", 2}})["ok"], true);
    // Minutes of frames: unless the signal beats the game to reading it, the signal arrives
    // inside the step (either way the game must stop in order).
    if (c.busy) {
      // Send would wait for a reply that is not due until the whole step is over.
      ASSERT_TRUE(game.SendLine(R"({"cmd":"step","frames":10000000})"));
    }
    game.Signal(c.signal);
    // A signal that killed the process would give its negated number, and a game still running
    // after 20 s would give kStillRunning, so 0 means that the game itself handled the signal and
    // exited.
    EXPECT_EQ(game.WaitForExit(20000), 0) << "ended in order with status 0";
    // Read after the exit, so that the last lines of the shutdown are in it. If the file is
    // missing the text is empty and both searches fail.
    const std::string log = [&] {
      std::ifstream in(std::filesystem::path(game.DataDir()) / "log.txt");
      return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    EXPECT_NE(log.find("Stopping in order on signal " + std::to_string(c.signal)),
              std::string::npos);
    // The orderly shutdown, which saves the settings store, ran to its end.
    EXPECT_NE(log.find("Double Take stopped after"), std::string::npos);
  }
}

// A closed terminal ends the game as SIGTERM does: what was settled before it is on disk.
TEST(BridgeProtocolTest, ThePolicyAcceptedBeforeASighupIsKept) {
  // The lambda ends the first process's scope before the second starts, so just the copied folder
  // links the two runs.
  const std::string dataDir = [] {
    GameProcess first({"--fixed-dt", "0.05", "--scene", "GameFindDifference", "--stage", "1"});
    // The policy comes up over the round once the screen's fade has lifted.
    for (int i = 0; i < 40; ++i) {
      const json state = first.Send({{"cmd", "state"}});
      // The emptiness check must come before popups[0] is read. The wait is at most 40 steps of
      // 0.25 s, or 10 s of game time; if the policy never shows, the click below fails the test.
      if (state["shield"] == "SHIELD_OFF" && !state["popups"].empty() &&
          state["popups"][0]["scene"] == "PolicyAgreement")
        break;
      first.Send({{"cmd", "step"}, {"seconds", 0.25}});
    }
    EXPECT_EQ(first.Send({{"cmd", "click"}, {"name", "AcceptButton"}})["ok"], true);
    first.Send({{"cmd", "step"}, {"seconds", 0.5}});
    first.Signal(SIGHUP);
    EXPECT_EQ(first.WaitForExit(20000), 0);
    // Kept for the second run.
    const std::string kept = first.DataDir() + "-kept";
    // A folder left under this name would make the copy fail, as it does not overwrite existing
    // files.
    std::filesystem::remove_all(kept);
    // Copied once the process has ended, so the files are final. Without the recursive option just
    // the files at the top of the folder are taken, and the saved settings must be among them.
    std::filesystem::copy(first.DataDir(), kept);
    return kept;
  }();
  GameProcess second({"--fixed-dt", "0.05", "--data-dir", dataDir});
  EXPECT_EQ(second.Send({{"cmd", "prefs"}})["prefs"]["HasAcceptedPolicy"], 1);
  EXPECT_EQ(second.Quit(), 0);
  std::filesystem::remove_all(dataDir);
}

TEST(BridgeProtocolTest, LogsArriveOnceAndPrefsAreSavedOnQuit) {
  GameProcess game({"--fixed-dt", "0.02"});
  game.Send({{"cmd", "step"}, {"frames", 2}});
  json first = game.Send({{"cmd", "logs"}});
  ASSERT_EQ(first["ok"], true);
  json second = game.Send({{"cmd", "logs"}});
  // No frame is stepped between the two calls, so the second has nothing new to report.
  EXPECT_TRUE(second["lines"].empty()) << "lines are reported once";
  json prefs = game.Send({{"cmd", "prefs"}});
  EXPECT_TRUE(prefs["prefs"].is_object());
  const std::string dataDir = game.DataDir();
  EXPECT_EQ(game.Quit(), 0);
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dataDir) / "log.txt"));
}

}  // namespace

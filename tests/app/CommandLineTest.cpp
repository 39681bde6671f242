// The command line refuses what would make a run hang, run on a broken clock, or quietly use the
// player's own data: each bad flag stops the game before it starts, with the option's name and
// its range in plain figures.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

// Pairs the parser's outcome with the text it printed on stderr, so that a case can check the
// refusal and its wording together.
struct Parsed {
  App::ParseResult result;
  std::string errors;
};

// Takes the arguments by value: argv needs writable characters, and the strings must outlive the
// call to the parser.
Parsed Parse(std::vector<std::string> args) {
  // The program name goes in before any pointer is taken, since an insertion into the vector can
  // move its strings.
  args.insert(args.begin(), "doubletake");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  // The array ends in a null pointer like the one main receives; argc comes from args and so does
  // not count it.
  argv.push_back(nullptr);
  testing::internal::CaptureStderr();
  Parsed parsed{App::ParseCommandLine(static_cast<int>(args.size()), argv.data()), {}};
  parsed.errors = testing::internal::GetCapturedStderr();
  return parsed;
}

TEST(CommandLineTest, BadFlagsAreRefusedWithTheirReason) {
  const std::string folder = std::filesystem::temp_directory_path().string();
  // The process id keeps the name from matching a folder that happens to exist.
  const std::string missing = folder + "/dt-no-such-folder-" + std::to_string(::getpid());
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  const std::string dtRange = "is not a number above 0 and at most 1";
  const Case cases[] = {
      {{"--fixed-dt", "1e9"}, "--fixed-dt: '1e9' " + dtRange},
      {{"--fixed-dt", "1.5"}, "--fixed-dt: '1.5' " + dtRange},
      {{"--fixed-dt", "nan"}, "--fixed-dt: 'nan' " + dtRange},
      {{"--fixed-dt", "inf"}, "--fixed-dt: 'inf' " + dtRange},
      {{"--fixed-dt", "0"}, "--fixed-dt: '0' " + dtRange},
      {{"--fixed-dt", "-0.01"}, "--fixed-dt: '-0.01' " + dtRange},
      {{"--dpi", "nan"}, "--dpi: 'nan' is not a number from 40 to 1000"},
      {{"--dpi", "39"}, "--dpi: '39' is not a number from 40 to 1000"},
      {{"--frames", "0"}, "--frames: '0' is not a number from 1 to 1000000000000"},
      {{"--stage", "0"}, "--stage: '0' is not a number from 1 to 2147483647"},
      {{"--now", ""}, "--now: expected a local time YYYY-MM-DDTHH:MM[:SS], got ''"},
      {{"--data-dir", ""}, "--data-dir: the folder name is empty"},
      {{"--resources", missing}, "--resources: Directory does not exist: " + missing},
      {{"--ads", folder}, "--ads: '" + folder + "' is a directory, not a rules file"},
  };
  // The expected text is searched for inside the captured output, so other words may stand around
  // it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    const Parsed parsed = Parse(c.args);
    EXPECT_FALSE(parsed.result.options);
    EXPECT_NE(parsed.result.exitCode, 0);
    EXPECT_NE(parsed.errors.find(c.says), std::string::npos) << parsed.errors;
  }
}

TEST(CommandLineTest, GoodValuesAtTheEdgesOfTheirRangesAreTaken) {
  // The figures sit on the limits: 1 is the highest step allowed, 40 the lowest dpi, and 1 the
  // lowest frame count and stage. The time leaves out its optional seconds.
  const Parsed parsed = Parse({"--fixed-dt", "1", "--dpi", "40", "--frames", "1", "--stage", "1",
                               "--now", "2026-12-24T23:10", "--data-dir", "some/folder"});
  ASSERT_TRUE(parsed.result.options) << parsed.errors;
  const App::Options& o = *parsed.result.options;
  EXPECT_EQ(o.fixedDt, 1.0);
  EXPECT_EQ(o.dpi, 40.0f);
  EXPECT_EQ(o.frames, 1);
  EXPECT_EQ(o.stage, 1);
  EXPECT_EQ(o.dataDir, "some/folder");
  ASSERT_TRUE(Parse({"--fixed-dt", "0.0166667"}).result.options);
  // The comparison is exact, so the value has to be read as a double; a detour through float would
  // change 0.0166667.
  EXPECT_EQ(*Parse({"--fixed-dt", "0.0166667"}).result.options->fixedDt, 0.0166667);
}

}  // namespace

#pragma once
// The game's command line.
#include <optional>
#include <string>

namespace App {

// The longest frame --fixed-dt may ask for, in seconds: a frame longer than the longest wait or
// animation only skips them, and an endless one never finishes.
inline constexpr double kMaxFixedDt = 1;

struct Options {
  bool headless = false;
  bool automation = false;
  std::optional<double> fixedDt;
  int width = 540;
  int height = 960;
  std::string dataDir;       // empty: the per-user preference folder
  std::string resourcesDir;  // empty: the package folder beside the binary
  std::string scene = "Main";
  std::optional<long long> frames;
  std::optional<int> stage;        // catalogue id of the stage the game screen opens with
  std::string firebase = "ready";  // desktop analytics readiness: ready, unavailable or never
  bool dev = false;                // development features for this run, whatever the build
  std::string authoringDir;        // the stage maker's content folder; empty: not an authoring run
  std::string ads =
      "fill";  // desktop ad network: fill, nofill, error, slow, offline or a rules file
  std::string review = "ok";  // desktop in-app review outcome: ok, fail or unavailable
  // Desktop remote-configuration server: a JSON file of values, "unreachable", or empty for the
  // packaged assets/remote_config.json.
  std::string remoteConfig;
  float dpi = 0;    // the screen's density for layout; 0: the system's (160 when headless)
  std::string now;  // calendar clock at start, "YYYY-MM-DDTHH:MM[:SS]" local; empty: the device's
};

// Parses argv. Returns the options, or an exit code when the program should stop at once
// (--help printed, or a usage error reported on standard error).
struct ParseResult {
  std::optional<Options> options;
  int exitCode = 0;
};
ParseResult ParseCommandLine(int argc, char** argv);

}  // namespace App

/*
 * Turns argv into Options, or into an exit code when the program should stop. CLI11 writes most
 * values straight into the Options fields and runs the attached validators while parsing; checks
 * that need more than a validator follow once parsing has succeeded. Those later refusals go
 * through Refuse, which reports on standard error and gives exit code 2.
 */
#include "app/CommandLine.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <iostream>
#include <limits>
#include <regex>

#include "platform/ads/AdNetworkRules.h"
#include "platform/device/CalendarClock.h"

namespace App {

namespace {
// The whole text must match, so "1080x1920 " with a trailing space fails. At most five digits a
// side keeps std::stoi from overflowing; the range test then refuses sizes such as 15x100 or
// 99999x100. `w` and `h` are already overwritten when that test fails, so the caller must not use
// them after false.
bool ParseSize(const std::string& text, int& w, int& h) {
  static const std::regex pattern(R"((\d{2,5})[xX](\d{2,5}))");
  std::smatch m;
  if (!std::regex_match(text, m, pattern)) return false;
  w = std::stoi(m[1]);
  h = std::stoi(m[2]);
  return w >= 16 && h >= 16 && w <= 16384 && h <= 16384;
}

// A finite number from `min` to `max` (above `min` when `aboveMin`), the range said in plain
// figures: CLI11's own ranges let NaN through and print a double with all of its 309 digits.
CLI::Validator NumberIn(double min, double max, bool aboveMin = false) {
  const std::string range = aboveMin ? fmt::format("above {} and at most {}", min, max)
                                     : fmt::format("from {} to {}", min, max);
  // The validator runs later, during parsing, so it captures the limits and the range text by
  // value. CLI11 takes an empty result as acceptance and any other text as the error.
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        double value = 0;
        const bool ok = CLI::detail::lexical_cast(text, value) && std::isfinite(value) &&
                        (aboveMin ? value > min : value >= min) && value <= max;
        // With the limits of --fixed-dt, 0 is refused and 1 accepted; without `aboveMin` the lower
        // limit itself passes.
        return ok ? std::string() : "'" + text + "' is not a number " + range;
      },
      "NUMBER " + range);
}

// Returns the exit code so that a caller can report and fill its ParseResult in one expression.
int Refuse(const char* option, const std::string& why) {
  std::fprintf(stderr, "%s: %s\n", option, why.c_str());
  return 2;
}
}  // namespace

ParseResult ParseCommandLine(int argc, char** argv) {
  Options o;
  CLI::App cli{"Double Take: find the differences between two pictures.", "doubletake"};
  std::string size;
  // These locals stand in for optional fields of Options; they are copied over at the end only if
  // their option was given, so their zeros never pass for a choice.
  double fixedDt = 0;
  long long frames = 0;
  int stage = 0;
  cli.add_flag("--headless", o.headless,
               "Run without a window or audio device (offscreen software rendering)");
  cli.add_flag("--automation", o.automation,
               "Read one JSON command per line on standard input and answer on standard output");
  // The option pointer is kept to ask count() after parsing. It belongs to `cli` and must not be
  // used beyond this function.
  auto* dtOption = cli.add_option("--fixed-dt", fixedDt,
                                  "Advance a virtual clock by SECONDS every frame (deterministic)")
                       ->type_name("SECONDS")
                       ->check(NumberIn(0, kMaxFixedDt, true));
  cli.add_option("--size", size,
                 "Window or screen size in pixels, e.g. 1080x1920 (default 540x960)")
      ->type_name("WxH");
  auto* dataDirOption =
      cli.add_option(
             "--data-dir", o.dataDir,
             "Folder for settings, saves and logs (default: the per-user preference folder)")
          ->type_name("DIR");
  cli.add_option("--resources", o.resourcesDir,
                 "Package folder holding Resources/ and assets/ (default: beside the binary)")
      ->type_name("DIR")
      ->check(CLI::ExistingDirectory);
  cli.add_option("--scene", o.scene, "First scene to load (default: Main)")->type_name("NAME");
  // The upper limit fits a long long, so an accepted count cannot overflow `frames`.
  auto* framesOption = cli.add_option("--frames", frames, "Run N frames, then quit cleanly")
                           ->type_name("N")
                           ->check(NumberIn(1, 1e12));
  auto* stageOption =
      cli.add_option("--stage", stage,
                     "Catalogue id of the stage to play (with --scene GameFindDifference)")
          ->type_name("ID")
          ->check(NumberIn(1, std::numeric_limits<int>::max()));
  cli.add_option("--firebase", o.firebase,
                 "Desktop analytics readiness: ready (after a short delay), unavailable or never")
      ->type_name("STATE")
      ->check(CLI::IsMember({"ready", "unavailable", "never"}));
  cli.add_option("--authoring", o.authoringDir,
                 "Authoring run: the stage maker saves designer stages into DIR (a content folder "
                 "the build reads, e.g. content/authoring) and into the package")
      ->type_name("DIR")
      ->check(CLI::ExistingDirectory);
  // No validator is attached, because the value may be a mode or a file of rules;
  // AdNetworkRules::FromOption judges it after parsing.
  cli.add_option(
         "--ads", o.ads,
         "Desktop ad network: fill (default, about 1 s), nofill, error, slow, offline, or a "
         "JSON file of rules per ad unit")
      ->type_name("MODE|FILE");
  cli.add_option("--review", o.review,
                 "Desktop in-app review: ok (the review sheet), fail (launching fails) or "
                 "unavailable (preparing fails)")
      ->type_name("OUTCOME")
      ->check(CLI::IsMember({"ok", "fail", "unavailable"}));
  // Either validator is enough: the exact word unreachable, or the path of an existing file.
  cli.add_option("--remote-config", o.remoteConfig,
                 "Desktop remote-configuration server: a JSON file of values (default: the "
                 "packaged assets/remote_config.json), or unreachable (fetches time out)")
      ->type_name("FILE|unreachable")
      ->check(CLI::IsMember({"unreachable"}) | CLI::ExistingFile);
  auto* nowOption =
      cli.add_option(
             "--now", o.now,
             "Start the calendar clock at this local time, e.g. 2026-12-24T23:10; it then runs "
             "with the game's clock")
          ->type_name("YYYY-MM-DDTHH:MM[:SS]");
  // The lower limit of 40 keeps 0 out of reach of the command line, so 0 in Options still means
  // that no density was asked for.
  cli.add_option("--dpi", o.dpi,
                 "The screen's density in dots per inch, for sizing buttons to a thumb (default: "
                 "the system's; 160 when headless), e.g. 420 for a 1080x1920 phone")
      ->type_name("N")
      ->check(NumberIn(40, 1000));
  cli.add_flag("--dev", o.dev, "Development build for this run (debug mode, analytics name check)");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 reports --help through the same exception type as a usage error. exit() prints the
    // fitting text and returns the code, which is 0 for help, so empty options do not by
    // themselves mean failure.
    const int code = cli.exit(e);
    return {std::nullopt, code};
  }
  // An empty --size counts as not given and leaves the default 540x960.
  if (!size.empty() && !ParseSize(size, o.width, o.height))
    return {std::nullopt,
            Refuse("--size", "expected WIDTHxHEIGHT such as 1080x1920, got '" + size + "'")};
  // An empty name (a script's unset variable) would quietly mean the player's own folder.
  if (dataDirOption->count() && o.dataDir.empty())
    return {std::nullopt, Refuse("--data-dir",
                                 "the folder name is empty; leave the option out "
                                 "to use the player's own data folder")};
  // Only the verdict is used and the parsed rules are dropped; GameApp::StartPlatform reads the
  // same text again. Testing it here stops a bad value with a usage error before anything starts.
  if (std::string error; !Platform::Ads::AdNetworkRules::FromOption(o.ads, error))
    return {std::nullopt, Refuse("--ads", error)};
  // Asking count() rather than testing for empty text means that --now "" is refused, while
  // leaving the option out keeps the device's time.
  if (nowOption->count() && !Platform::CalendarClock::ParseIso(o.now))
    return {std::nullopt,
            Refuse("--now", "expected a local time YYYY-MM-DDTHH:MM[:SS], got '" + o.now + "'")};
  // Without these tests a plain start would carry a frame length of 0, a limit of 0 frames and
  // stage 0. GameApp takes a set `frames` as a limit, so 0 would end the run after its first step.
  if (dtOption->count()) o.fixedDt = fixedDt;
  if (framesOption->count()) o.frames = frames;
  if (stageOption->count()) o.stage = stage;
  return {o, 0};
}

}  // namespace App

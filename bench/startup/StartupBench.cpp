// Process start to the first frame of the boot screen and of the home screen, each against a
// bare SDL program that opens the same kind of renderer and draws one frame, timed in the same
// run. Each iteration starts the three processes once (fresh data folders) and reports
// milliseconds and the ratios game / bare.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "../../tests/scenario/GameProcess.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double BareFrame() {
  const auto start = Clock::now();
  FILE* pipe = popen(DT_BARE_BINARY, "r");
  if (!pipe) throw std::runtime_error("cannot start the bare program");
  char line[32] = {};
  const bool drew = std::fgets(line, sizeof line, pipe) != nullptr;
  const double ms = MillisecondsSince(start);
  pclose(pipe);
  if (!drew) throw std::runtime_error("the bare program drew nothing");
  return ms;
}

// Starts the game on `scene` and steps one frame at a time until the screen is on the stack:
// that frame has been drawn when the step's reply comes back.
double GameFirstFrame(const char* scene) {
  const auto start = Clock::now();
  Testing::GameProcess game({"--size", "1080x1920", "--fixed-dt", "0.0166667", "--scene", scene});
  for (int frame = 0; frame < 600; ++frame) {
    game.Send({{"cmd", "step"}, {"frames", 1}});
    const nlohmann::json state = game.Send({{"cmd", "state"}});
    const nlohmann::json& screens = state["screens"];
    if (!screens.empty() && screens[0] == scene) {
      const double ms = MillisecondsSince(start);
      game.Quit();
      return ms;
    }
  }
  throw std::runtime_error(std::string("the game never showed ") + scene);
}

void BM_StartUpToFirstFrame(benchmark::State& state) {
  double bare = 0, boot = 0, home = 0;
  for (auto _ : state) {
    const double b = BareFrame();
    const double s = GameFirstFrame("Main");
    const double h = GameFirstFrame("Home");
    bare += b;
    boot += s;
    home += h;
    state.SetIterationTime((b + s + h) / 1000.0);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["bare_ms"] = bare / n;
  state.counters["boot_ms"] = boot / n;
  state.counters["home_ms"] = home / n;
  state.counters["boot_ratio"] = boot / bare;
  state.counters["home_ratio"] = home / bare;
}
BENCHMARK(BM_StartUpToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

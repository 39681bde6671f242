// Making one stage on the device, as the background worker does: planned from its order, drawn,
// its differences made and checked, its files ready to store. Counters: the bytes it stores,
// the peak memory the make added above what the process held before it, and what it still holds
// once the stage is handed over.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/made/MadeStageMaker.h"
#include "engine/log/Log.h"

namespace {

using QuarvFindDifference::Common::MadeStageMaker;

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"), or 0.
long StatusKb(const std::string& field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  return 0;
}

// Resets the peak to what is resident now, so the next peak is this make's.
void ResetPeak() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

void BM_MakeStage(benchmark::State& state) {
  Engine::Log::SetConsoleEnabled(false);
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("dt-made-bench-" + std::to_string(::getpid()));
  int order = 61;
  double bytes = 0, peakAdded = 0, kept = 0;
  long count = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ResetPeak();
    const long before = StatusKb("VmRSS");
    state.ResumeTiming();
    std::vector<std::string> problems;
    {
      auto made = MadeStageMaker::Make(order++, scratch, problems);
      if (!made) {
        state.SkipWithError("a stage could not be made");
        break;
      }
      bytes += static_cast<double>(made->Bytes());
    }
    state.PauseTiming();
    peakAdded += static_cast<double>(StatusKb("VmHWM") - before) / 1024.0;
    kept += static_cast<double>(StatusKb("VmRSS") - before) / 1024.0;
    ++count;
    state.ResumeTiming();
  }
  if (count > 0) {
    state.counters["stored_KB"] = bytes / count / 1024.0;
    state.counters["peak_added_MB"] = peakAdded / count;
    state.counters["kept_MB"] = kept / count;
  }
}
// Each iteration is a stage of its own (orders 61, 62, ...), so the themes take their turns.
BENCHMARK(BM_MakeStage)->Unit(benchmark::kMillisecond)->Iterations(12);

}  // namespace

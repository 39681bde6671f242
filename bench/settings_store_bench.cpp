// The cost of one settings-store Save with the player's progress text at 50 KB: encoding plus the
// write-temp -> fsync -> backup link -> rename -> folder fsync sequence on the temporary folder's
// file system. The encode-only figure separates CPU work from the disk.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/storage/SettingsFileFormat.h"
#include "engine/storage/SettingsStore.h"

namespace {

constexpr std::size_t kTextSize = 50 * 1024;

// Builds exactly kTextSize bytes. An entry is at most 37 bytes here, so the loop, stopping at
// 51,136 or just past it, ends below 51,198; the resize therefore only pads with spaces and never
// cuts an entry, and the closing two characters make 51,200.
std::string ProgressText() {
  std::string text = R"({"version":"1","stages":[)";
  for (int i = 0; text.size() < kTextSize - 64; ++i)
    text += fmt::format(R"({{"id":{},"stars":{},"locked":false}},)", i, i % 4);
  text.resize(kTextSize - 2, ' ');
  return text + "]}";
}

void Fill(Engine::SettingsStore& store) {
  store.SetString("USER_DATA", ProgressText());
  store.SetInt("OPEN_COUNT", 12);
  store.SetFloat("BGM_VOLUME", 0.8f);
  store.SetString("GameDatabaseVersion", "0.1.0");
}

// Owns a folder for one benchmark run. Process id plus a random number keeps simultaneous runs
// apart.
class BenchFolder {
 public:
  BenchFolder() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            fmt::format("dt-settings-bench-{}-{:08x}", ::getpid(), random());
    std::filesystem::create_directories(path_);
  }
  ~BenchFolder() {
    // The error_code overload reports failure without a filesystem exception, which must not
    // escape a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void SettingsStoreSave50KbText(benchmark::State& state) {
  // Declared before the store, so it is destroyed after it and the folder outlasts the store using
  // it.
  BenchFolder folder;
  Engine::SettingsStore store(folder.Path() / "settings.dat");
  Fill(store);
  for (auto _ : state) {
    if (!store.Save()) {
      state.SkipWithError("Save failed");
      break;
    }
  }
  // Counts the progress text alone; the three small entries and the format's own bytes are left
  // out of the throughput.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kTextSize));
}
BENCHMARK(SettingsStoreSave50KbText)->Unit(benchmark::kMicrosecond);

void SettingsStoreEncode50KbText(benchmark::State& state) {
  Engine::SettingsStore store;
  Fill(store);
  // DoNotOptimize keeps the unused encoded result from being discarded.
  for (auto _ : state)
    benchmark::DoNotOptimize(Engine::SettingsFileFormat::Encode(store.Entries()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kTextSize));
}
BENCHMARK(SettingsStoreEncode50KbText)->Unit(benchmark::kMicrosecond);

}  // namespace

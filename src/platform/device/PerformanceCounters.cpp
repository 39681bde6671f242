/*
 * Turns two /proc text files into numbers, reading the file again at each call. The processor
 * counter keeps its previous reading in last_ and reports the change since then, while the memory
 * counter keeps nothing but its path.
 */
#include "platform/device/PerformanceCounters.h"

#include <fstream>
#include <sstream>
#include <string>

namespace Platform {

namespace {
std::optional<std::string> ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

ProcessorTimeCounter::ProcessorTimeCounter(std::filesystem::path statFile)
    : file_(std::move(statFile)) {
  // This read only tests availability and leaves last_ empty, so the first NextValue still returns
  // 0.
  if (auto text = ReadAll(file_)) available_ = ParseStat(*text).has_value();
}

std::optional<ProcessorTimeCounter::Ticks> ProcessorTimeCounter::ParseStat(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::string label;
  if (!(in >> label) || label != "cpu") return std::nullopt;
  // user nice system idle iowait irq softirq steal: idle and iowait are the waiting share.
  std::uint64_t field[8] = {};
  int read = 0;
  while (read < 8 && in >> field[read]) ++read;
  if (read < 4) return std::nullopt;
  Ticks ticks;
  for (int i = 0; i < read; ++i) ticks.total += field[i];
  // Fields 100 0 50 800 50 give a total of 1000 and 150 busy.
  ticks.busy = ticks.total - field[3] - (read > 4 ? field[4] : 0);
  return ticks;
}

float ProcessorTimeCounter::NextValue() {
  const auto text = ReadAll(file_);
  const auto now = text ? ParseStat(*text) : std::nullopt;
  // A failed read keeps last_, so the next good one covers the whole gap.
  if (!now) return 0;
  float value = 0;
  // Guards against dividing by zero and against unsigned wrap-around. Going from 150 busy of 1000
  // to 200 of 1200 gives 100 * 50 / 200 = 25.
  if (last_ && now->total > last_->total && now->busy >= last_->busy)
    value = 100.f * static_cast<float>(now->busy - last_->busy) /
            static_cast<float>(now->total - last_->total);
  last_ = now;
  return value;
}

AvailableMemoryCounter::AvailableMemoryCounter(std::filesystem::path meminfoFile)
    : file_(std::move(meminfoFile)) {}

std::optional<float> AvailableMemoryCounter::ParseMeminfo(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string key;
    double kib = 0;
    if (fields >> key >> kib && key == "MemAvailable:") return static_cast<float>(kib / 1024.0);
  }
  return std::nullopt;
}

std::optional<float> AvailableMemoryCounter::NextValue() const {
  const auto text = ReadAll(file_);
  return text ? ParseMeminfo(*text) : std::nullopt;
}

}  // namespace Platform

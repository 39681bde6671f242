#pragma once
// The system's performance counters the debug tools read: the whole machine's processor load
// (a rate, so each reading covers the time since the previous one; the first reads 0) and the
// memory still available. Read from /proc on Linux and Android; elsewhere they are absent.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace Platform {

class ProcessorTimeCounter {
 public:
  // Reads the given stat file (tests); the system's by default.
  explicit ProcessorTimeCounter(std::filesystem::path statFile = "/proc/stat");
  bool Available() const { return available_; }
  // Percent of processor time spent busy since the previous reading (0 at the first).
  float NextValue();

  // The busy and total ticks of the "cpu" line of a stat text; nullopt when there is none.
  struct Ticks {
    std::uint64_t busy = 0, total = 0;
  };
  static std::optional<Ticks> ParseStat(std::string_view text);

 private:
  std::filesystem::path file_;
  std::optional<Ticks> last_;
  bool available_ = false;
};

class AvailableMemoryCounter {
 public:
  explicit AvailableMemoryCounter(std::filesystem::path meminfoFile = "/proc/meminfo");
  bool Available() const { return NextValue().has_value(); }
  // Mebibytes available to start new programs; nullopt when unknown.
  std::optional<float> NextValue() const;

  static std::optional<float> ParseMeminfo(std::string_view text);

 private:
  std::filesystem::path file_;
};

}  // namespace Platform

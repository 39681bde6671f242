#pragma once
// Desktop crash reporting: custom keys, log lines and non-fatal exceptions as JSON lines in the
// data folder's crash-log file ({"time","key","value"}, {"time","log"},
// {"time","exception":{"type","message"}}), also kept in memory for tests.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <mutex>
#include <vector>

#include "platform/firebase/Crashlytics.h"
#include "platform/firebase/JsonLinesFile.h"

namespace Platform::Firebase {

class DesktopCrashlytics final : public Crashlytics {
 public:
  static constexpr const char* kFileName = "crashlog.jsonl";

  explicit DesktopCrashlytics(std::filesystem::path file) : file_(std::move(file)) {}

  void SetCustomKey(std::string_view key, std::string_view value) override;
  void Log(std::string_view message) override;
  void RecordException(std::string_view type, std::string_view message) override;

  // Every line written so far, without its time stamp.
  std::vector<nlohmann::ordered_json> Lines() const;

 private:
  void Write(nlohmann::ordered_json entry);

  JsonLinesFile file_;
  mutable std::mutex mutex_;
  std::vector<nlohmann::ordered_json> lines_;
};

}  // namespace Platform::Firebase

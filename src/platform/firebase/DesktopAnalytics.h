#pragma once
// Desktop analytics: every event becomes a JSON line {"time","name","params"} in the data
// folder's analytics file, and is kept in memory for the automation bridge until taken.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/firebase/Analytics.h"
#include "platform/firebase/JsonLinesFile.h"

namespace Platform::Firebase {

struct LoggedEvent {
  std::string name;
  nlohmann::ordered_json params;  // parameter name -> value, in the order given
  bool operator==(const LoggedEvent&) const = default;
};

class DesktopAnalytics final : public Analytics {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  explicit DesktopAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

  void LogEvent(std::string_view name, std::span<const Parameter> parameters) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;

  // Each event's line also goes to `forward` (the browser build's collector); set before the
  // first event.
  void ForwardTo(std::function<void(const nlohmann::ordered_json&)> forward) {
    forward_ = std::move(forward);
  }

  // The events logged since the previous call.
  std::vector<LoggedEvent> TakeEvents();
  std::map<std::string, std::string> UserProperties() const;

 private:
  JsonLinesFile file_;
  mutable std::mutex mutex_;
  std::vector<LoggedEvent> pending_;
  std::map<std::string, std::string> userProperties_;
  std::function<void(const nlohmann::ordered_json&)> forward_;
};

}  // namespace Platform::Firebase

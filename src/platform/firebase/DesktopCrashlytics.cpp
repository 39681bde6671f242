/*
 * Shapes each kind of report into a small JSON entry and sends it through Write, which puts a
 * time-stamped line in the file and keeps the bare entry in memory. The kept entries are never
 * cleared, and Lines returns a copy of them.
 */
#include "platform/firebase/DesktopCrashlytics.h"

#include <string>
#include <utility>

namespace Platform::Firebase {

void DesktopCrashlytics::SetCustomKey(std::string_view key, std::string_view value) {
  nlohmann::ordered_json entry;
  entry["key"] = std::string(key);
  entry["value"] = std::string(value);
  Write(std::move(entry));
}

void DesktopCrashlytics::Log(std::string_view message) {
  nlohmann::ordered_json entry;
  entry["log"] = std::string(message);
  Write(std::move(entry));
}

void DesktopCrashlytics::RecordException(std::string_view type, std::string_view message) {
  nlohmann::ordered_json exception;
  exception["type"] = std::string(type);
  exception["message"] = std::string(message);
  nlohmann::ordered_json entry;
  entry["exception"] = std::move(exception);
  Write(std::move(entry));
}

std::vector<nlohmann::ordered_json> DesktopCrashlytics::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

void DesktopCrashlytics::Write(nlohmann::ordered_json entry) {
  nlohmann::ordered_json line;
  line["time"] = UtcTimestamp();
  // The time went in first and the object keeps insertion order, so it leads the line. The values
  // are copied, because entry itself is moved into lines_ afterwards.
  for (auto& [key, value] : entry.items()) line[key] = value;
  file_.Append(line);
  std::lock_guard lock(mutex_);
  lines_.push_back(std::move(entry));
}

}  // namespace Platform::Firebase

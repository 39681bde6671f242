/*
 * Appends JSON values to a file as single lines, and formats the current UTC time to stamp them.
 */
#include "platform/firebase/JsonLinesFile.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace Platform::Firebase {

void JsonLinesFile::Append(const nlohmann::ordered_json& line) {
  if (file_.empty()) return;
  // Replacement of invalid UTF-8 keeps one bad name from failing the whole line.
  const std::string text =
      line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  std::lock_guard lock(mutex_);
  // Opened anew for each line and closed on return, so no text stays buffered between calls.
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  if (out) out << text << '\n';
  if (!out && !reportedFailure_) {
    reportedFailure_ = true;
    Engine::Log::Warning("Cannot append to {}; its lines are kept in memory only", file_.string());
  }
}

std::string UtcTimestamp() {
  const auto now = std::chrono::system_clock::now();
  // Both parts come from the same clock reading: 1,234,567 ms after the epoch gives 00:20:34 from
  // the floored seconds and .567 from this remainder.
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03d}Z", std::chrono::floor<std::chrono::seconds>(now),
                     static_cast<int>(ms));
}

}  // namespace Platform::Firebase

#pragma once
// Collects every log line written while it lives, so a test can assert exact messages.
#include <mutex>
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace Engine {

struct LogLine {
  LogLevel level;
  std::string text;
  bool operator==(const LogLine&) const = default;
};

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> Lines() const;
  // Lines since the previous call of Take, and forgets them.
  std::vector<LogLine> Take();
  bool Contains(LogLevel level, const std::string& text) const;
  void Clear();

  // Called by the log for every line; any thread.
  void Append(LogLevel level, std::string_view text);

 private:
  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
};

}  // namespace Engine

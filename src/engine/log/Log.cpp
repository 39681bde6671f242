/*
 * Sends each line to standard error, to a log file when one is open and to the attached captures,
 * through a single service that the free functions and LogCapture share. The service's mutex
 * guards the loggers, the console switch and the list of captures, while each LogCapture guards
 * its own lines with a mutex of its own. A capture attaches itself on construction and detaches on
 * destruction.
 */
#include "engine/log/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/log/LogCapture.h"

namespace Engine {

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  // Reached only by a value outside the three enumerators, such as one cast from an integer; it is
  // named like Info, and ToSpd falls back the same way.
  return "info";
}

namespace {

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return spdlog::level::info;
    case LogLevel::Warning:
      return spdlog::level::warn;
    case LogLevel::Error:
      return spdlog::level::err;
  }
  return spdlog::level::info;
}

// The one live log: standard error always (standard output belongs to the automation bridge),
// a file when opened, and the captures of running tests.
class LogService {
 public:
  // Built on first use, which the language makes thread-safe, so code that logs during static
  // initialisation already finds a working service.
  static LogService& Get() {
    static LogService service;
    return service;
  }

  void Write(LogLevel level, std::string_view text) {
    std::vector<LogCapture*> captures;
    {
      std::lock_guard lock(mutex_);
      if (consoleEnabled_) console_->log(ToSpd(level), text);
      if (file_) {
        file_->log(ToSpd(level), text);
        // Warnings and errors are flushed at once, so they are not left in the buffer if the
        // process dies; info lines may wait for a later flush.
        if (level != LogLevel::Info) file_->flush();
      }
      captures = captures_;
    }
    for (LogCapture* capture : captures) capture->Append(level, text);
  }

  bool OpenFile(const std::string& path) {
    try {
      // The sink opens the file here and throws on failure, before file_ is touched, so a failed
      // call leaves a file opened earlier in use. 1 << 20 is 1,048,576 bytes, the size limit at
      // which the sink rotates.
      auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, 1 << 20, 3);
      auto logger = std::make_shared<spdlog::logger>("file", sink);
      logger->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
      // Locked inside the try block, so the mutex is free again when the catch handler calls
      // Write, which locks it too; std::mutex is not recursive.
      std::lock_guard lock(mutex_);
      file_ = logger;
      return true;
    } catch (const spdlog::spdlog_ex& e) {
      Write(LogLevel::Warning, std::string("Cannot open the log file: ") + e.what());
      return false;
    }
  }

  void CloseFile() {
    std::lock_guard lock(mutex_);
    if (file_) file_->flush();
    file_.reset();
  }

  void SetConsoleEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    consoleEnabled_ = enabled;
  }

  void Attach(LogCapture* capture) {
    std::lock_guard lock(mutex_);
    captures_.push_back(capture);
  }
  void Detach(LogCapture* capture) {
    std::lock_guard lock(mutex_);
    captures_.erase(std::remove(captures_.begin(), captures_.end(), capture), captures_.end());
  }

 private:
  LogService() {
    // Constructed directly, not through spdlog's factory functions, so the logger is not entered
    // in spdlog's global registry and its name cannot clash there.
    console_ = std::make_shared<spdlog::logger>("console",
                                                std::make_shared<spdlog::sinks::stderr_sink_mt>());
    console_->set_pattern("[%l] %v");
  }

  std::mutex mutex_;
  std::shared_ptr<spdlog::logger> console_;
  std::shared_ptr<spdlog::logger> file_;
  std::vector<LogCapture*> captures_;
  bool consoleEnabled_ = true;
};

}  // namespace

namespace Log {
void Write(LogLevel level, std::string_view text) {
  LogService::Get().Write(level, text);
}
bool OpenFile(const std::string& path) {
  return LogService::Get().OpenFile(path);
}
void CloseFile() {
  LogService::Get().CloseFile();
}
void SetConsoleEnabled(bool enabled) {
  LogService::Get().SetConsoleEnabled(enabled);
}
}  // namespace Log

LogCapture::LogCapture() {
  LogService::Get().Attach(this);
}
LogCapture::~LogCapture() {
  LogService::Get().Detach(this);
}

// Returns a copy made under the lock, so the caller can walk it while other threads append.
std::vector<LogLine> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<LogLine> LogCapture::Take() {
  std::lock_guard lock(mutex_);
  // Handing out and emptying happen under one lock, so a line appended meanwhile is neither lost
  // nor returned twice.
  return std::exchange(lines_, {});
}

// Matches the whole text and the level, not a substring: "Cannot open" does not find a line that
// goes on after those words.
bool LogCapture::Contains(LogLevel level, const std::string& text) const {
  std::lock_guard lock(mutex_);
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.level == level && l.text == text; });
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

void LogCapture::Append(LogLevel level, std::string_view text) {
  std::lock_guard lock(mutex_);
  // Copies the text, as the view may point at a temporary that ends with the log call.
  lines_.push_back({level, std::string(text)});
}

}  // namespace Engine

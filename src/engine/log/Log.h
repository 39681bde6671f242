#pragma once
// The engine's log: three levels to standard error and, once a data folder is known, a rotating
// file there. Tests attach a LogCapture to assert the exact lines the game writes.
#include <fmt/format.h>

#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

namespace Log {

void Write(LogLevel level, std::string_view text);

inline void Info(std::string_view text) {
  Write(LogLevel::Info, text);
}
inline void Warning(std::string_view text) {
  Write(LogLevel::Warning, text);
}
inline void Error(std::string_view text) {
  Write(LogLevel::Error, text);
}

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Adds a rotating log file (about 1 MB, three files kept). Returns false, with a warning on the
// console, when the file cannot be opened; the console keeps working either way.
bool OpenFile(const std::string& path);
void CloseFile();

// Console lines can be silenced (benchmarks, noisy tests); capture and file still receive them.
void SetConsoleEnabled(bool enabled);

}  // namespace Log
}  // namespace Engine

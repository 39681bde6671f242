/*
 * Turns raw reads into lines: whole lines are served from the buffer first, and only when none is
 * left does the loop poll and read more.
 */
#include "app/automation/StdinLines.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace App {

namespace {
// How often a wait for input looks at the stop flag.
constexpr int kWakeMilliseconds = 50;
}  // namespace

std::optional<std::string> StdinLines::Next() {
  while (!stop_) {
    if (const auto newline = buffer_.find('\n'); newline != std::string::npos) {
      std::string line = buffer_.substr(0, newline);
      // One read may bring several lines; "a\nb\nc" gives "a", then "b", and "c" once the input
      // has ended.
      buffer_.erase(0, newline + 1);
      return line;
    }
    if (ended_) {
      if (buffer_.empty()) return std::nullopt;
      std::string last = std::move(buffer_);  // a last line without its newline
      buffer_.clear();
      return last;
    }
    pollfd watched{fd_, POLLIN, 0};
    const int ready = ::poll(&watched, 1, kWakeMilliseconds);
    // A signal that interrupts the wait is no error; the loop goes round and looks at the stop
    // flag.
    if (ready < 0 && errno != EINTR) return std::nullopt;
    if (ready <= 0) continue;
    char chunk[4096];
    const ssize_t n = ::read(fd_, chunk, sizeof chunk);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0)
      ended_ = true;
    else
      buffer_.append(chunk, static_cast<std::size_t>(n));
  }
  return std::nullopt;
}

}  // namespace App

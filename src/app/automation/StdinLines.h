#pragma once
// Lines of a file descriptor (standard input) read without blocking past a stop request: the
// wait for the next command wakes regularly to see whether the game should stop, so a signal
// ends a headless run that is waiting for input.
#include <atomic>
#include <optional>
#include <string>

namespace App {

class StdinLines {
 public:
  StdinLines(int fd, const std::atomic<bool>& stop) : fd_(fd), stop_(stop) {}

  // The next line without its newline; none at the end of input, on a read error, or once a
  // stop has been requested.
  std::optional<std::string> Next();

 private:
  int fd_;
  const std::atomic<bool>& stop_;
  std::string buffer_;
  bool ended_ = false;
};

}  // namespace App

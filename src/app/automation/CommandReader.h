#pragma once
// Reads command lines on a thread of its own so that a free-running game (a real window on a
// real clock) keeps drawing between commands; the main thread takes the lines once per frame.
#include <atomic>
#include <deque>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace App {

class CommandReader {
 public:
  explicit CommandReader(std::istream& in);
  // The reader may be blocked in a read; it is left to end with the process.
  ~CommandReader();
  CommandReader(const CommandReader&) = delete;
  CommandReader& operator=(const CommandReader&) = delete;

  std::optional<std::string> Next();
  // Input has ended and every line has been taken.
  bool Ended() const;

 private:
  // Shared with the thread, which may outlive the reader.
  struct Shared {
    std::mutex mutex;
    std::deque<std::string> lines;
    std::atomic<bool> ended{false};
  };
  std::shared_ptr<Shared> shared_;
  std::thread thread_;
};

}  // namespace App

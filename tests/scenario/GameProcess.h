#pragma once
// Runs the real game binary headless with the automation bridge and talks to it line by line.
#include <sys/types.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Testing {

class GameProcess {
 public:
  // Starts the game with --headless --automation and the given extra arguments; the data folder
  // is a fresh temporary one unless the arguments name another.
  explicit GameProcess(std::vector<std::string> args);
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  // Sends one command and returns the parsed reply (a reply of {"ok":false} on EOF).
  nlohmann::json Send(const nlohmann::json& command);
  // Sends one raw line (no reply is read): for text that is not valid JSON, or for a command
  // whose reply a test does not wait for.
  bool SendLine(const std::string& line);
  // Reads one reply line, waiting at most `timeoutMs`; empty on timeout or end of output.
  std::string ReadReply(int timeoutMs);
  // Sends quit, waits for the process and returns its exit status; `maxRssKb`, when given,
  // receives the process's peak resident memory.
  int Quit(long* maxRssKb = nullptr);
  // Sends a signal to the game.
  void Signal(int signal);
  // Waits up to `timeoutMs` for the game to end (its output closes): its exit status, the
  // negated signal number when a signal ended it, or kStillRunning.
  static constexpr int kStillRunning = 1000;
  int WaitForExit(int timeoutMs);
  pid_t Pid() const { return pid_; }
  const std::string& DataDir() const { return dataDir_; }

 private:
  std::string ReadLine();
  pid_t pid_ = -1;
  int toChild_ = -1;
  int fromChild_ = -1;
  std::string buffer_;
  std::string dataDir_;
  bool ownsDataDir_ = false;
};

}  // namespace Testing

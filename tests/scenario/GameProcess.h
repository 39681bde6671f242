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
  // Sends quit, waits for the process and returns its exit status; `maxRssKb`, when given,
  // receives the process's peak resident memory.
  int Quit(long* maxRssKb = nullptr);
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

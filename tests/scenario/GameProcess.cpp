#include "GameProcess.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace Testing {

GameProcess::GameProcess(std::vector<std::string> args) {
  bool hasDataDir = false;
  for (const auto& a : args) hasDataDir = hasDataDir || a == "--data-dir";
  if (!hasDataDir) {
    std::string pattern = (std::filesystem::temp_directory_path() / "dt-scenario-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    dataDir_ = pattern;
    ownsDataDir_ = true;
    args.push_back("--data-dir");
    args.push_back(dataDir_);
  }
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe failed");
  pid_ = fork();
  if (pid_ == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    close(in[1]);
    close(out[0]);
    std::vector<std::string> argv{DT_GAME_BINARY, "--headless", "--automation"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    for (auto& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    execv(raw[0], raw.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  toChild_ = in[1];
  fromChild_ = out[0];
}

GameProcess::~GameProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (toChild_ >= 0) close(toChild_);
  if (fromChild_ >= 0) close(fromChild_);
  if (ownsDataDir_) {
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }
}

std::string GameProcess::ReadLine() {
  while (true) {
    const auto nl = buffer_.find('\n');
    if (nl != std::string::npos) {
      std::string line = buffer_.substr(0, nl);
      buffer_.erase(0, nl + 1);
      return line;
    }
    char chunk[4096];
    const ssize_t n = read(fromChild_, chunk, sizeof chunk);
    if (n <= 0) return {};
    buffer_.append(chunk, static_cast<std::size_t>(n));
  }
}

nlohmann::json GameProcess::Send(const nlohmann::json& command) {
  const std::string line = command.dump() + "\n";
  if (write(toChild_, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
    return {{"ok", false}, {"error", "the game is gone"}};
  const std::string reply = ReadLine();
  if (reply.empty()) return {{"ok", false}, {"error", "no reply"}};
  return nlohmann::json::parse(reply, nullptr, false);
}

int GameProcess::Quit(long* maxRssKb) {
  Send({{"cmd", "quit"}});
  close(toChild_);
  toChild_ = -1;
  int status = 0;
  rusage usage{};
  wait4(pid_, &status, 0, &usage);
  if (maxRssKb) *maxRssKb = usage.ru_maxrss;
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace Testing

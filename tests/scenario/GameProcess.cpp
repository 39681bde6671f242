/*
 * Starts the game as a child process with one pipe to its input and one from its output, and
 * exchanges one line of text for each command and reply. Both readers share buffer_, which keeps
 * what arrived after a newline for the next call, so replies come out in order and each command
 * sent needs its reply read. Quit or WaitForExit collects the exit status and sets pid_ to -1,
 * which tells the destructor that there is nothing left to kill.
 */
#include "GameProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace Testing {

GameProcess::GameProcess(std::vector<std::string> args) {
  bool hasDataDir = false;
  for (const auto& a : args) hasDataDir = hasDataDir || a == "--data-dir";
  if (!hasDataDir) {
    // mkdtemp writes the name it chose over the X's, so `pattern` then holds the real path.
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
    // If the child kept this write end, its input would never reach end of file when the parent
    // closes its own.
    close(in[1]);
    close(out[0]);
    std::vector<std::string> argv{DT_GAME_BINARY, "--headless", "--automation"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    // The pointers lead into the strings of argv, which must not grow from here on.
    for (auto& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    execv(raw[0], raw.data());
    // Reached only when execv fails; _exit skips the exit handlers copied from the test process.
    _exit(127);
  }
  close(in[0]);
  // With this end still open here, reads would never see the end of the game's output.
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
      // One read can bring several lines or part of one: from "ab\ncd", "ab" is returned and "cd"
      // stays.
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

bool GameProcess::SendLine(const std::string& text) {
  const std::string line = text + "\n";
  return write(toChild_, line.data(), line.size()) == static_cast<ssize_t>(line.size());
}

namespace {
// Milliseconds left until `deadline`, at least 0.
int LeftUntil(std::chrono::steady_clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
  // poll takes a negative timeout as no limit at all, hence the floor of 0.
  return static_cast<int>(std::max<long long>(0, left.count()));
}
}  // namespace

std::string GameProcess::ReadReply(int timeoutMs) {
  // The deadline is set once, so output that trickles in cannot stretch the wait.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (true) {
    const auto nl = buffer_.find('\n');
    if (nl != std::string::npos) {
      std::string line = buffer_.substr(0, nl);
      buffer_.erase(0, nl + 1);
      return line;
    }
    pollfd watched{fromChild_, POLLIN, 0};
    if (poll(&watched, 1, LeftUntil(deadline)) <= 0) return {};
    char chunk[4096];
    const ssize_t n = read(fromChild_, chunk, sizeof chunk);
    if (n <= 0) return {};
    buffer_.append(chunk, static_cast<std::size_t>(n));
  }
}

void GameProcess::Signal(int signal) {
  if (pid_ > 0) kill(pid_, signal);
}

int GameProcess::WaitForExit(int timeoutMs) {
  if (pid_ <= 0) return kStillRunning;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  // The game's output closes when it ends; what it still writes is read and dropped.
  while (true) {
    pollfd watched{fromChild_, POLLIN, 0};
    const int ready = poll(&watched, 1, LeftUntil(deadline));
    if (ready <= 0) return kStillRunning;
    char chunk[4096];
    // Reading on also keeps a full pipe from blocking the game while it shuts down.
    if (read(fromChild_, chunk, sizeof chunk) <= 0) break;
  }
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return WIFSIGNALED(status) ? -WTERMSIG(status) : -1;
}

int GameProcess::Quit(long* maxRssKb) {
  Send({{"cmd", "quit"}});
  close(toChild_);
  // Keeps the destructor from closing a descriptor number that may be in use again.
  toChild_ = -1;
  int status = 0;
  rusage usage{};
  wait4(pid_, &status, 0, &usage);
  if (maxRssKb) *maxRssKb = usage.ru_maxrss;
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace Testing

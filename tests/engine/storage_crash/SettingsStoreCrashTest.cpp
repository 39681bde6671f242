// A child process saves the settings store in a loop and is killed with SIGKILL at random
// moments; after every kill the store must load as exactly one of the states that were saved.
//
// No sleeping: the child writes one byte to a pipe before each save; the parent reads a random
// number of those bytes, busy-waits a random part of one save's duration and kills. Draining the
// pipe afterwards tells how many saves the child had started, which bounds the state on disk:
// the last started save either completed or left the previous state in place.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>

#include "engine/log/LogCapture.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/SettingsFileFormat.h"
#include "engine/storage/SettingsStore.h"

namespace Engine {
namespace {

constexpr int kKills = 250;
constexpr int kMaxSavesBeforeKill = 6;
constexpr std::size_t kPayloadSize = 6 * 1024;

// Several KB that differ from one counter to the next, so a mix of two states cannot pass.
std::string Payload(int counter) {
  std::mt19937 random(static_cast<std::uint32_t>(counter));
  std::string bytes(kPayloadSize, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

void ApplyState(SettingsStore& store, int counter) {
  store.SetInt("counter", counter);
  store.SetString("payload", Payload(counter));
  store.SetString("label", fmt::format("state {}", counter));
  store.SetFloat("half", static_cast<float>(counter) * 0.5f);
  // A key that comes and goes, so the entry count changes between states too.
  if (counter % 3 == 0)
    store.SetInt("every third", counter);
  else
    store.DeleteKey("every third");
}

// Empty when the store holds exactly the state `counter`, else what differs.
std::string StateProblem(const SettingsStore& store, int counter) {
  if (store.GetString("payload") != Payload(counter)) return "the payload does not match";
  if (store.GetString("label") != fmt::format("state {}", counter))
    return "the label does not match";
  if (store.GetFloat("half", -1.f) != static_cast<float>(counter) * 0.5f)
    return "half does not match";
  if (store.HasKey("every third") != (counter % 3 == 0)) return "'every third' does not match";
  if (counter % 3 == 0 && store.GetInt("every third") != counter) return "'every third' is wrong";
  return {};
}

[[noreturn]] void RunChild(const std::filesystem::path& file, int startSignal) {
  SettingsStore store(file);
  int counter = store.GetInt("counter", -1);
  if (counter < 0) ::_exit(10);
  for (int i = 0; i < 1'000'000; ++i) {
    ++counter;
    const char tick = 1;
    if (::write(startSignal, &tick, 1) != 1) ::_exit(11);
    ApplyState(store, counter);
    if (!store.Save()) ::_exit(12);
  }
  ::_exit(13);
}

// Reads up to `count` bytes (all that come before end of file when count < 0).
int ReadTicks(int fd, int count) {
  int got = 0;
  char buffer[256];
  while (count < 0 || got < count) {
    const std::size_t want =
        count < 0 ? sizeof buffer : std::min<std::size_t>(sizeof buffer, count - got);
    const ssize_t n = ::read(fd, buffer, want);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<int>(n);
  }
  return got;
}

void BusyWait(std::chrono::nanoseconds duration) {
  const auto end = std::chrono::steady_clock::now() + duration;
  while (std::chrono::steady_clock::now() < end) {
  }
}

// Kills and reaps the child however the test leaves the loop.
struct ChildGuard {
  pid_t pid = -1;
  ~ChildGuard() {
    if (pid > 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  }
};

class TempFolder {
 public:
  TempFolder() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            fmt::format("dt-storage-crash-{}-{:08x}", ::getpid(), random());
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The console would get two lines per run; the capture still sees everything.
struct QuietConsole {
  QuietConsole() { Log::SetConsoleEnabled(false); }
  ~QuietConsole() { Log::SetConsoleEnabled(true); }
};

std::chrono::nanoseconds MeasureSave(const std::filesystem::path& file) {
  SettingsStore store(file);
  constexpr int kSaves = 20;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 1; i <= kSaves; ++i) {
    ApplyState(store, i);
    store.Save();
  }
  return (std::chrono::steady_clock::now() - start) / kSaves;
}

TEST(SettingsStoreCrashTest, EveryKillLeavesOneOfTheSavedStates) {
  TempFolder folder;
  QuietConsole quiet;
  const std::filesystem::path file = folder.Path() / "settings.dat";
  const std::filesystem::path temporary = FileSystem::WithSuffix(file, ".tmp");
  {
    SettingsStore store(file);
    ApplyState(store, 0);
    ASSERT_TRUE(store.Save());
  }
  const std::chrono::nanoseconds saveTime = MeasureSave(folder.Path() / "probe.dat");

  const char* seedText = std::getenv("DT_CRASH_SEED");
  const std::uint32_t seed =
      seedText ? static_cast<std::uint32_t>(std::strtoul(seedText, nullptr, 10)) : 20240611u;
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> savesBeforeKill(1, kMaxSavesBeforeKill);
  std::uniform_int_distribution<std::int64_t> delay(0, saveTime.count() * 5 / 4);

  int counter = 0;
  int withTemporary = 0, tornTemporary = 0, afterRename = 0, beforeTemporary = 0;
  for (int run = 0; run < kKills; ++run) {
    SCOPED_TRACE(fmt::format("run {} (seed {}), counter {}", run, seed, counter));
    int pipeEnds[2];
    ASSERT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
    ChildGuard child;
    child.pid = ::fork();
    ASSERT_GE(child.pid, 0);
    if (child.pid == 0) {
      ::close(pipeEnds[0]);
      RunChild(file, pipeEnds[1]);
    }
    ::close(pipeEnds[1]);

    const int wanted = savesBeforeKill(random);
    const int got = ReadTicks(pipeEnds[0], wanted);
    BusyWait(std::chrono::nanoseconds(delay(random)));
    ::kill(child.pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child.pid, &status, 0), child.pid);
    child.pid = -1;
    const int started = got + ReadTicks(pipeEnds[0], -1);
    ::close(pipeEnds[0]);
    ASSERT_EQ(got, wanted) << "the child ended by itself with status " << status;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    const bool temporaryLeft = std::filesystem::exists(temporary);
    if (temporaryLeft) {
      ++withTemporary;
      const std::optional<std::string> bytes = FileSystem::ReadAllBytes(temporary);
      if (!bytes || !SettingsFileFormat::Decode(*bytes).entries) ++tornTemporary;
    }

    LogCapture log;
    SettingsStore store(file);
    for (const LogLine& line : log.Lines())
      ASSERT_EQ(line.level, LogLevel::Info) << "the load reported: " << line.text;
    ASSERT_EQ(store.LoadResult(), SettingsLoadResult::Loaded);
    const int loaded = store.GetInt("counter", -1);
    // Saves up to `started - 1` had returned; the last one may or may not have landed.
    ASSERT_GE(loaded, counter + started - 1);
    ASSERT_LE(loaded, counter + started);
    const std::string problem = StateProblem(store, loaded);
    ASSERT_TRUE(problem.empty()) << "state " << loaded << ": " << problem;
    if (temporaryLeft) {
      ASSERT_EQ(loaded, counter + started - 1) << "a temporary file outlived its rename";
    } else if (loaded == counter + started) {
      ++afterRename;
    } else {
      ++beforeTemporary;
    }
    counter = loaded;
  }

  for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path();

  const std::string summary = fmt::format(
      "{} kills (seed {}, one save ~{} us): {} mid-save with the temporary file left ({} of them "
      "torn), {} after the last rename, {} before the temporary file existed; final counter {}",
      kKills, seed, saveTime.count() / 1000, withTemporary, tornTemporary, afterRename,
      beforeTemporary, counter);
  std::cout << summary << std::endl;
  RecordProperty("summary", summary);
}

}  // namespace
}  // namespace Engine

// Damaged settings files: the store must recover the previous good copy with a warning that
// names what happened, or start empty with an error, and never keep a damaged file as a backup.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>

#include "TempFolder.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/SettingsStore.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using Testing::TempFolder;

// A missing file reads as a marker text, so a comparison fails with a readable message.
std::string Read(const std::filesystem::path& path) {
  return FileSystem::ReadAllBytes(path).value_or("(no such file)");
}
void Write(const std::filesystem::path& path, const std::string& bytes) {
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before a store opens it.
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// One way to spoil a file. apply gets the good bytes and returns the bad ones without touching the
// disk, so a test can still measure the good file before overwriting it.
struct Damage {
  // Also becomes part of the test name, so it must be unique in the list and made of letters,
  // digits or underscores.
  const char* name;
  std::function<std::string(const std::string&)> apply;
  std::string reason;  // how the store names it; empty = computed by the case
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would show the
// parameter as raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
  *out << damage.name;
}

std::vector<Damage> Damages() {
  // Truncated leaves its reason empty because the text names the full payload size, which depends
  // on what was saved. Its 40 bytes are the 20-byte header and 20 bytes of payload.
  return {
      {"FlippedByte",
       [](const std::string& good) {
         std::string bytes = good;
         // One bit near the end changes while the length stays the same, so only the checksum can
         // notice.
         bytes[bytes.size() - 3] ^= 0x20;
         return bytes;
       },
       "checksum mismatch"},
      {"Truncated", [](const std::string& good) { return good.substr(0, 40); }, ""},
      {"Garbage", [](const std::string&) { return std::string(300, '\x7f'); },
       "not a settings file (bad signature)"},
      {"Empty", [](const std::string&) { return std::string(); }, "empty"},
  };
}

class SettingsRecoveryTest : public ::testing::TestWithParam<Damage> {
 protected:
  std::filesystem::path Path(std::string_view suffix = "") const {
    return FileSystem::WithSuffix(folder_ / "settings.dat", suffix);
  }
  // Two saves: at rest the file and its backup both hold state 2.
  void SaveTwoStates() {
    // The strings differ in every byte between the states, so a recovery that returned state 1
    // would show in USER_DATA as well as in the counter.
    SettingsStore store(Path());
    store.SetInt("counter", 1);
    store.SetString("USER_DATA", std::string(2000, 'a'));
    ASSERT_TRUE(store.Save());
    store.SetInt("counter", 2);
    store.SetString("USER_DATA", std::string(2000, 'b'));
    ASSERT_TRUE(store.Save());
  }
  // Has to run before the damaged bytes are written, because it reads the good file's size from
  // disk. For a file of 2070 bytes cut to 40 it gives "truncated: 20 of 2050 payload bytes";
  // called afterwards it would say 20 of 20.
  std::string Reason(const std::string& damaged) const {
    if (!GetParam().reason.empty()) return GetParam().reason;
    return "truncated: " + std::to_string(damaged.size() - 20) + " of " +
           std::to_string(Read(Path()).size() - 20) + " payload bytes";
  }

  TempFolder folder_;
};

// Damage at rest (a bad sector, a file emptied by something else) loses not even the last save.
TEST_P(SettingsRecoveryTest, ADamagedFileIsRecoveredWholeFromTheBackupWithAWarning) {
  SaveTwoStates();
  const std::string damaged = GetParam().apply(Read(Path()));
  const std::string reason = Reason(damaged);
  Write(Path(), damaged);

  // Started after the saves and the damage, so the line count below covers the load alone.
  LogCapture log;
  SettingsStore store(Path());
  EXPECT_EQ(store.LoadResult(), SettingsLoadResult::RecoveredFromBackup);
  EXPECT_EQ(store.GetInt("counter"), 2);
  EXPECT_EQ(store.GetString("USER_DATA"), std::string(2000, 'b'));
  EXPECT_TRUE(store.HasUnsavedChanges());  // so that quitting writes a good file again
  const std::string expected = "Settings file '" + Path().string() + "' is damaged (" + reason +
                               "); moved it to '" + Path(".damaged").string() +
                               "' and recovered the previous good copy '" + Path(".bak").string() +
                               "'";
  EXPECT_TRUE(log.Contains(LogLevel::Warning, expected)) << "expected: " << expected;
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(Read(Path(".damaged")), damaged);  // kept for inspection
  // There is no settings.dat here: loading moves the damaged file away but writes nothing in its
  // place until Save.
  EXPECT_THAT(folder_.FileNames(), ElementsAre("settings.dat.bak", "settings.dat.damaged"));

  // The next save writes good copies again, never the damaged bytes.
  store.SetInt("counter", 3);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(SettingsStore(Path()).GetInt("counter"), 3);
  EXPECT_EQ(SettingsStore(Path(".bak")).GetInt("counter"), 3);
  EXPECT_EQ(Read(Path(".damaged")), damaged);
}

TEST_P(SettingsRecoveryTest, BothCopiesDamagedStartsEmptyWithAnError) {
  SaveTwoStates();
  const std::string damagedMain = GetParam().apply(Read(Path()));
  // Four bytes are too few for the header, so the backup fails for another reason than the main
  // file in every case, and the message must keep the two apart.
  const std::string damagedBackup = "DTSS";
  const std::string reason = Reason(damagedMain);
  Write(Path(), damagedMain);
  Write(Path(".bak"), damagedBackup);

  LogCapture log;
  SettingsStore store(Path());
  EXPECT_EQ(store.LoadResult(), SettingsLoadResult::Reset);
  EXPECT_TRUE(store.Entries().empty());
  const std::string expected =
      "Settings file '" + Path().string() + "' is damaged (" + reason + "; moved to '" +
      Path(".damaged").string() + "') and its previous good copy '" + Path(".bak").string() +
      "' is damaged too (truncated: 4 bytes, shorter than the 20-byte header; moved to '" +
      Path(".bak.damaged").string() + "'); starting with empty settings";
  EXPECT_TRUE(log.Contains(LogLevel::Error, expected)) << "expected: " << expected;
  EXPECT_EQ(log.Lines().size(), 1u);
  // Each copy keeps its own name when moved aside, so neither overwrites the other.
  EXPECT_THAT(folder_.FileNames(), ElementsAre("settings.dat.bak.damaged", "settings.dat.damaged"));

  // Starting over works, and the damaged copies do not come back.
  store.SetInt("counter", 10);
  ASSERT_TRUE(store.Save());
  LogCapture second;
  SettingsStore reloaded(Path());
  EXPECT_EQ(reloaded.LoadResult(), SettingsLoadResult::Loaded);
  EXPECT_EQ(reloaded.GetInt("counter"), 10);
}

TEST_P(SettingsRecoveryTest, ADamagedFileWithoutBackupIsNeverSilentlyReset) {
  {
    SettingsStore store(Path());
    store.SetInt("counter", 1);
    ASSERT_TRUE(store.Save());
  }
  // A single save already writes the backup too, so it must be removed to reach this case.
  std::filesystem::remove(Path(".bak"));
  const std::string damaged = GetParam().apply(Read(Path()));
  const std::string reason =
      GetParam().reason.empty()
          ? "truncated: 20 of " + std::to_string(Read(Path()).size() - 20) + " payload bytes"
          : GetParam().reason;
  Write(Path(), damaged);
  LogCapture log;
  SettingsStore store(Path());
  EXPECT_EQ(store.LoadResult(), SettingsLoadResult::Reset);
  EXPECT_TRUE(store.Entries().empty());
  const std::string expected =
      "Settings file '" + Path().string() + "' is damaged (" + reason + "; moved to '" +
      Path(".damaged").string() +
      "') and there is no previous good copy; starting with empty settings";
  EXPECT_TRUE(log.Contains(LogLevel::Error, expected)) << "expected: " << expected;
}

// Runs the three tests above once for each of the four damages, twelve runs in all, named after
// the damage and not after an index.
INSTANTIATE_TEST_SUITE_P(Damages, SettingsRecoveryTest, ::testing::ValuesIn(Damages()),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SettingsRecoveryMissingTest, AMissingFileWithABackupIsRecoveredWithAWarning) {
  TempFolder folder;
  const auto path = folder / "settings.dat";
  {
    SettingsStore store(path);
    store.SetInt("counter", 1);
    ASSERT_TRUE(store.Save());
    store.SetInt("counter", 2);
    ASSERT_TRUE(store.Save());
  }
  // Only the main file goes; the backup from the second save holds 2, so nothing is lost. With the
  // backup missing as well, this would count as a first run.
  std::filesystem::remove(path);
  LogCapture log;
  SettingsStore store(path);
  EXPECT_EQ(store.GetInt("counter"), 2);
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "Settings file '" + path.string() +
                                          "' is missing; recovered the previous good copy '" +
                                          path.string() + ".bak'"));
}

TEST(SettingsRecoveryRepeatTest, EveryDamagedCopyIsKeptUpToAFew) {
  TempFolder folder;
  const auto path = folder / "settings.dat";
  // One round: save n, spoil the file, and load it so that the store moves the copy aside. From
  // the second round on, settings.dat is missing at the start, and the opening store takes its
  // state from the backup before it saves again.
  const auto damageOnce = [&](int n) {
    {
      SettingsStore store(path);
      store.SetInt("counter", n);
      ASSERT_TRUE(store.Save());
    }
    Write(path, "damaged " + std::to_string(n));
    LogCapture log;
    SettingsStore recovered(path);
    EXPECT_EQ(recovered.LoadResult(), SettingsLoadResult::RecoveredFromBackup) << n;
  };
  {
    SettingsStore store(path);
    store.SetInt("counter", 0);
    ASSERT_TRUE(store.Save());
  }
  for (int n = 1; n <= 3; ++n) damageOnce(n);
  EXPECT_EQ(Read(FileSystem::WithSuffix(path, ".damaged")), "damaged 1");
  EXPECT_EQ(Read(FileSystem::WithSuffix(path, ".damaged-2")), "damaged 2");
  EXPECT_EQ(Read(FileSystem::WithSuffix(path, ".damaged-3")), "damaged 3");
  // Bounded: past five copies the oldest makes room, and the newest is always kept.
  for (int n = 4; n <= 7; ++n) {
    // Distinct times, so "oldest" does not depend on the file system's timestamp resolution.
    for (const char* suffix :
         {".damaged", ".damaged-2", ".damaged-3", ".damaged-4", ".damaged-5"}) {
      const auto copy = FileSystem::WithSuffix(path, suffix);
      if (std::filesystem::exists(copy)) {
        const std::string text = Read(copy);
        // Backdates each copy by the number in its text: "damaged 1" becomes 99 hours old and
        // "damaged 4" 96, so the lowest number is the oldest. substr(8) skips the word and the
        // space.
        std::filesystem::last_write_time(copy,
                                         std::filesystem::file_time_type::clock::now() -
                                             std::chrono::hours(100 - std::stoi(text.substr(8))));
      }
    }
    damageOnce(n);
  }
  // Names cannot tell which copies survived, since a freed name can be used again, so the contents
  // are read. Rounds 4 and 5 fill the five places, round 6 pushes out copy 1 and round 7 copy 2.
  std::vector<std::string> kept;
  for (const std::string& name : folder.FileNames())
    if (name.find(".damaged") != std::string::npos) kept.push_back(Read(folder / name));
  std::sort(kept.begin(), kept.end());
  EXPECT_THAT(kept, ElementsAre("damaged 3", "damaged 4", "damaged 5", "damaged 6", "damaged 7"));
}

TEST(SettingsRecoveryMissingTest, TheFirstRunIsQuiet) {
  TempFolder folder;
  LogCapture log;
  SettingsStore store(folder / "settings.dat");
  EXPECT_EQ(store.LoadResult(), SettingsLoadResult::FirstRun);
  // With neither a file nor a backup there is nothing to recover, so a warning or an error would
  // be a false alarm.
  for (const LogLine& line : log.Lines()) EXPECT_EQ(line.level, LogLevel::Info) << line.text;
}

}  // namespace
}  // namespace Engine

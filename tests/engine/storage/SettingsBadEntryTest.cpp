// A settings file whose checksum holds but one of whose entries cannot be taken: every other
// entry is kept, the bad one takes the backup's value or its default, and the file is kept aside.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "RawSettingsFile.h"
#include "TempFolder.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/SettingsStore.h"

namespace Engine {
namespace BadEntryTesting {

using ::testing::ElementsAre;
using namespace Testing;

const std::string kWin = R"({"version":"1","hintAcquired":4,"stagesPlayed":2})";

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The game's keys as a real file holds them, with one entry replaced or added.
std::vector<RawEntry> GameFileWith(const std::vector<RawEntry>& changed) {
  std::vector<RawEntry> entries = {
      RawText("USER_DATA", kWin),  RawText("GameDatabaseVersion", "1.0.0"),
      RawInt("OPEN_COUNT", 7),     RawInt("HasAcceptedPolicy", 1),
      RawInt("VibrateSetting", 0), RawFloat("BGM_VOLUME", 0.5f),
  };
  for (const RawEntry& entry : changed) {
    auto same = std::find_if(entries.begin(), entries.end(),
                             [&entry](const RawEntry& e) { return e.key == entry.key; });
    if (same != entries.end() && entry.type != 0)
      *same = entry;
    else
      entries.push_back(entry);
  }
  return entries;
}

struct BadEntryCase {
  const char* name;
  std::vector<RawEntry> main;  // entries replaced in or added to the game file
  bool repeated;               // the entries are added again rather than replaced
  const char* key;             // the bad one
  bool backupHasIt;            // a backup with an older good value of it exists
  std::int32_t expected;       // what the key reads afterwards (GetInt with -1 default)
};

class SettingsBadEntryTest : public ::testing::TestWithParam<BadEntryCase> {
 protected:
  std::filesystem::path Path(std::string_view suffix = "") const {
    return FileSystem::WithSuffix(folder_ / "settings.dat", suffix);
  }
  TempFolder folder_;
};

void PrintTo(const BadEntryCase& c, std::ostream* out) {
  *out << c.name;
}

TEST_P(SettingsBadEntryTest, KeepsEveryOtherEntryAndReportsTheBadOne) {
  const BadEntryCase& c = GetParam();
  std::vector<RawEntry> entries = GameFileWith(c.repeated ? std::vector<RawEntry>{} : c.main);
  if (c.repeated) entries.insert(entries.end(), c.main.begin(), c.main.end());
  const std::string bytes = RawSettingsFile(entries);
  WriteBytes(Path(), bytes);
  if (c.backupHasIt) {
    SettingsStore older(Path(".bak"));
    older.SetInt(c.key, 3);
    older.SetString("USER_DATA", "an older text");
    ASSERT_TRUE(older.Save());
    // A store saves a backup of its own; only its main file stands for the backup here.
    ASSERT_TRUE(FileSystem::RemoveFile(Path(".bak.bak")));
  }

  LogCapture log;
  SettingsStore store(Path());
  EXPECT_EQ(store.LoadResult(), SettingsLoadResult::LoadedWithBadEntries);
  ASSERT_EQ(store.BadEntries().size(), 1u);
  EXPECT_EQ(store.BadEntries()[0].key, c.key);
  // The win and every other entry are the file's own, not the backup's.
  EXPECT_EQ(store.GetString("USER_DATA"), kWin);
  EXPECT_EQ(store.GetString("GameDatabaseVersion"), "1.0.0");
  EXPECT_EQ(store.GetInt("HasAcceptedPolicy"), 1);
  EXPECT_EQ(store.GetFloat("BGM_VOLUME"), 0.5f);
  if (std::string_view(c.key) != "OPEN_COUNT") {
    EXPECT_EQ(store.GetInt("OPEN_COUNT"), 7);
  }
  if (std::string_view(c.key) != "VibrateSetting") {
    EXPECT_EQ(store.GetInt("VibrateSetting"), 0);
  }
  EXPECT_EQ(store.GetInt(c.key, -1), c.expected);

  const std::string named = "Settings entry '" + std::string(c.key) + "' in '" + Path().string() +
                            "' is bad (" + store.BadEntries()[0].problem + "); ";
  const std::string outcome = c.backupHasIt ? "took its value from '" + Path(".bak").string() + "'"
                                            : std::string("it reads as its default");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, named + outcome)) << named + outcome;
  // The file stays in place until a save replaces it; its copy is kept aside.
  EXPECT_EQ(FileSystem::ReadAllBytes(Path()), bytes);
  EXPECT_EQ(FileSystem::ReadAllBytes(Path(".damaged")), bytes);
  EXPECT_TRUE(store.HasUnsavedChanges());

  ASSERT_TRUE(store.Save());
  SettingsStore reloaded(Path());
  EXPECT_EQ(reloaded.LoadResult(), SettingsLoadResult::Loaded);
  EXPECT_EQ(reloaded.GetString("USER_DATA"), kWin);
  EXPECT_EQ(reloaded.GetInt(c.key, -1), c.expected);
  // The file with the bad entry never becomes the backup: the save writes the repaired state
  // to both.
  EXPECT_EQ(FileSystem::ReadAllBytes(Path(".bak")), FileSystem::ReadAllBytes(Path()));
  EXPECT_NE(FileSystem::ReadAllBytes(Path(".bak")), bytes);
}

const std::int64_t kTooBig = std::numeric_limits<std::int64_t>::max();

INSTANTIATE_TEST_SUITE_P(
    BadEntries, SettingsBadEntryTest,
    ::testing::Values(
        BadEntryCase{
            "CountPast32Bits", {RawInt("OPEN_COUNT", kTooBig)}, false, "OPEN_COUNT", false, -1},
        BadEntryCase{"FlagPast32Bits",
                     {RawInt("VibrateSetting", std::int64_t{1} << 40)},
                     false,
                     "VibrateSetting",
                     false,
                     -1},
        BadEntryCase{"CountPast32BitsWithABackup",
                     {RawInt("OPEN_COUNT", kTooBig)},
                     false,
                     "OPEN_COUNT",
                     true,
                     3},
        BadEntryCase{
            "RepeatedKey", {RawInt("VibrateSetting", 1)}, true, "VibrateSetting", false, -1},
        BadEntryCase{
            "RepeatedKeyWithABackup", {RawInt("OPEN_COUNT", 9)}, true, "OPEN_COUNT", true, 3}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(SettingsBadEntryRepeatTest, ARepeatedProgressTextIsTakenFromTheBackup) {
  TempFolder folder;
  const auto path = folder / "settings.dat";
  {
    SettingsStore older(FileSystem::WithSuffix(path, ".bak"));
    older.SetString("USER_DATA", kWin);
    ASSERT_TRUE(older.Save());
    ASSERT_TRUE(FileSystem::RemoveFile(FileSystem::WithSuffix(path, ".bak.bak")));
  }
  std::vector<RawEntry> entries = GameFileWith({});
  entries.push_back(RawText("USER_DATA", R"({"hintAcquired":9})"));
  WriteBytes(path, RawSettingsFile(entries));
  SettingsStore store(path);
  EXPECT_EQ(store.GetString("USER_DATA"), kWin);
  EXPECT_EQ(store.GetInt("OPEN_COUNT"), 7);
  EXPECT_THAT(folder.FileNames(),
              ElementsAre("settings.dat", "settings.dat.bak", "settings.dat.damaged"));
}

}  // namespace BadEntryTesting
}  // namespace Engine

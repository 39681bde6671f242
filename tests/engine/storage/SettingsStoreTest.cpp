/*
 * Exercises SettingsStore from the outside, mostly against a real file in a fresh temporary
 * folder. The usual pattern is to change values, call Save and open another store on the same
 * path, so that what is checked came from disk and not from memory. Opening the .bak path as a
 * store of its own shows what the backup holds. The last tests cover a store without a file and
 * the process-wide live store, which has to be cleared again because a later test in the same
 * process would find it.
 */
#include "engine/storage/SettingsStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "TempFolder.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/FileSystem.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using Testing::TempFolder;

// Information lines are fine; a warning or an error means the store saw a problem.
bool OnlyInformation(const LogCapture& log) {
  // An empty log passes as well.
  for (const LogLine& line : log.Lines())
    if (line.level != LogLevel::Info) return false;
  return true;
}

class SettingsStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return folder_ / "settings.dat"; }
  TempFolder folder_;
};

TEST_F(SettingsStoreTest, MissingKeysGiveTheDefaults) {
  SettingsStore store(File());
  EXPECT_EQ(store.GetInt("OPEN_COUNT"), 0);
  EXPECT_EQ(store.GetInt("OPEN_COUNT", 5), 5);
  EXPECT_EQ(store.GetFloat("BGM_VOLUME"), 0.f);
  EXPECT_EQ(store.GetFloat("BGM_VOLUME", 1.f), 1.f);
  EXPECT_EQ(store.GetString("USER_DATA"), "");
  EXPECT_EQ(store.GetString("USER_DATA", "none"), "none");
  // Asking with a default must not have created the key.
  EXPECT_FALSE(store.HasKey("OPEN_COUNT"));
}

TEST_F(SettingsStoreTest, ValuesSurviveAReloadFromDisk) {
  {
    SettingsStore store(File());
    EXPECT_EQ(store.LoadResult(), SettingsLoadResult::FirstRun);
    store.SetInt("OPEN_COUNT", -42);
    store.SetFloat("SFX_VOLUME", 0.3f);
    store.SetString("USER_DATA", R"({"version":"1"})");
    store.SetString("Empty", "");
    EXPECT_TRUE(store.HasUnsavedChanges());
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.HasUnsavedChanges());
  }
  LogCapture log;
  SettingsStore reloaded(File());
  EXPECT_EQ(reloaded.LoadResult(), SettingsLoadResult::Loaded);
  EXPECT_EQ(reloaded.GetInt("OPEN_COUNT"), -42);
  // Compared without a tolerance, because a float must come back from the file unchanged.
  EXPECT_EQ(reloaded.GetFloat("SFX_VOLUME"), 0.3f);
  EXPECT_EQ(reloaded.GetString("USER_DATA"), R"({"version":"1"})");
  EXPECT_TRUE(reloaded.HasKey("Empty"));
  // A stored empty string is a value; the default is for a missing key or a key of another type.
  EXPECT_EQ(reloaded.GetString("Empty", "default"), "");
  EXPECT_FALSE(reloaded.HasUnsavedChanges());
  EXPECT_TRUE(OnlyInformation(log));
}

TEST_F(SettingsStoreTest, ChangesWithoutSaveAreNotOnDisk) {
  {
    SettingsStore store(File());
    store.SetInt("HasReviewed", 1);
    ASSERT_TRUE(store.Save());
    // This change and the next are dropped at the end of the scope: destroying a store does not
    // save it.
    store.SetInt("HasReviewed", 2);
    store.SetInt("HasAcceptedPolicy", 1);
  }
  SettingsStore reloaded(File());
  EXPECT_EQ(reloaded.GetInt("HasReviewed"), 1);
  EXPECT_FALSE(reloaded.HasKey("HasAcceptedPolicy"));
}

TEST_F(SettingsStoreTest, SettingAnotherTypeReplacesTheKey) {
  SettingsStore store(File());
  store.SetInt("key", 3);
  store.SetString("key", "text");
  // A key holds one value of one type. Asking for another type gives the default and converts
  // nothing, so the 2.5 set below is not read as 2 either.
  EXPECT_EQ(store.GetInt("key", -1), -1);
  EXPECT_EQ(store.GetString("key"), "text");
  store.SetFloat("key", 2.5f);
  EXPECT_EQ(store.GetString("key", "default"), "default");
  EXPECT_EQ(store.GetInt("key", -1), -1);
  EXPECT_EQ(store.GetFloat("key"), 2.5f);
  ASSERT_TRUE(store.Save());

  SettingsStore reloaded(File());
  EXPECT_EQ(reloaded.GetFloat("key"), 2.5f);
  EXPECT_EQ(reloaded.GetInt("key", -1), -1);
  EXPECT_EQ(reloaded.Entries().size(), 1u);
}

TEST_F(SettingsStoreTest, DeleteKeyAndDeleteAllPersist) {
  {
    SettingsStore store(File());
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetInt("c", 3);
    ASSERT_TRUE(store.Save());
    store.DeleteKey("b");
    // Deleting a key that is not there must be harmless.
    store.DeleteKey("not there");
    EXPECT_FALSE(store.HasKey("b"));
    ASSERT_TRUE(store.Save());
  }
  {
    SettingsStore store(File());
    // nlohmann::json turns a list of pairs that each start with a string into an object, so this
    // is {"a":1,"c":3}.
    EXPECT_EQ(store.ToJson(), nlohmann::json({{"a", 1}, {"c", 3}}));
    store.DeleteAll();
    EXPECT_TRUE(store.Entries().empty());
    ASSERT_TRUE(store.Save());
  }
  LogCapture log;
  SettingsStore reloaded(File());
  EXPECT_EQ(reloaded.LoadResult(), SettingsLoadResult::Loaded);  // emptied on purpose, not reset
  EXPECT_TRUE(reloaded.Entries().empty());
  EXPECT_TRUE(OnlyInformation(log));
}

TEST_F(SettingsStoreTest, ToJsonListsEveryEntryWithItsType) {
  SettingsStore store(File());
  store.SetInt("OPEN_COUNT", 4);
  store.SetFloat("BGM_VOLUME", 0.5f);
  store.SetString("GameDatabaseVersion", "1.2.0");
  const nlohmann::json json = store.ToJson();
  // The keys come out sorted, whatever order they were set in. 0.5 is exact in binary; 0.3f would
  // print as 0.30000001192092896 once widened to double.
  EXPECT_EQ(json.dump(), R"({"BGM_VOLUME":0.5,"GameDatabaseVersion":"1.2.0","OPEN_COUNT":4})");
  EXPECT_TRUE(json["OPEN_COUNT"].is_number_integer());
  EXPECT_TRUE(json["BGM_VOLUME"].is_number_float());
}

TEST_F(SettingsStoreTest, EverySaveWritesTheFileAndThenItsBackupWithTheSameState) {
  SettingsStore store(File());
  for (int counter : {1, 2}) {
    store.SetInt("counter", counter);
    ASSERT_TRUE(store.Save());
    // Only these two files may remain, so a save leaves no temporary file behind. On the second
    // pass this also shows that opening the backup as a store, below, created no files.
    EXPECT_THAT(folder_.FileNames(), ElementsAre("settings.dat", "settings.dat.bak"));
    EXPECT_EQ(FileSystem::ReadAllBytes(File()),
              FileSystem::ReadAllBytes(FileSystem::WithSuffix(File(), ".bak")));
    EXPECT_EQ(SettingsStore(FileSystem::WithSuffix(File(), ".bak")).GetInt("counter"), counter);
  }
}

TEST_F(SettingsStoreTest, ABackupLeftOneSaveBehindIsBroughtLevelByTheNextSave) {
  {
    SettingsStore store(File());
    store.SetInt("counter", 1);
    ASSERT_TRUE(store.Save());
  }
  const std::string behind = *FileSystem::ReadAllBytes(FileSystem::WithSuffix(File(), ".bak"));
  {
    SettingsStore store(File());
    // The file and its backup are level here, so loading finds nothing to save.
    EXPECT_FALSE(store.HasUnsavedChanges());
    store.SetInt("counter", 2);
    ASSERT_TRUE(store.Save());
  }
  // As a power cut between the two writes of the save leaves it.
  ASSERT_TRUE(FileSystem::WriteAllBytes(FileSystem::WithSuffix(File(), ".bak"), behind));
  SettingsStore store(File());
  EXPECT_EQ(store.GetInt("counter"), 2);
  // The values are right, but the lagging backup counts as unsaved work, so that the next save
  // rewrites it although no value was set.
  EXPECT_TRUE(store.HasUnsavedChanges());
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(SettingsStore(FileSystem::WithSuffix(File(), ".bak")).GetInt("counter"), 2);
}

TEST_F(SettingsStoreTest, AHeldBackupIsLeftAsItIsUntilReleased) {
  SettingsStore store(File());
  store.SetInt("counter", 1);
  ASSERT_TRUE(store.Save());
  store.HoldBackup();
  store.SetInt("counter", 2);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(SettingsStore(File()).GetInt("counter"), 2);
  // The save wrote only the main file; the backup still holds the state from before HoldBackup.
  EXPECT_EQ(SettingsStore(FileSystem::WithSuffix(File(), ".bak")).GetInt("counter"), 1);
  store.ReleaseBackup();
  store.SetInt("counter", 3);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(SettingsStore(FileSystem::WithSuffix(File(), ".bak")).GetInt("counter"), 3);
}

TEST_F(SettingsStoreTest, LeftoversOfAnInterruptedSaveAreIgnoredAndRemoved) {
  {
    SettingsStore store(File());
    store.SetInt("counter", 1);
    ASSERT_TRUE(store.Save());
  }
  // Stand at the temporary names of the file and of its backup. Opening the store must clear both
  // away by itself, before any save and without a warning.
  std::ofstream(FileSystem::WithSuffix(File(), ".tmp"), std::ios::binary) << "half a fi";
  std::ofstream(FileSystem::WithSuffix(File(), ".bak.tmp"), std::ios::binary) << "half";
  LogCapture log;
  SettingsStore store(File());
  EXPECT_EQ(store.LoadResult(), SettingsLoadResult::Loaded);
  EXPECT_EQ(store.GetInt("counter"), 1);
  EXPECT_THAT(folder_.FileNames(), ElementsAre("settings.dat", "settings.dat.bak"));
  EXPECT_TRUE(OnlyInformation(log));
}

TEST_F(SettingsStoreTest, AFailedSaveReportsFalseAndKeepsTheChangesUnsaved) {
  // The folder "gone" does not exist and the store does not create it, so the write fails without
  // an injected fault.
  SettingsStore store(folder_ / "gone" / "settings.dat");
  store.SetInt("counter", 1);
  LogCapture log;
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(store.HasUnsavedChanges());
  const std::string expected = "Settings not saved to '" +
                               (folder_ / "gone" / "settings.dat").string() +
                               "'; the previous file is kept";
  EXPECT_TRUE(log.Contains(LogLevel::Error, expected));
}

TEST(SettingsStoreMemoryTest, AStoreWithoutAFileWritesNothing) {
  SettingsStore store;
  EXPECT_EQ(store.LoadResult(), SettingsLoadResult::InMemory);
  store.SetInt("a", 1);
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(store.GetInt("a"), 1);
  // Save clears the flag although nothing is written.
  EXPECT_FALSE(store.HasUnsavedChanges());
}

TEST(SettingsStoreCurrentTest, TheLiveStoreIsClearedWhenItDies) {
  // Fails if an earlier test in this process left a live store behind.
  EXPECT_EQ(SettingsStore::Current(), nullptr);
  {
    SettingsStore store;
    store.MakeCurrent();
    EXPECT_EQ(SettingsStore::Current(), &store);
    store.MakeCurrent();  // again: harmless
    EXPECT_EQ(SettingsStore::Current(), &store);
  }
  EXPECT_EQ(SettingsStore::Current(), nullptr);

  SettingsStore first;
  first.MakeCurrent();
  // Lets second become the live store while first still exists; without this, MakeCurrent would
  // end the program in a build without NDEBUG.
  SettingsStore::ClearCurrent();
  SettingsStore second;
  second.MakeCurrent();
  EXPECT_EQ(SettingsStore::Current(), &second);
  SettingsStore::ClearCurrent();
}

#ifndef NDEBUG
TEST(SettingsStoreCurrentDeathTest, ASecondLiveStoreIsAProgrammingError) {
  // GoogleTest runs the block in a child process, so neither the abort nor the live store set
  // there reaches the other tests. The text is matched against the child's error output.
  EXPECT_DEATH(
      {
        SettingsStore first;
        first.MakeCurrent();
        SettingsStore second;
        second.MakeCurrent();
      },
      "another SettingsStore is already the live one");
}
#endif

}  // namespace
}  // namespace Engine

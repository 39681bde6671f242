// A save that does not reach the disk: reported with its number and why, the changes kept in
// memory, the file on disk left as it was, and saved by a later save or a retry.
#include <gtest/gtest.h>

#include <cerrno>

#include "TempFolder.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/FileFaults.h"
#include "engine/storage/SettingsSaveRetry.h"
#include "engine/storage/SettingsStore.h"

namespace Engine {
namespace SaveFailureTesting {

using Testing::TempFolder;

class SettingsSaveFailureTest : public ::testing::Test {
 protected:
  // The injected fault is not tied to any object, so it would outlive a test that stops early at
  // an ASSERT and break the next one. Passing 0 turns it off.
  ~SettingsSaveFailureTest() override { FileFaults::FailWrites(0); }
  std::filesystem::path File() const { return folder_ / "settings.dat"; }
  TempFolder folder_;
  LogCapture log_;
};

TEST_F(SettingsSaveFailureTest, AFullDiskIsReportedAndTheNextSaveWithRoomKeepsEverything) {
  SettingsStore store(File());
  store.SetString("USER_DATA", "one win");
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(store.LastSave().number, 1);
  EXPECT_TRUE(store.LastSave().reachedDisk);
  EXPECT_TRUE(log_.Contains(LogLevel::Info, "Settings save 1 reached the disk"));

  FileFaults::FailWrites(ENOSPC);
  store.SetString("USER_DATA", "two wins");
  EXPECT_FALSE(store.Save());
  // A failed save takes a number too, so the numbers follow attempts and not successes.
  EXPECT_EQ(store.LastSave().number, 2);
  EXPECT_FALSE(store.LastSave().reachedDisk);
  EXPECT_TRUE(store.LastSaveFailed());
  EXPECT_EQ(store.LastSave().problem, "the device's storage is full");
  EXPECT_EQ(store.FailedSaveCount(), 1);
  EXPECT_TRUE(log_.Contains(LogLevel::Error,
                            "Settings save 2 did not reach the disk: the device's storage is full; "
                            "the changes are kept in memory and saved again at the next chance"));
  // Kept in memory, not on disk: the file still holds the first save.
  EXPECT_EQ(store.GetString("USER_DATA"), "two wins");
  EXPECT_TRUE(store.HasUnsavedChanges());
  // The fault is still on, but it hits writes only, so a second store can load the file.
  EXPECT_EQ(SettingsStore(File()).GetString("USER_DATA"), "one win");

  FileFaults::FailWrites(0);
  // Only another key changes here. USER_DATA must come along from memory, because a save writes
  // all entries and not just the latest change.
  store.SetInt("OPEN_COUNT", 3);
  ASSERT_TRUE(store.Save());
  EXPECT_FALSE(store.LastSaveFailed());
  EXPECT_EQ(store.LastSave().problem, "");
  SettingsStore reloaded(File());
  EXPECT_EQ(reloaded.GetString("USER_DATA"), "two wins");
  EXPECT_EQ(reloaded.GetInt("OPEN_COUNT"), 3);
}

TEST_F(SettingsSaveFailureTest, SaysWhyInWordsAPlayerReads) {
  struct Case {
    int error;
    const char* problem;
  };
  // Known error codes get their own wording, and two of them share one. EFBIG shows the fallback,
  // which puts the system's message in brackets.
  const Case cases[] = {
      {ENOSPC, "the device's storage is full"},
      {EDQUOT, "the device's storage is full"},
      {EROFS, "the device's storage is read-only"},
      {EACCES, "the game may not write to its data folder"},
      {EIO, "the device's storage reported a fault"},
      {EFBIG, "the device refused the write (File too large)"},
  };
  SettingsStore store(File());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    FileFaults::FailWrites(c.error);
    store.SetInt("OPEN_COUNT", c.error);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.LastSave().problem, c.problem);
  }
}

TEST_F(SettingsSaveFailureTest, ARetryFollowsAFailedSaveUntilOneReachesTheDisk) {
  SettingsStore store(File());
  SettingsSaveRetry retry;
  // Nothing failed: nothing to do.
  store.SetInt("OPEN_COUNT", 1);
  ASSERT_TRUE(store.Save());
  // Even a screen change must not cause a save when the last one succeeded.
  retry.Tick(store, 0, true);
  EXPECT_EQ(store.LastSave().number, 1);

  FileFaults::FailWrites(ENOSPC);
  store.SetInt("OPEN_COUNT", 2);
  EXPECT_FALSE(store.Save());  // save 2, at t = 10
  struct Step {
    double at;
    bool screenChanged;
    bool room;
    int saves;  // saves made by then
  };
  const double interval = SettingsSaveRetry::kIntervalSeconds;
  // The wait restarts with each attempt. The tick at 10 sees the failure and save 3 comes one
  // interval later. The screen change forces save 4 one second after that, so half a second later
  // nothing is due, and save 5 follows one full interval after save 4.
  const Step steps[] = {
      {10, false, false, 2},
      {10 + interval - 0.1, false, false, 2},
      {10 + interval, false, false, 3},     // the first retry, still full
      {10 + interval + 1, true, false, 4},  // another screen: at once
      {10 + interval + 1.5, false, false, 4},
      {10 + 2 * interval + 1, false, true, 5},  // room again: saved
      {10 + 5 * interval, true, true, 5},       // and left alone
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.at);
    // Set before the tick, because a retry saves from inside Tick.
    FileFaults::FailWrites(s.room ? 0 : ENOSPC);
    retry.Tick(store, s.at, s.screenChanged);
    // Failed attempts count too, so an unchanged number proves that Tick made no save.
    EXPECT_EQ(store.LastSave().number, s.saves);
  }
  EXPECT_FALSE(store.LastSaveFailed());
  EXPECT_EQ(SettingsStore(File()).GetInt("OPEN_COUNT"), 2);
}

TEST_F(SettingsSaveFailureTest, AStoreInMemoryMakesNoSaveRecords) {
  SettingsStore store;
  FileFaults::FailWrites(ENOSPC);
  // With no file there is nothing to write, so the injected fault is not met and Save succeeds.
  // Number 0 means that no save was recorded.
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(store.LastSave().number, 0);
  EXPECT_FALSE(store.LastSaveFailed());
}

}  // namespace SaveFailureTesting
}  // namespace Engine

#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "content/GameDatabase.h"
#include "content/User.h"
#include "content/UserDataJson.h"
#include "engine/storage/SettingsFileFormat.h"

namespace {

using namespace ContentTesting;
using Engine::LogLevel;

// The comparison is made character by character, so field order, "0.0" for whole floats and null
// for an unset time are all part of the stored form. A new or moved field in the save data changes
// this text.
constexpr const char* kFreshInstall =
    R"({"version":"1","hintAcquired":1,"storySaves":{"1":{"storyID":1,"stageSaves":{"1":)"
    R"({"storyID":1,"orderInStory":1,"stageID":1,"starAcquired":0,"isCompleted":false,)"
    R"("isUnlocked":true,"timeLeft":0.0,"score":0,"totalTimePlayedSec":0.0,)"
    R"("defeatCountBeforeFirstWin":0,"totalHintUsed":0,"totalReviveUsed":0}},"isUnlocked":true}},)"
    R"("stagesPlayed":0,"timeUntilNextDailyStage":null,"daysOpened":1})";

class UserTest : public ContentTest {
 protected:
  // The catalogue is written before the world starts, so the database finds it when stages are
  // first asked for. The tests rely on 1_5 being the last main stage and on story 2 being the
  // daily one with at least three stages.
  void SetUp() override {
    WriteCatalogue(CataloguePackaged(), Stories(5, 3));
    StartWorld();
  }
  StageDataPtr Stage(int story, int order) {
    StageDataPtr stage = GameDatabase::Service()->GetStageData(story, order);
    EXPECT_NE(stage, nullptr) << story << "_" << order;
    return stage;
  }
  std::string Stored() const { return settings->GetString("USER_DATA"); }
};

TEST_F(UserTest, AFreshInstallStoresTheNewPlayerTextExactly) {
  // Asking for the record is enough to create and store it; no separate User::Save is needed for a
  // new player.
  User::Data();
  EXPECT_EQ(Stored(), kFreshInstall);
  EXPECT_EQ(User::DataToString(), kFreshInstall);
  // Durably: the next run reads the same text back.
  Restart();
  EXPECT_EQ(Stored(), kFreshInstall);
  EXPECT_EQ(User::DataToString(), kFreshInstall);
}

TEST_F(UserTest, ARecordMadeWithoutACatalogueGetsTheFirstStageUnlockedLater) {
  // Removed before the first User::Data call, so the new record is built without knowing any stage
  // and story 1 starts with no stage saves.
  std::filesystem::remove(CataloguePackaged());
  User::Data();
  ASSERT_EQ(User::GetStorySave(1).stageSaves.Find("1"), nullptr);
  // The next run can read the catalogue: the first stage is playable, on load already.
  WriteCatalogue(CataloguePackaged(), Stories(5, 3));
  Restart();
  // Uses Find, because GetStageSave would make the missing save itself and hide whether loading
  // had added it.
  const StageSaveData* first = User::GetStorySave(1).stageSaves.Find("1");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isUnlocked);
  EXPECT_FALSE(User::GetStageSave(*Stage(1, 2)).isUnlocked);
}

TEST_F(UserTest, TheFirstMainStageIsUnlockedEvenWhenItsSaveSaysOtherwise) {
  User::Data();
  // A stored false for stage 1_1 is corrected on load, so a player can't be locked out of the very
  // first stage.
  User::GetStageSave(*Stage(1, 1)).isUnlocked = false;
  User::Save();
  Restart();
  EXPECT_TRUE(User::GetStageSave(*Stage(1, 1)).isUnlocked);
}

TEST_F(UserTest, WinningAStageUnlocksTheNextAndCountsEveryWin) {
  StageDataPtr third = Stage(1, 3);
  // Stage 3 is won without stages 1 and 2 being completed. The win marks its own save and unlocks
  // stage 4, but goes no further: stage 5 stays locked.
  User::OnStageComplete(*third);
  const StageSaveData& save = User::GetStageSave(*third);
  EXPECT_TRUE(save.isCompleted);
  EXPECT_TRUE(save.isUnlocked);
  EXPECT_TRUE(User::GetStageSave(*Stage(1, 4)).isUnlocked);
  EXPECT_FALSE(User::GetStageSave(*Stage(1, 5)).isUnlocked);
  EXPECT_EQ(User::Data().stagesPlayed, 1);
  // Stage 3 is not the last main stage, so the daily story gets no save yet.
  EXPECT_FALSE(User::Data().storySaves.Contains("2"));

  // Replays count too: stagesPlayed is the number of wins, not of different stages won.
  User::OnStageComplete(*third);  // a replay
  EXPECT_EQ(User::Data().stagesPlayed, 2);
  Restart();
  EXPECT_EQ(User::Data().stagesPlayed, 2);
  // A save is found by story and order. The id 0 doesn't matter here, because the save already
  // exists.
  EXPECT_TRUE(User::GetStageSave(1, 4, 0).isUnlocked);
}

TEST_F(UserTest, WinningTheLastMainStageOpensTheDailyStory) {
  User::OnStageComplete(*Stage(1, 5));
  // Looked up with Find so that the lookup can't create the story save; the win alone must have
  // made it, together with its first stage.
  StorySaveData* daily = User::Data().storySaves.Find("2");
  ASSERT_NE(daily, nullptr);
  EXPECT_TRUE(daily->isUnlocked);
  const StageSaveData* dayOne = daily->stageSaves.Find("1");
  ASSERT_NE(dayOne, nullptr);
  EXPECT_TRUE(dayOne->isUnlocked);
  // The id is taken from the catalogue entry for 2_1, not left at its default of 0.
  EXPECT_EQ(dayOne->stageID, Stage(2, 1)->id);
}

TEST_F(UserTest, WinningADailyStageChangesOnlyItsOwnSave) {
  StageDataPtr day2 = Stage(2, 2);
  // Makes the save of day 3 before the win. The check further down then shows what winning day 2
  // does to an existing save, not how a new save gets its first state.
  User::GetStageSave(*Stage(2, 3));
  const std::string before = User::DataToString();
  User::OnStageComplete(*day2);
  EXPECT_TRUE(User::GetStageSave(*day2).isCompleted);
  // Unlike in the main story, winning a daily stage does not unlock the following one.
  EXPECT_FALSE(User::GetStageSave(*Stage(2, 3)).isUnlocked);
  EXPECT_FALSE(User::Data().storySaves.Contains("3"));
  EXPECT_EQ(User::Data().stagesPlayed, 1);
  EXPECT_NE(before, User::DataToString());
}

TEST_F(UserTest, AStageSaveIsUnlockedByItsCompletedPredecessorAndMadeAlongTheWay) {
  User::Data();
  // Set directly on the save, because OnStageComplete would unlock stage 2 by itself and the rule
  // for newly made saves would go untested.
  User::Data().storySaves.Find("1")->stageSaves.Find("1")->isCompleted = true;
  // Stage 3 is asked for first: stage 2's save is made on the way, locked-open by stage 1.
  EXPECT_FALSE(User::GetStageSave(*Stage(1, 3)).isUnlocked);
  // Held by reference, so saves made by the later calls show up in it.
  const auto& saves = User::GetStorySave(1).stageSaves;
  std::vector<std::string> keys;
  // Iteration follows the order of insertion, so 1, 2, 3 shows that a missing predecessor is added
  // before the stage that was asked for.
  for (const auto& [key, save] : saves) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_TRUE(saves.Find("2")->isUnlocked);

  saves.Find("2")->isCompleted = true;
  saves.Find("3")->isCompleted = true;
  // Asking for stage 5 first makes stage 4. Completed stage 3 unlocks that one, but it isn't
  // completed itself, so stage 5 starts locked.
  EXPECT_FALSE(User::GetStageSave(1, 5, 5).isUnlocked);  // stage 4 is not completed
  EXPECT_NE(saves.Find("4"), nullptr);

  // An existing save is returned as it is, whatever id is asked with.
  EXPECT_EQ(User::GetStageSave(1, 5, 99).stageID, 5);
  // Comparing addresses proves that a different id doesn't produce a second save for the same
  // stage.
  EXPECT_EQ(&User::GetStageSave(1, 5, 99), &User::GetStageSave(1, 5, 5));
}

// A caller walking the catalogue's story in order hands each stage the record before it; the saves
// it makes are those the catalogue's own look-ups would make.
TEST_F(UserTest, SavesMadeFromTheRecordBeforeMatchTheCatalogueWalk) {
  struct Case {
    const char* name;
    bool firstCompleted;
    bool secondUnlocked;
  } cases[] = {{"after a completed stage", true, true}, {"after an unplayed one", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    User::Unload();
    User::Data().storySaves.Find("1")->stageSaves.Find("1")->isCompleted = c.firstCompleted;
    StageDataPtr previous = Stage(1, 1);
    for (int order = 2; order <= 5; ++order) {
      StageDataPtr stage = Stage(1, order);
      User::GetStageSave(*stage, previous.get());
      previous = stage;
    }
    const auto& saves = User::GetStorySave(1).stageSaves;
    EXPECT_EQ(saves.Count(), 5u);
    EXPECT_EQ(saves.Find("2")->isUnlocked, c.secondUnlocked);
    EXPECT_EQ(saves.Find("2")->stageID, Stage(1, 2)->id);
    EXPECT_FALSE(saves.Find("3")->isUnlocked);
    // Without a record before it, a missing save starts locked.
    EXPECT_FALSE(User::GetStageSave(*Stage(2, 2), nullptr).isUnlocked);
    // The first main stage is always open, an existing save comes back as it is.
    EXPECT_EQ(&User::GetStageSave(*Stage(1, 1), nullptr), saves.Find("1"));
    EXPECT_TRUE(saves.Find("1")->isUnlocked);
  }
}

// A record that is not the one just before (a gap in the caller's list, another story) would
// open a stage its own predecessor keeps locked: the catalogue is asked instead.
TEST_F(UserTest, ARecordThatIsNotTheOneBeforeIsNotTaken) {
  const struct {
    const char* name;
    int story, order;  // the stage asked for, with the completed stage 1_1 handed as before it
  } cases[] = {{"a gap", 1, 3}, {"another story", 2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    User::Unload();
    User::Data().storySaves.Find("1")->stageSaves.Find("1")->isCompleted = true;
    EXPECT_FALSE(User::GetStageSave(*Stage(c.story, c.order), Stage(1, 1).get()).isUnlocked);
    EXPECT_NE(User::GetStorySave(c.story).stageSaves.Find(std::to_string(c.order - 1)), nullptr);
  }
}

TEST_F(UserTest, StarsAddUpPerStoryAndGateStages) {
  User::GetStageSave(*Stage(1, 1)).starAcquired = 3;
  User::GetStageSave(*Stage(1, 2)).starAcquired = 2;
  User::GetStageSave(*Stage(1, 3)).starAcquired = 0;
  // The total is the sum over the story's stage saves: 3 + 2 + 0 = 5.
  EXPECT_EQ(User::GetTotalStarAcquired(1), 5);

  log.Clear();
  // Asking about an unknown story is not a pure read: it adds an empty save for story 7 and logs
  // that.
  EXPECT_EQ(User::GetTotalStarAcquired(7), 0);
  EXPECT_TRUE(User::Data().storySaves.Contains("7"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Story key 7 not exist, making new story save"));

  StageData needs5(1, 6);  // requires 5
  StageData needs9(1, 10);
  StageData needsNothing(9, 1);
  // Having exactly the required number is enough: 5 stars pass a requirement of 5. The same 5
  // stars are too few for stage 1_10, and a null stage is refused.
  EXPECT_TRUE(User::HasEnoughStarToUnlockStage(&needs5));
  EXPECT_FALSE(User::HasEnoughStarToUnlockStage(&needs9));
  EXPECT_TRUE(User::HasEnoughStarToUnlockStage(&needsNothing));
  EXPECT_FALSE(User::HasEnoughStarToUnlockStage(nullptr));
}

TEST_F(UserTest, AddHintTellsSubscribersTheNewCountAndSaves) {
  std::vector<int> told;
  User::callbackOnHintAcquire.Add([&](int amount) { told.push_back(amount); });
  // A new player owns 1 hint, so -1 leads to 0 and +3 to 3. Subscribers receive the resulting
  // total, not the amount added.
  User::AddHint(-1);
  User::AddHint(3);
  EXPECT_EQ(told, (std::vector<int>{0, 3}));
  Restart();
  EXPECT_EQ(User::Data().hintAcquired, 3);
}

TEST_F(UserTest, TheDailyClockOpensAtTheComingMidnight) {
  struct Case {
    LocalDateTime now;
    const char* stored;
  };
  const std::vector<Case> cases = {
      {{2026, 12, 17, 15, 20, 0}, "12/18/2026 00:00:00"},
      {{2026, 12, 31, 23, 59, 59}, "01/01/2027 00:00:00"},
      {{2028, 2, 28, 0, 0, 0}, "02/29/2028 00:00:00"},
      // The pattern has four digits for the year: its last day has no midnight to write.
      {{9999, 12, 31, 9, 0, 0}, "12/31/9999 23:59:59"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    User::Unload();
    settings->DeleteKey("USER_DATA");
    User::SetClock([&] { return c.now; });
    const LocalDateTime next = User::GetNextDailyStageUnlockTime();
    EXPECT_EQ(next.ToText(), c.stored);
    EXPECT_NE(Stored().find(std::string(R"("timeUntilNextDailyStage":")") + c.stored + "\""),
              std::string::npos);
    // Set once: a later request keeps the stored time.
    User::SetClock([] { return LocalDateTime{2030, 1, 1, 12, 0, 0}; });
    EXPECT_EQ(User::GetNextDailyStageUnlockTime(), next);
  }
}

// A float is written with the digits of its value as a double, which is why 12.3f becomes
// 12.300000190734863. Whole numbers keep ".0", and very large or small values use an exponent with
// a sign and at least two digits.
TEST(UserDataJsonTest, FloatsUseTheirRoundTripText) {
  struct Case {
    float value;
    const char* text;
  };
  const std::vector<Case> cases = {
      {30.f, "30.0"},
      {0.f, "0.0"},
      {12.3f, "12.300000190734863"},
      {42.5f, "42.5"},
      {120.f, "120.0"},
      {-2.25f, "-2.25"},
      {0.5f, "0.5"},
      {1e20f, "1.0000000200408773E+20"},
      {0.0001f, "9.9999997473787516E-05"},
      {1e-7f, "1.0000000116860974E-07"},
  };
  for (const Case& c : cases) EXPECT_EQ(UserDataJson::FloatText(c.value), c.text) << c.value;
}

TEST(UserDataJsonTest, ReadsOldAndForeignTextsWithConstructionValuesAndSkipsUnknownKeys) {
  std::string error;
  // Contains keys no type knows at three levels: "bonus" in a stage, "legacy" in a story and
  // "coins" at the top. They are skipped whatever their value is, including arrays and objects.
  auto data = UserDataJson::FromText(
      R"({"version":"1","storySaves":{"2":{"storyID":2,"stageSaves":{"3":{"starAcquired":2,)"
      R"("timeLeft":12.5,"bonus":[1,2]}},"legacy":{"a":1}},"1":{"storyID":1}},"stagesPlayed":4,)"
      R"("coins":99,"timeUntilNextDailyStage":"03/04/2026 00:00:00"})",
      error);
  ASSERT_NE(data, nullptr) << error;
  // Fields missing from the text keep the value the type is constructed with, which is 1 for hints
  // and days opened.
  EXPECT_EQ(data->hintAcquired, 1);
  EXPECT_EQ(data->daysOpened, 1);
  EXPECT_EQ(data->stagesPlayed, 4);
  ASSERT_TRUE(data->timeUntilNextDailyStage);
  EXPECT_EQ(*data->timeUntilNextDailyStage, (LocalDateTime{2026, 3, 4, 0, 0, 0}));
  // Stored order is kept, not sorted.
  std::vector<std::string> keys;
  for (const auto& [key, story] : data->storySaves) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"2", "1"}));
  const StageSaveData* stage = data->storySaves.Find("2")->stageSaves.Find("3");
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(stage->starAcquired, 2);
  EXPECT_FLOAT_EQ(stage->timeLeft, 12.5f);
  EXPECT_FALSE(stage->isUnlocked);

  // Written back in field order with every field.
  EXPECT_EQ(UserDataJson::ToText(*data),
            R"({"version":"1","hintAcquired":1,"storySaves":{"2":{"storyID":2,"stageSaves":{"3":)"
            R"({"storyID":0,"orderInStory":0,"stageID":0,"starAcquired":2,"isCompleted":false,)"
            R"("isUnlocked":false,"timeLeft":12.5,"score":0,"totalTimePlayedSec":0.0,)"
            R"("defeatCountBeforeFirstWin":0,"totalHintUsed":0,"totalReviveUsed":0}},)"
            R"("isUnlocked":false},"1":{"storyID":1,"stageSaves":{},"isUnlocked":false}},)"
            R"("stagesPlayed":4,"timeUntilNextDailyStage":"03/04/2026 00:00:00","daysOpened":1})");
}

// One unfit value refuses the whole text instead of falling back to a default for that field.
// Numbers are not rounded or cut: 1.5 is no hint count, and 4294967296 is 2^32, too large for a
// 32-bit int. Dates need the month/day/year form and must exist, so 02/30 fails.
TEST(UserDataJsonTest, RefusesTextsThatDoNotFitTheTypes) {
  const std::vector<const char*> texts = {
      "",
      "{\"version\":\"1\",",
      "[1,2]",
      R"({"hintAcquired":"three"})",
      R"({"hintAcquired":1.5})",
      R"({"hintAcquired":4294967296})",
      R"({"storySaves":[]})",
      R"({"storySaves":{"1":{"stageSaves":{"1":{"isCompleted":1}}}}})",
      R"({"storySaves":{"1":{"stageSaves":{"1":{"timeLeft":"soon"}}}}})",
      R"({"timeUntilNextDailyStage":"2026-12-18T00:00:00"})",
      R"({"timeUntilNextDailyStage":"13/18/2026 00:00:00"})",
      R"({"timeUntilNextDailyStage":"02/30/2026 00:00:00"})",
      R"({"timeUntilNextDailyStage":5})",
  };
  for (const char* text : texts) {
    std::string error;
    EXPECT_EQ(UserDataJson::FromText(text, error), nullptr) << text;
    // The reason ends up in the damage report in the log, so a refusal without one would leave
    // that report empty.
    EXPECT_FALSE(error.empty()) << text;
  }
}

class DamagedProgressTest : public UserTest {
 protected:
  // A good save on disk, then a damaged text saved over the main file only, so the store's
  // backup still holds the good text.
  void SaveGoodThenDamaged(const std::string& damaged) {
    User::AddHint(4);  // 5 hints
    goodText = Stored();
    settings->SetString("USER_DATA", damaged);
    settings->HoldBackup();
    ASSERT_TRUE(settings->Save());
    Restart();
  }
  std::string goodText;
};

TEST_F(DamagedProgressTest, FallsBackToThePreviousGoodCopyAndKeepsTheDamagedText) {
  // Cut off in the middle of a key, as after an interrupted write.
  const std::string damaged = R"({"version":"1","hintAcquired":5,"storySa)";
  SaveGoodThenDamaged(damaged);
  EXPECT_EQ(User::Data().hintAcquired, 5);
  // Recovery also repairs the setting: the good text is put back, while the damaged one is kept in
  // a file of its own.
  EXPECT_EQ(Stored(), goodText);
  EXPECT_EQ(ReadFile(dataFolder / "USER_DATA.damaged.txt"), damaged);
  bool reported = false;
  for (const auto& line : log.Lines())
    reported |= line.level == LogLevel::Error &&
                line.text == "The saved progress (USER_DATA) is damaged: not valid JSON";
  EXPECT_TRUE(reported);
}

// The progress text in the settings store's previous good copy on disk.
std::string BackupProgress(const std::filesystem::path& settingsFile) {
  // Failures come back as marker texts rather than as an error, so a failed comparison shows how
  // far the lookup got.
  auto decoded = Engine::SettingsFileFormat::Decode(ReadFile(settingsFile.string() + ".bak"));
  if (!decoded.entries) return "<no good backup>";
  auto it = decoded.entries->find("USER_DATA");
  if (it == decoded.entries->end()) return "<no progress>";
  const auto* text = std::get_if<std::string>(&it->second);
  return text ? *text : "<not a text>";
}

TEST_F(DamagedProgressTest, AnEmptyTextIsDamageAndTheRecoverySaveKeepsTheGoodBackup) {
  SaveGoodThenDamaged("");
  ASSERT_EQ(BackupProgress(SettingsFile()), goodText);
  EXPECT_EQ(User::Data().hintAcquired, 5);
  EXPECT_EQ(Stored(), goodText);
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "The saved progress (USER_DATA) is damaged: the text is empty"));
  // The save made from the recovered state did not replace the good backup with the damaged file.
  EXPECT_EQ(BackupProgress(SettingsFile()), goodText);
  // Once the recovered state is on disk, saves write the backup as usual.
  User::AddHint(1);
  EXPECT_EQ(BackupProgress(SettingsFile()), Stored());
  Restart();
  EXPECT_EQ(User::Data().hintAcquired, 6);
}

TEST_F(DamagedProgressTest, AResetAfterDamageNeverReplacesTheBackupBeforeItsFirstSave) {
  // The file's progress is damaged and so is the backup's: the new player's first save must not
  // write over the backup, so a person can still look at it.
  settings->SetString("USER_DATA", "{first broken");
  ASSERT_TRUE(settings->Save());
  settings->SetString("USER_DATA", "{second broken");
  ASSERT_TRUE(settings->Save());
  Restart();
  EXPECT_EQ(User::Data().hintAcquired, 1);
  EXPECT_EQ(BackupProgress(SettingsFile()), "{second broken");
}

TEST_F(DamagedProgressTest, WithoutAGoodCopyStartsAsANewPlayerAndNeverLosesEitherText) {
  // Saved twice, so the store's previous copy holds the damaged text too.
  const auto saveDamaged = [&](const char* text) {
    User::Unload();
    settings->SetString("USER_DATA", text);
    ASSERT_TRUE(settings->Save());
    ASSERT_TRUE(settings->Save());
    Restart();
  };
  // This text is valid JSON but has the wrong type for hintAcquired, which counts as damage just
  // like broken syntax.
  saveDamaged(R"({"hintAcquired":"many"})");
  EXPECT_EQ(User::Data().hintAcquired, 1);
  EXPECT_EQ(Stored(), kFreshInstall);
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "No good copy of the saved progress is left; starting as a new player"));
  EXPECT_EQ(ReadFile(dataFolder / "USER_DATA.damaged.txt"), R"({"hintAcquired":"many"})");

  // A second damaged load keeps its own text; the earlier one is not overwritten.
  saveDamaged("{broken");
  EXPECT_EQ(User::Data().hintAcquired, 1);
  EXPECT_EQ(ReadFile(dataFolder / "USER_DATA.damaged.txt"), R"({"hintAcquired":"many"})");
  // The first damaged file has no number and the next one gets -2, so repeated damage adds files
  // instead of replacing them.
  EXPECT_EQ(ReadFile(dataFolder / "USER_DATA.damaged-2.txt"), "{broken");
}

TEST_F(DamagedProgressTest, KeepsTheDamagedTextInTheStoreWhenNoFileCanBeWritten) {
  settings->SetString("USER_DATA", "not json");
  // The data folder now points to an ordinary file, so nothing can be created below it and the
  // damaged text has to go into a second setting.
  environment->dataFolder = root / "not-a-folder";
  WriteFile(environment->dataFolder, "x");
  EXPECT_EQ(User::Data().hintAcquired, 1);
  EXPECT_EQ(settings->GetString(User::PREF_USER_DATA_DAMAGED), "not json");
  Restart();
  // The text is still there after a restart, so it was saved to disk and not just set in memory.
  EXPECT_EQ(settings->GetString(User::PREF_USER_DATA_DAMAGED), "not json");
}

}  // namespace

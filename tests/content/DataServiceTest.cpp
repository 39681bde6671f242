/*
 * Starts the catalogue service over packaged files and data-folder copies in different states, and
 * checks which catalogue ends up open, what is logged and which version is stored. The constructor
 * of DataService does the copying and opening, so a test has to put the files and the stored
 * version in place before it makes one. The picture name of stage 1 tells the catalogues apart. A
 * second fixture opens a small catalogue with known rows for the query and edit tests. The last
 * test reaches the service through GameDatabase, which needs a running world.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ContentFixture.h"
#include "content/DataService.h"
#include "content/GameDatabase.h"
#include "content/SQLDatabaseWrapper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {

using namespace ContentTesting;
using Engine::LogLevel;
using Engine::LogLine;

class DataServiceTest : public ContentTest {
 protected:
  // Collects the Info lines that begin with one of the start-up prefixes, in logged order. Other
  // Info lines are dropped so that a test can compare the whole list exactly.
  std::vector<std::string> InfoLines() const {
    std::vector<std::string> lines;
    for (const LogLine& line : log.Lines())
      if (line.level == LogLevel::Info &&
          (line.text.starts_with("database:") || line.text.starts_with("Database") ||
           line.text.starts_with("Final PATH")))
        lines.push_back(line.text);
    return lines;
  }
  std::string PictureOfFirstStage(DataService& service) {
    StageDataPtr stage = service.GetStageData(1);
    return stage ? stage->picture_name : "<none>";
  }
};

// Each case is one start of the game over what the previous starts left behind.
struct CopyCase {
  const char* name;
  // The version left by the previous start; the fixture sets the running app to 1.0.0, so 0.9.0
  // means that an update is due.
  const char* storedVersion;  // nullptr: no entry
  bool copyPresent;
  std::vector<std::string> expectedLines;  // with PATH for the copy's path
  const char* expectedPicture;             // first stage's picture after the start
};

// Either a version that differs from the app's or a missing copy is enough to trigger copying.
// Only the case with equal versions and a copy in place keeps the old catalogue.
TEST_F(DataServiceTest, CopiesThePackagedCatalogueOnlyOnFirstStartUpdateOrLoss) {
  const std::vector<CopyCase> cases = {
      {"first start",
       nullptr,
       false,
       {"database: app:1.0.0 update:True", "Database not in Persistent path", "Database written",
        "Final PATH: PATH"},
       "packaged"},
      {"same version, copy present",
       "1.0.0",
       true,
       {"database:1.0.0 app:1.0.0 update:False", "Final PATH: PATH"},
       "old copy"},
      {"app updated",
       "0.9.0",
       true,
       {"database:0.9.0 app:1.0.0 update:True", "Database not in Persistent path",
        "Database written", "Final PATH: PATH"},
       "packaged"},
      {"copy deleted, version kept",
       "1.0.0",
       false,
       {"database:1.0.0 app:1.0.0 update:False", "Database not in Persistent path",
        "Database written", "Final PATH: PATH"},
       "packaged"},
  };
  WriteCatalogue(CataloguePackaged(), {{1, "packaged", 1, 1}});
  for (const CopyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The copy and the version entry are both set again for each case, so a case does not depend
    // on the result of the one before.
    std::filesystem::remove(CatalogueCopy());
    if (c.copyPresent) WriteCatalogue(CatalogueCopy(), {{1, "old copy", 1, 1}});
    if (c.storedVersion)
      settings->SetString("GameDatabaseVersion", c.storedVersion);
    else
      settings->DeleteKey("GameDatabaseVersion");
    settings->Save();
    // Cleared after the preparation, so that the list below holds only what the start itself logs.
    log.Clear();

    DataService service("database.db");
    ASSERT_TRUE(service.IsOpen());
    std::vector<std::string> expected;
    // The table cannot hold the real path, which is known only once the fixture has made its
    // random folder, so the placeholder is replaced here.
    for (std::string line : c.expectedLines) {
      if (line == "Final PATH: PATH") line = "Final PATH: " + CatalogueCopy().string();
      expected.push_back(line);
    }
    EXPECT_EQ(InfoLines(), expected);
    EXPECT_EQ(PictureOfFirstStage(service), c.expectedPicture);
    // The version is stored durably: a new run of the store sees it.
    OpenSettings();
    EXPECT_EQ(settings->GetString("GameDatabaseVersion"), "1.0.0");
  }
}

// SQLite by itself accepts an empty file as a database without tables, so the service has to tell
// an empty packaged file from a usable catalogue before it keeps a copy.
TEST_F(DataServiceTest, AnUnusablePackagedCatalogueNeverLeavesAnEmptyCopyOpen) {
  struct Case {
    const char* name;
    const char* packaged;  // nullptr: no packaged file
  };
  const std::vector<Case> cases = {
      {"missing", nullptr}, {"empty", ""}, {"not a database", "hello, this is not SQLite"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(CataloguePackaged());
    if (c.packaged) WriteFile(CataloguePackaged(), c.packaged);
    log.Clear();
    DataService service("database.db");
    EXPECT_FALSE(service.IsOpen());
    EXPECT_FALSE(std::filesystem::exists(CatalogueCopy()));
    // With no version stored, the next start still counts as a first start and tries the copy
    // again.
    EXPECT_FALSE(settings->HasKey("GameDatabaseVersion"));
    // Queries on a service that did not open give null or an empty sequence, so callers get no
    // rows instead of a failure.
    EXPECT_EQ(service.GetStageData(1), nullptr);
    EXPECT_TRUE(service.GetStoryStagesInOrder(1).ToVector().empty());
    bool reported = false;
    for (const LogLine& line : log.Lines())
      reported |= line.level == LogLevel::Error &&
                  line.text.starts_with("The packaged catalogue 'assets/database.db' cannot");
    EXPECT_TRUE(reported);
  }
}

TEST_F(DataServiceTest, AFailedUpdateKeepsTheCompleteOldCopyAndRetriesNextStart) {
  WriteCatalogue(CatalogueCopy(), {{1, "old copy", 1, 1}});
  settings->SetString("GameDatabaseVersion", "0.9.0");
  // The explicit length of 16 keeps the zero byte that ends the SQLite header string. The file
  // thus begins like a database and continues with junk, so looking at the header string alone
  // would accept it.
  WriteFile(CataloguePackaged(), std::string("SQLite format 3\0", 16) + std::string(200, 'x'));
  DataService service("database.db");
  ASSERT_TRUE(service.IsOpen());
  EXPECT_EQ(PictureOfFirstStage(service), "old copy");
  // The old version number stays with the old copy; storing 1.0.0 here would make the next start
  // believe that the update had been done.
  EXPECT_EQ(settings->GetString("GameDatabaseVersion"), "0.9.0");
}

TEST_F(DataServiceTest, ADamagedCopyIsReplacedFromThePackageAndKeptAside) {
  struct Case {
    const char* name;
    // Turns the bytes of a good copy into those of a damaged one, so that each case states only
    // its own kind of damage.
    std::function<std::string(const std::string&)> damage;
  };
  // The first 50 bytes are not even the full SQLite file header, which takes 100.
  const std::vector<Case> cases = {
      {"truncated", [](const std::string& good) { return good.substr(0, 50); }},
      {"not a database", [](const std::string&) { return std::string("lost"); }},
      {"a page overwritten",
       [](const std::string& good) {
         // The first 4096 bytes, one page at SQLite's default page size, stay intact, so the
         // header and schema still read well and the damage shows only in later pages. The filler
         // is the low byte of i * 7: 0 at 4096, 7 at 4097.
         std::string bytes = good;
         for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
         return bytes;
       }},
  };
  WriteCatalogue(CataloguePackaged(), {{1, "packaged", 1, 1}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteCatalogue(CatalogueCopy(), {{1, "old copy", 1, 1}});
    // The damaged bytes are remembered, because the file kept aside has to match them exactly.
    const std::string damaged = c.damage(ReadFile(CatalogueCopy()));
    WriteFile(CatalogueCopy(), damaged);
    // A file left by the previous case would already occupy the name that this case expects for
    // its own damaged copy.
    std::filesystem::remove(CatalogueCopy().string() + ".damaged");
    settings->SetString("GameDatabaseVersion", "1.0.0");  // no update: only the damage tells
    log.Clear();
    DataService service("database.db");
    ASSERT_TRUE(service.IsOpen());
    EXPECT_EQ(PictureOfFirstStage(service), "packaged");
    EXPECT_EQ(ReadFile(CatalogueCopy().string() + ".damaged"), damaged);
    bool reported = false;
    for (const LogLine& line : log.Lines())
      reported |= line.level == LogLevel::Warning &&
                  line.text.starts_with("The catalogue copy '" + CatalogueCopy().string() +
                                        "' is damaged (");
    EXPECT_TRUE(reported);
  }
  // A packaged catalogue that cannot be used does not replace the copy, damaged or not.
  WriteCatalogue(CatalogueCopy(), {{1, "old copy", 1, 1}});
  // Both files are now unusable. The damaged copy must stay under its own name, byte for byte,
  // since there is nothing to replace it with.
  const std::string damaged = ReadFile(CatalogueCopy()).substr(0, 50);
  WriteFile(CatalogueCopy(), damaged);
  WriteFile(CataloguePackaged(), "not SQLite");
  DataService service("database.db");
  EXPECT_FALSE(service.GetStageData(1));
  EXPECT_EQ(ReadFile(CatalogueCopy()), damaged);
}

// A folder in the copy's place is kept under a new name, whether or not it has content and whether
// or not an update is due.
TEST_F(DataServiceTest, AFolderWhereTheCopyBelongsIsMovedAsideAndTheCatalogueCopiedAgain) {
  struct Case {
    const char* name;
    const char* storedVersion;  // the copy was made by this version (no update is due)
    bool withContent;
    bool earlierDamage;  // a damaged copy was kept aside before
  };
  const Case cases[] = {
      {"an empty folder on a first start", nullptr, false, false},
      {"a folder with files, no update due", "1.0.0", true, false},
      {"a folder after an earlier damaged copy", "1.0.0", true, true},
  };
  WriteCatalogue(CataloguePackaged(), {{1, "packaged", 1, 1}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case left a regular file here and a folder set aside; all three names are
    // cleared because each case decides for itself which of them are taken.
    std::filesystem::remove_all(CatalogueCopy());
    std::filesystem::remove_all(CatalogueCopy().string() + ".damaged");
    std::filesystem::remove_all(CatalogueCopy().string() + ".damaged-2");
    std::filesystem::create_directories(CatalogueCopy());
    if (c.withContent) WriteFile(CatalogueCopy() / "inside.txt", "kept");
    if (c.earlierDamage) WriteFile(CatalogueCopy().string() + ".damaged", "old damage");
    if (c.storedVersion)
      settings->SetString("GameDatabaseVersion", c.storedVersion);
    else
      settings->DeleteKey("GameDatabaseVersion");
    log.Clear();

    DataService service("database.db");
    ASSERT_TRUE(service.IsOpen());
    EXPECT_EQ(PictureOfFirstStage(service), "packaged");
    EXPECT_TRUE(std::filesystem::is_regular_file(CatalogueCopy()));
    // When ".damaged" is already taken, the next name is ".damaged-2", so the earlier file is not
    // overwritten.
    const std::string aside =
        CatalogueCopy().string() + (c.earlierDamage ? ".damaged-2" : ".damaged");
    // The folder is moved as a whole, which the file inside it proves in the cases with content.
    EXPECT_TRUE(std::filesystem::is_directory(aside));
    if (c.withContent) {
      EXPECT_EQ(ReadFile(std::filesystem::path(aside) / "inside.txt"), "kept");
    }
    if (c.earlierDamage) {
      EXPECT_EQ(ReadFile(CatalogueCopy().string() + ".damaged"), "old damage");
    }
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'" + CatalogueCopy().string() +
                                                    "' is a folder, not the catalogue copy; "
                                                    "moved it to '" +
                                                    aside + "'"));
    EXPECT_EQ(settings->GetString("GameDatabaseVersion"), "1.0.0");
  }
  // Nothing to put in its place: the folder stays where it is.
  std::filesystem::remove_all(CatalogueCopy());
  std::filesystem::create_directories(CatalogueCopy());
  // The packaged file has to be found usable before the folder is moved; otherwise the start would
  // disturb the data folder and gain nothing.
  WriteFile(CataloguePackaged(), "not SQLite");
  DataService service("database.db");
  EXPECT_FALSE(service.IsOpen());
  EXPECT_TRUE(std::filesystem::is_directory(CatalogueCopy()));
}

TEST_F(DataServiceTest, ACopyThatCannotBeWrittenIsReportedAndNothingIsOpened) {
  WriteCatalogue(CataloguePackaged(), {{1, "packaged", 1, 1}});
  // The data folder's place is taken by a file, so nothing can be written into it.
  environment->dataFolder = root / "not-a-folder";
  // Only the environment's folder is redirected. The settings store keeps its file in the
  // fixture's own data folder, so the missing version entry below is not caused by a store that
  // cannot write.
  WriteFile(environment->dataFolder, "x");
  DataService service("database.db");
  EXPECT_FALSE(service.IsOpen());
  // The version is recorded only for a copy that was really made, so the next start tries again.
  EXPECT_FALSE(settings->HasKey("GameDatabaseVersion"));
  bool reported = false;
  for (const LogLine& line : log.Lines())
    reported |= line.level == LogLevel::Error &&
                line.text.find("could not be written") != std::string::npos;
  EXPECT_TRUE(reported);
}

// Opens one service over seven known stages, three in story 1 and four in story 2, for tests that
// query or change rows.
class CatalogueQueryTest : public DataServiceTest {
 protected:
  void SetUp() override {
    // Ids deliberately out of story order.
    WriteCatalogue(CataloguePackaged(), {{7, "s1_3", 1, 3},
                                         {3, "s1_1", 1, 1},
                                         {5, "s1_2", 1, 2, 0, 1},
                                         {10, "d_1", 2, 1},
                                         {11, "d_2", 2, 2},
                                         {12, "d_3", 2, 3},
                                         {13, "d_4", 2, 4}});
    service = std::make_unique<DataService>("database.db");
    ASSERT_TRUE(service->IsOpen());
  }
  // As a member of the derived fixture it is destroyed before the base destructor runs, so the
  // database is closed before its folder is removed.
  std::unique_ptr<DataService> service;
};

TEST_F(CatalogueQueryTest, FindsStagesByIdAndByStoryAndOrder) {
  StageDataPtr byId = service->GetStageData(5);
  ASSERT_NE(byId, nullptr);
  EXPECT_EQ(byId->picture_name, "s1_2");
  EXPECT_EQ(byId->story_id, 1);
  EXPECT_EQ(byId->order_in_story, 2);
  EXPECT_FLOAT_EQ(byId->time_play_sec, 0.f);
  EXPECT_EQ(byId->star_require_to_unlock, 1);

  // With two arguments the first is the story and the second the order: (2, 3) finds d_3, whose id
  // is 12. Story 2 ends at order 4, so (2, 5) finds nothing.
  StageDataPtr byPlace = service->GetStageData(2, 3);
  ASSERT_NE(byPlace, nullptr);
  EXPECT_EQ(byPlace->id, 12);
  EXPECT_FLOAT_EQ(byPlace->time_play_sec, 90.f);
  EXPECT_EQ(service->GetStageData(2, 5), nullptr);
  EXPECT_EQ(service->GetStageData(99), nullptr);
  // Two queries for one row are two records.
  EXPECT_NE(service->GetStageData(5), service->GetStageData(5));

  StoryDataPtr story = service->GetStoryData(1);
  ASSERT_NE(story, nullptr);
  EXPECT_EQ(story->name, "Main");
  EXPECT_EQ(story->description, "The main story");
  EXPECT_EQ(service->GetStoryData(3), nullptr);
}

TEST_F(CatalogueQueryTest, StoryStagesComeInOrderAndTheQueryRunsOnEveryEnumeration) {
  // The sequence stands for the query and not for a fixed list of rows; the second loop below
  // depends on that.
  StageSequence stages = service->GetStoryStagesInOrder(1);
  std::vector<int> orders, ids;
  for (const StageDataPtr& stage : stages) {
    orders.push_back(stage->order_in_story);
    ids.push_back(stage->id);
  }
  EXPECT_EQ(orders, (std::vector<int>{1, 2, 3}));
  // The rows were inserted with ids 7, 3 and 5, so this result can only come from sorting by order
  // in the story.
  EXPECT_EQ(ids, (std::vector<int>{3, 5, 7}));

  // The stage is added after the sequence was made, and the same sequence must now count four
  // stages instead of three.
  service->AddStageData(1, 4);
  int count = 0;
  for (const StageDataPtr& stage : stages) count += stage != nullptr;
  EXPECT_EQ(count, 4);
  EXPECT_EQ(service->GetAllStageData().ToVector().size(), 8u);
}

TEST_F(CatalogueQueryTest, AddStageDataInsertsOnceWithTheRequirementOfItsOrder) {
  StageDataPtr added = service->AddStageData(1, 11);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->order_in_story, 11);
  EXPECT_EQ(added->star_require_to_unlock, 20);
  // The id column is AUTOINCREMENT, so a new id is larger than the highest one used so far, which
  // is 13.
  EXPECT_GT(added->id, 13);
  // Read back by id, to show that the row is in the catalogue and not just in the record returned.
  StageDataPtr stored = service->GetStageData(added->id);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->star_require_to_unlock, 20);
  EXPECT_EQ(stored->picture_name, "");

  log.Clear();
  // Adding a place that is taken inserts nothing: the stage already there is returned and a
  // warning is logged.
  StageDataPtr again = service->AddStageData(1, 11);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->id, added->id);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Stage data 11 already exists"));
}

TEST_F(CatalogueQueryTest, UpdateDataStoresTextsLiterallyAsParameters) {
  StageDataPtr stage = service->GetStageData(3);
  ASSERT_NE(stage, nullptr);
  // If this text were pasted into the statement, its quote would end the string and the rest would
  // run as SQL. Bound as a parameter it is plain data, so it reads back unchanged and all seven
  // rows remain.
  stage->picture_name = "x'; DROP TABLE \"StageData\"; --";
  stage->time_play_sec = 75.5f;
  ASSERT_TRUE(service->UpdateData(*stage));
  StageDataPtr reread = service->GetStageData(3);
  ASSERT_NE(reread, nullptr);
  EXPECT_EQ(reread->picture_name, stage->picture_name);
  EXPECT_FLOAT_EQ(reread->time_play_sec, 75.5f);
  EXPECT_EQ(service->GetAllStageData().ToVector().size(), 7u);
}

TEST_F(DataServiceTest, GameDatabaseIsOneLongLivedInstanceWithOneService) {
  WriteCatalogue(CataloguePackaged(), {{1, "packaged", 1, 1}});
  EXPECT_EQ(GameDatabase::Instance(), nullptr);  // no running game yet
  StartWorld();
  // Once a world is running the instance exists, in the persistent scene; before that, asking for
  // it gives null.
  GameDatabase* database = GameDatabase::Instance();
  ASSERT_NE(database, nullptr);
  EXPECT_TRUE(database->GetGameObject().GetScene().IsPersistent());
  DataService* service = GameDatabase::Service();
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(GameDatabase::Service(), service);
  EXPECT_EQ(SQLDatabaseWrapper::GetStageData(1)->picture_name, "packaged");

  // A second instance made from the template leaves; the first stays.
  world->Instantiate(&GameDatabase::Template);
  world->Step();
  EXPECT_EQ(GameDatabase::Instance(), database);
  int instances = 0;
  for (Engine::Scene* scene : world->Scenes())
    for (const auto& object : scene->Roots()) instances += object->Name() == "GameDatabase";
  EXPECT_EQ(instances, 1);

  log.Clear();
  // The call logs an error while the game runs, yet still returns a service, separate from the
  // shared one.
  auto editService = GameDatabase::GetDataServiceInEditMode();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Do not call this in play mode"));
  EXPECT_NE(editService.get(), service);

  log.Clear();
  // Destroying the world ends the long-lived object and closes its connection. The edit-mode
  // service is still held at this point, so the line logged does not come from its release.
  world.reset();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Closing connection"));
}

}  // namespace

/*
 * Checks that a folder of generated stages survives damage, a newer package and failed generation,
 * using the real store and service on real files. Two stages are made once for the suite and
 * copied into the data folder of each test, which may edit its copy before anything reads it. The
 * damage cases load a store directly; the others start a run and look at what the database offers
 * and what the player's saves hold. A run has to be started before the service is used, and
 * generation is driven by ticks, waits for the worker and pumps of the dispatcher.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "ContentFixture.h"
#include "content/DataService.h"
#include "content/GameDatabase.h"
#include "content/MadeStageStore.h"
#include "content/User.h"
#include "content/made/MadeStageMaker.h"
#include "content/made/MadeStageService.h"
#include "platform/dispatch/MainThreadDispatcher.h"

namespace {

using QuarvFindDifference::Common::MadeStageMaker;
using QuarvFindDifference::Common::MadeStageService;
namespace fs = std::filesystem;
using nlohmann::json;

// Offered() counts story orders above this one, which is why the suite makes 61 and 62: the two
// places right after the package's last.
constexpr int kPackaged = 60;

// Two stages made once for the whole suite; each test starts from a copy of their store.
class MadeStages : public ContentTesting::ContentTest {
 protected:
  // The process id in the folder name keeps test processes running side by side apart, and
  // remove_all clears what an earlier process with the same id may have left. A failed ASSERT
  // leaves this function early, but made_ is set by then, so the tear-down still has a folder to
  // remove.
  static void SetUpTestSuite() {
    made_ = new fs::path(fs::temp_directory_path() / fmt::format("dt-made-store-{}", ::getpid()));
    fs::remove_all(*made_);
    MadeStageStore store(*made_);
    for (int order : {61, 62}) {
      std::vector<std::string> problems;
      auto files = MadeStageMaker::MakeAttempt(order, 0, *made_ / ".work", problems);
      ASSERT_TRUE(files) << ::testing::PrintToString(problems);
      MadeStageEntry entry;
      entry.order = order;
      entry.picture_name = files->pictureName;
      entry.seed = files->seed;
      entry.time_play_sec = files->timePlaySec;
      entry.star_require_to_unlock = files->starRequire;
      std::string error;
      ASSERT_TRUE(store.WriteStage(entry, files->files, error)) << error;
      ASSERT_TRUE(store.Add(entry));
    }
  }
  static void TearDownTestSuite() {
    fs::remove_all(*made_);
    delete made_;
  }

  // The copy is in place before the test body runs, so a test can damage files first and only then
  // call StartRun.
  MadeStages() {
    ContentTesting::WriteCatalogue(CataloguePackaged(), ContentTesting::Stories(kPackaged, 2));
    fs::copy(*made_, Folder(), fs::copy_options::recursive);
    dispatcher.MakeCurrent();
  }
  // The service goes while the dispatcher is still the current one, so it does not outlive the
  // thread hand-over that MakeAll relies on.
  ~MadeStages() override {
    service.reset();
    Platform::MainThreadDispatcher::ClearCurrent();
  }

 public:
  // Public from here on, because the damage functions are lambdas outside the class and reach the
  // files through a MadeStages reference.
  fs::path Folder() const { return dataFolder / MadeStageStore::kFolderName; }
  std::string Picture(int order) const { return MadeStageMaker::PictureNameFor(order); }
  // The picture name appears twice, as the folder and as the start of the file name: File(61,
  // "_a.png") is <store>/<picture>/<picture>_a.png.
  fs::path File(int order, const std::string& suffix) const {
    return Folder() / Picture(order) / (Picture(order) + suffix);
  }
  json Index() const { return json::parse(ContentTesting::ReadFile(Folder() / "index.json")); }
  void WriteIndex(const json& index) const {
    ContentTesting::WriteFile(Folder() / "index.json", index.dump());
  }

  // A run of the game: the world, the catalogue and the store of made stages.
  void StartRun() {
    // The service of the previous run is destroyed before Restart() and a new one is built on the
    // same folder, so whatever it knows of earlier stages comes from disk. Hooks set on the old
    // service, such as tamper, are gone afterwards.
    service.reset();
    Restart();
    service = std::make_unique<MadeStageService>(Folder());
  }
  // Lets the service make what it wants, to the end.
  void MakeAll() {
    // Each round either finds nothing left to do and returns, or brings one piece of work to its
    // end: wait for the worker, then pump the dispatcher so that its result arrives on this
    // thread. Twenty rounds are the limit, so a service that never settles fails the test instead
    // of hanging it.
    for (int i = 0; i < 20; ++i) {
      service->Tick();
      if (!service->Making()) {
        if (!service->NextOrder()) return;
        // One tick more than the interval, so that the service's next look falls within this loop.
        for (int t = 0; t <= MadeStageService::kTicksBetweenLooks; ++t) service->Tick();
      }
      service->WaitForWorker();
      dispatcher.Pump();
    }
    FAIL() << "the service kept making stages";
  }
  std::vector<int> Offered() {
    std::vector<int> orders;
    // Only the order is tested, not where a stage comes from: once the package itself has a stage
    // 61, that one is listed too.
    for (const StageDataPtr& row : GameDatabase::Service()->GetStoryStagesInOrder(1))
      if (row->order_in_story > kPackaged) orders.push_back(row->order_in_story);
    return orders;
  }
  // The player has won `order` with three stars.
  void Win(int order) {
    // The stars are put into the save before the completion is reported. A failed ASSERT ends only
    // this helper, not the test that called it.
    StageDataPtr stage = GameDatabase::Service()->GetStageData(1, order);
    ASSERT_TRUE(stage) << order;
    User::GetStageSave(*stage).starAcquired = 3;
    User::OnStageComplete(*stage);
  }

  Platform::MainThreadDispatcher dispatcher;
  std::unique_ptr<MadeStageService> service;
  static fs::path* made_;
};
fs::path* MadeStages::made_ = nullptr;

// One way to break the copied store, with the orders that must survive loading and a fragment of
// the one problem it must report.
struct Damage {
  // Also becomes the test's name, so it may hold only letters, digits and underscores.
  const char* what;
  std::function<void(MadeStages&)> apply;
  std::vector<int> kept;
  const char* reported;
};

class MadeStoreDamage : public MadeStages, public ::testing::WithParamInterface<Damage> {};

TEST_P(MadeStoreDamage, IsReportedAndWhatIsSoundIsKept) {
  GetParam().apply(*this);
  MadeStageStore store(Folder());
  store.Load();
  std::vector<int> kept;
  for (const MadeStageEntry& e : store.Entries()) kept.push_back(e.order);
  EXPECT_EQ(kept, GetParam().kept);
  // Exactly one problem: a single fault must not set off a string of follow-up reports.
  ASSERT_EQ(store.Problems().size(), 1u) << ::testing::PrintToString(store.Problems());
  EXPECT_NE(store.Problems()[0].find(GetParam().reported), std::string::npos)
      << store.Problems()[0];
}

INSTANTIATE_TEST_SUITE_P(
    Store, MadeStoreDamage,
    ::testing::Values(
        Damage{"index_not_json",
               [](MadeStages& run) {
                 ContentTesting::WriteFile(run.Folder() / "index.json", "{\"for");
               },
               {},
               "the index is damaged"},
        Damage{"index_missing",
               [](MadeStages& run) { fs::remove(run.Folder() / "index.json"); },
               {},
               "the index is missing"},
        Damage{"index_of_another_format",
               [](MadeStages& run) {
                 json index = run.Index();
                 // One above the current format, so the case stays a mismatch when the format is
                 // raised.
                 index["format"] = MadeStageStore::kFormat + 1;
                 run.WriteIndex(index);
               },
               {},
               "is not this game's"},
        Damage{"page_damaged",
               [](MadeStages& run) {
                 std::string bytes = ContentTesting::ReadFile(run.File(61, "_a.png"));
                 // Flipping bits in one byte keeps the file's length, so comparing sizes cannot
                 // reveal the damage; the contents have to be checked.
                 bytes[bytes.size() / 2] ^= 0x5a;
                 ContentTesting::WriteFile(run.File(61, "_a.png"), bytes);
               },
               {62},
               "_a.png is damaged"},
        Damage{
            "file_missing",
            [](MadeStages& run) { fs::remove(run.Folder() / run.Picture(62) / "Thumbnail.atlas"); },
            {61},
            "Thumbnail.atlas is missing"},
        Damage{"file_name_is_a_path",
               [](MadeStages& run) {
                 json index = run.Index();
                 // Entry 1 is stage 62, added second. A name that climbs out of the stage's folder
                 // costs the whole stage, so only 61 is kept.
                 index["stages"][1]["files"]["../../settings.dat"] = {{"bytes", 1}, {"crc32", 1}};
                 run.WriteIndex(index);
               },
               {61},
               "is not a file name"},
        Damage{"stage_listed_twice",
               [](MadeStages& run) {
                 json index = run.Index();
                 // Now both entries claim 61. The first keeps the place, and 62 is lost because no
                 // entry names it any more.
                 index["stages"][1]["order"] = 61;
                 run.WriteIndex(index);
               },
               {61},
               "listed twice"}),
    [](const auto& test) { return std::string(test.param.what); });

TEST_F(MadeStages, ADamagedStoreIsMadeAgainFromItsSeedsAndTheWonStagesStayWon) {
  StartRun();
  ASSERT_EQ(Offered(), (std::vector<int>{61, 62}));
  Win(61);
  Win(62);
  const int stars = User::GetTotalStarAcquired(1);
  const std::string page61 = ContentTesting::ReadFile(File(61, "_a.png"));

  ContentTesting::WriteFile(Folder() / "index.json", "garbage");
  StartRun();
  // With the index unreadable no made stage is offered, yet the star total below is unchanged: the
  // saves do not depend on the store.
  EXPECT_TRUE(Offered().empty());
  EXPECT_EQ(User::GetTotalStarAcquired(1), stars);
  MakeAll();
  // The same stages again (same seeds), under the saves the player had.
  EXPECT_EQ(ContentTesting::ReadFile(File(61, "_a.png")), page61);
  const std::vector<int> offered = Offered();
  // MakeAll also makes stages beyond 62, so the list may be longer than the two that were won.
  ASSERT_GE(offered.size(), 2u);
  for (int order : {61, 62}) {
    StageDataPtr stage = GameDatabase::Service()->GetStageData(1, order);
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->picture_name, Picture(order));
    EXPECT_TRUE(User::GetStageSave(*stage).isCompleted) << order;
    EXPECT_EQ(User::GetStageSave(*stage).starAcquired, 3) << order;
  }
  // Made ahead of the player, who has reached 63.
  EXPECT_EQ(offered.back(), 62 + MadeStageService::kAhead);
}

TEST_F(MadeStages, AStageStillBeingMadeAgainHoldsBackTheOnesAfterIt) {
  fs::remove(File(61, "_b.png"));
  StartRun();
  EXPECT_TRUE(Offered().empty()) << "62 without 61 would leave a gap in the story";
  EXPECT_EQ(service->NextOrder(), 61);
  // Looked up by id rather than by place in the story: 62 is sound on disk, but it must not be in
  // the database at all.
  EXPECT_FALSE(GameDatabase::Service()->GetStageData(MadeStageStore::kIdBase + 62));
}

TEST_F(MadeStages, AStoreFromAnOlderPackageIsKeptAndStagesThePackageNowHasGiveWay) {
  json index = Index();
  index["package"] = "0.0.1";
  WriteIndex(index);
  StartRun();
  Win(61);
  EXPECT_EQ(Offered(), (std::vector<int>{61, 62}));
  StageDataPtr byId = GameDatabase::Service()->GetStageData(MadeStageStore::kIdBase + 62);
  ASSERT_TRUE(byId);
  EXPECT_EQ(byId->picture_name, Picture(62));

  // The update ships stage 61 itself: the package's stage takes the place, the save stays.
  ContentTesting::WriteCatalogue(CataloguePackaged(), ContentTesting::Stories(kPackaged + 1, 2));
  environment->appVersion = "2.0.0";
  StartRun();
  service->NextOrder();  // the first look reads the package
  EXPECT_EQ(service->PackagedLast(), kPackaged + 1);
  StageDataPtr stage61 = GameDatabase::Service()->GetStageData(1, 61);
  ASSERT_TRUE(stage61);
  // The package's own picture name shows that its row won, not the made one. The completion
  // checked next was earned on the made stage and is found through the packaged row.
  EXPECT_EQ(stage61->picture_name, "main_061");
  EXPECT_TRUE(User::GetStageSave(*stage61).isCompleted);
  EXPECT_EQ(Offered(), (std::vector<int>{61, 62}));
  // The made files of 61 are deleted once the package covers that order, while 62 goes on being
  // served from the store.
  EXPECT_FALSE(fs::exists(Folder() / Picture(61)));
}

TEST_F(MadeStages, AStageFailingEveryCheckIsNeverOffered) {
  fs::remove_all(Folder());
  StartRun();
  // Every attempt's first tap area lands away from its change.
  service->tamper = [](const fs::path& scratch, const std::string& picture, int) {
    const fs::path file = scratch / "StageData" / (picture + "_Data.json");
    json data = json::parse(ContentTesting::ReadFile(file));
    data["hiddenObjects"][0]["x"] = -5.0;
    data["hiddenObjects"][0]["y"] = 3.2;
    ContentTesting::WriteFile(file, data.dump());
  };
  // MakeAll can return only because a stage given up is no longer named by NextOrder(); otherwise
  // it would run out of rounds and fail.
  service->MakeUpTo(61);
  MakeAll();
  EXPECT_EQ(service->GivenUp(), std::set<int>{61});
  EXPECT_TRUE(Offered().empty());
  EXPECT_FALSE(GameDatabase::Service()->GetStageData(1, 61));
  // A second store reads the folder afresh, to show that the failed stage was not written to disk
  // either.
  MadeStageStore reread(Folder());
  reread.Load();
  EXPECT_TRUE(reread.Entries().empty());
}

}  // namespace

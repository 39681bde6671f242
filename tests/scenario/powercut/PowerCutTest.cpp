// Power cuts during the game's saves: each save below is recorded through the file layer, every
// state a cut could leave is rebuilt, and the game is started on it. It must start, keep every
// save that returned before the cut and never start over. The progress and catalogue are started
// in-process on every state; the real game on a sample of them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "../../content/ContentFixture.h"
#include "../GameProcess.h"
#include "PowerCut.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "content/AuthoringStore.h"
#include "content/ContentEnvironment.h"
#include "content/GameDatabase.h"
#include "content/PictureFiles.h"
#include "content/StageMakerRules.h"
#include "content/User.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/Resources.h"
#include "engine/storage/SettingsFileFormat.h"
#include "engine/storage/SettingsStore.h"

namespace {

namespace fs = std::filesystem;
using Engine::LogLevel;
using nlohmann::json;
using namespace QuarvFindDifference::Common;

// The game's own package, beside its binary.
fs::path GamePackage() {
  return fs::path(DT_GAME_BINARY).parent_path();
}

// A temporary folder removed at the end of the test. The process id and a random number keep test
// processes running at once apart. Tests declare it before their recording and game starts, so
// those are gone by the time it is deleted.
class Folder {
 public:
  explicit Folder(const std::string& name) {
    std::random_device random;
    path_ = fs::temp_directory_path() /
            fmt::format("dt-powercut-{}-{}-{:08x}", name, ::getpid(), random());
    fs::create_directories(path_);
  }
  ~Folder() {
    // The error code overload keeps a failed removal from throwing out of the destructor, which
    // would end the process.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// What a start of the game reads from the data folder: the settings, the catalogue copy and the
// progress, as the boot does it.
class GameStart {
 public:
  // User, the current environment and the current settings are shared by all starts in this
  // process. Progress left from an earlier start is unloaded first, and both stores are made
  // current before User::Data() is called. The package is passed by address and must outlive the
  // start.
  GameStart(const fs::path& dataFolder, const Engine::Resources& package)
      : environment_(dataFolder, &package),
        settings_(dataFolder / "settings.dat"),
        loaded_(settings_.Entries()) {
    User::Unload();
    environment_.MakeCurrent();
    settings_.MakeCurrent();
    world_ = std::make_unique<Engine::World>(std::make_unique<Engine::VirtualClock>(1.0 / 60.0));
    User::Data();
  }
  ~GameStart() {
    User::Unload();
    // A test may have set a clock that refers to its own locals, so it is taken away here.
    User::SetClock(nullptr);
    // Reset by hand, because as a member the world would be destroyed only after this body, when
    // the current settings and environment are already cleared.
    world_.reset();
    Engine::SettingsStore::ClearCurrent();
    ContentEnvironment::ClearCurrent();
  }
  Engine::SettingsStore& Settings() { return settings_; }
  // The settings as the file gave them, before this start changed any.
  const Engine::SettingsMap& Loaded() const { return loaded_; }

 private:
  ContentEnvironment environment_;
  Engine::SettingsStore settings_;
  // Copied from settings_ in the initialiser list, so it must stay declared after it.
  Engine::SettingsMap loaded_;
  std::unique_ptr<Engine::World> world_;
};

// The main story's stages the progress holds as won.
std::set<int> WonStages() {
  std::set<int> won;
  for (const auto& [order, save] : User::GetStorySave(1).stageSaves)
    if (save->isCompleted) won.insert(std::stoi(order));
  return won;
}

// Orders 1 to count, or an empty set for 0. Like the result of WonStages it is sorted, which
// std::includes relies on.
std::set<int> FirstWins(int count) {
  std::set<int> wins;
  for (int order = 1; order <= count; ++order) wins.insert(order);
  return wins;
}

// Fails the test unless the start went without a reset or an error.
void ExpectCleanStart(const Engine::LogCapture& log, const Engine::SettingsStore& settings) {
  // The LogCapture must be made before the GameStart, or lines logged while the settings load are
  // missing from it. Loading from the backup is a clean start too, provided a warning says so.
  EXPECT_NE(settings.LoadResult(), Engine::SettingsLoadResult::Reset);
  for (const Engine::LogLine& line : log.Lines())
    EXPECT_NE(line.level, LogLevel::Error) << line.text;
  if (settings.LoadResult() == Engine::SettingsLoadResult::RecoveredFromBackup) {
    bool reported = false;
    for (const Engine::LogLine& line : log.Lines()) reported |= line.level == LogLevel::Warning;
    EXPECT_TRUE(reported) << "a recovery must be reported";
  }
}

// Every file of `live` that the recording wrote is on the disk for certain, as it is now.
void ExpectAllWrittenIsLasting(const PowerCut::Recording& recording, const fs::path& live) {
  const PowerCut::Image lasting = PowerCut::Lasting(recording);
  const PowerCut::Image now = PowerCut::Snapshot(live);
  std::set<std::string> written;
  // A rename counts under its new name, a folder step under the folder's path. Folders are not in
  // the snapshot's files, so the loop below passes over them.
  for (const PowerCut::Step& step : recording.Steps())
    written.insert(step.target.empty() ? step.path : step.target);
  for (const std::string& name : written) {
    const auto file = now.files.find(name);
    if (file == now.files.end()) continue;  // a temporary name, or removed since
    const auto kept = lasting.files.find(name);
    if (kept == lasting.files.end()) {
      ADD_FAILURE() << name << " is written but a power cut can still take its name away";
    } else {
      EXPECT_TRUE(kept->second == file->second)
          << name << " is written but a power cut can still take its content away";
    }
  }
}

struct QuietConsole {
  // Console logging stays off for the life of the fixture unless DT_POWERCUT_LIST is set, which
  // also makes Replay print each state.
  QuietConsole() { Engine::Log::SetConsoleEnabled(std::getenv("DT_POWERCUT_LIST") != nullptr); }
  ~QuietConsole() { Engine::Log::SetConsoleEnabled(true); }
};

class PowerCutTest : public ::testing::Test {
 protected:
  PowerCutTest() : package_(Engine::Resources::ForPackage(GamePackage())) {}

  // Replays every cut of `recording` on a fresh copy in `replay` and calls `check` there.
  std::size_t Replay(const PowerCut::Recording& recording, const fs::path& replay,
                     const std::function<void(const PowerCut::CutState&)>& check) {
    const std::size_t states = PowerCut::ForEachCutState(recording, [&](const auto& state) {
      SCOPED_TRACE(state.description);
      if (std::getenv("DT_POWERCUT_LIST")) std::cout << state.description << "\n";
      // The folder is emptied first, so nothing the start on the previous state wrote is left for
      // this one.
      PowerCut::Materialize(state.image, replay);
      check(state);
      // An ASSERT inside check only leaves check, so the failure is picked up here and stops the
      // walk. HasFailure covers the whole test so far: a failure from before the replay stops it
      // at the first state as well.
      if (HasFailure()) {
        ADD_FAILURE() << "first failing state: " << state.description;
        return false;
      }
      return true;
    });
    std::cout << fmt::format("{} steps, {} saves, {} distinct cut states", recording.Steps().size(),
                             recording.SavesDone().size(), states)
              << std::endl;
    return states;
  }

  // The data folder as a first start leaves it.
  void FirstStart(const fs::path& data) { GameStart start(data, package_); }

  QuietConsole quiet_;
  Engine::Resources package_;
};

TEST_F(PowerCutTest, AFirstStartAlwaysComesUpWithTheCatalogueAndANewPlayer) {
  Folder data("first"), replay("first-replay");
  // Recorded from an empty folder: the base holds nothing, so the earliest cuts are a first start
  // from scratch.
  PowerCut::Recording recording(data.Path());
  {
    GameStart start(data.Path(), package_);
    // The mark claims that the save has returned, so it may be set only when the store has nothing
    // left to write. The same check stands before the marks of the win and daily list tests.
    ASSERT_FALSE(start.Settings().HasUnsavedChanges());
    recording.MarkSaveDone();
  }
  recording.Stop();
  ExpectAllWrittenIsLasting(recording, data.Path());
  ASSERT_FALSE(recording.Steps().empty());
  ExpectAllWrittenIsLasting(recording, data.Path());
  Replay(recording, replay.Path(), [&](const PowerCut::CutState& state) {
    Engine::LogCapture log;
    GameStart start(replay.Path(), package_);
    ExpectCleanStart(log, start.Settings());
    ASSERT_NE(GameDatabase::Service(), nullptr);
    EXPECT_NE(GameDatabase::Service()->GetStageData(1, 1), nullptr) << "the catalogue is unusable";
    EXPECT_TRUE(User::GetStorySave(1).isUnlocked);
    EXPECT_EQ(User::Data().hintAcquired, 1);
    // Before the save returned, the settings are allowed to read as a first run; afterwards that
    // would mean they were lost.
    if (state.savesDone > 0) {
      EXPECT_NE(start.Settings().LoadResult(), Engine::SettingsLoadResult::FirstRun);
    }
  });
}

// Runs the whole game in this process, headless, for `frames` frames on `data`.
int RunGame(const fs::path& data, int frames) {
  std::vector<std::string> args = {"doubletake",  "--headless",  "--data-dir",
                                   data.string(), "--frames",    std::to_string(frames),
                                   "--fixed-dt",  "0.0166667",   "--size",
                                   "540x960",     "--resources", GamePackage().string()};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  App::ParseResult parsed = App::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
  // Without options there is nothing to run. An exit code of 0 becomes 1, so the caller's check
  // for 0 fails instead of passing on a game that never ran.
  if (!parsed.options) return parsed.exitCode ? parsed.exitCode : 1;
  return App::GameApp::Run(std::make_unique<App::GameApp>(std::move(*parsed.options)));
}

// The first character that is not a lowercase hex digit must be the final newline: for 64 digits
// the text has 65 characters and that newline is at index 64. A token cut in half has 32
// characters and fails on its size.
bool IsHexLine(const std::string& text, std::size_t digits) {
  return text.size() == digits + 1 && text.back() == '\n' &&
         text.find_first_not_of("0123456789abcdef") == digits;
}

// Everything the whole game writes on its first start and quit: the settings, the catalogue
// copy, the progress, the service tokens and the remote values' cache.
TEST_F(PowerCutTest, TheWholeGamesFirstStartLeavesOnlyStatesItStartsOn) {
  Folder data("game"), replay("game-replay");
  PowerCut::Recording recording(data.Path());
  // The game runs in this process because the recorder is installed in this process's file layer;
  // the steps of a separate one would not reach it.
  ASSERT_EQ(RunGame(data.Path(), 600), 0);
  recording.Stop();
  // Each settings save returns once its backup is renamed into place and the folder synced; the
  // state it saved is what it wrote there.
  const std::vector<PowerCut::Step>& steps = recording.Steps();
  if (std::getenv("DT_POWERCUT_LIST"))
    for (const PowerCut::Step& step : steps) std::cout << PowerCut::Describe(step) << "\n";
  // saved and the recording's marks grow together, so saved[n - 1] is the content of the n-th save
  // and state.savesDone can index it.
  std::vector<Engine::SettingsMap> saved;
  std::string backupBytes;
  std::set<std::string> written;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    written.insert(steps[i].target.empty() ? steps[i].path : steps[i].target);
    if (steps[i].kind == Engine::FileOperation::Kind::Create &&
        steps[i].path == "settings.dat.bak.tmp")
      backupBytes.clear();
    // The writes must join up: replace appends at the end of the bytes gathered so far and throws
    // if an offset lies beyond it.
    if (steps[i].kind == Engine::FileOperation::Kind::Write &&
        steps[i].path == "settings.dat.bak.tmp")
      backupBytes.replace(steps[i].offset, steps[i].bytes.size(), steps[i].bytes);
    if (i > 0 && steps[i].kind == Engine::FileOperation::Kind::SyncFolder &&
        steps[i - 1].kind == Engine::FileOperation::Kind::Rename &&
        steps[i - 1].target == "settings.dat.bak") {
      auto decoded = Engine::SettingsFileFormat::Decode(backupBytes);
      ASSERT_TRUE(decoded.entries) << decoded.error;
      saved.push_back(std::move(*decoded.entries));
      // Marks count steps, so a folder sync at index 7 gives the mark 8: the save is done for cuts
      // that include that sync.
      recording.MarkSaveDoneAt(i + 1);
    }
  }
  ASSERT_FALSE(saved.empty());
  ExpectAllWrittenIsLasting(recording, data.Path());
  for (const char* file : {"settings.dat", "database.db", "messaging_token.txt",
                           "installation_token.txt", "remote_config_cache.json"})
    EXPECT_TRUE(written.contains(file)) << file << " is not written through the file layer";

  std::vector<PowerCut::CutState> sample;
  Replay(recording, replay.Path(), [&](const PowerCut::CutState& state) {
    const PowerCut::Image& image = state.image;
    if (auto it = image.files.find("messaging_token.txt"); it != image.files.end()) {
      EXPECT_TRUE(IsHexLine(it->second, 64)) << "torn messaging token";
    }
    if (auto it = image.files.find("installation_token.txt"); it != image.files.end()) {
      EXPECT_TRUE(IsHexLine(it->second, 32)) << "torn installation token";
    }
    if (auto it = image.files.find("remote_config_cache.json"); it != image.files.end()) {
      EXPECT_TRUE(json::parse(it->second, nullptr, false).is_object()) << "torn remote cache";
    }
    Engine::LogCapture log;
    GameStart start(replay.Path(), package_);
    ExpectCleanStart(log, start.Settings());
    // With one save done the settings may hold saved[0], or saved[1] if the second save had
    // already got far enough to be read. With none done they may also be empty. Loaded() is
    // compared because the start itself can change the entries.
    const std::size_t done = static_cast<std::size_t>(state.savesDone);
    const bool asLastSaved = done > 0 && start.Loaded() == saved[done - 1];
    const bool asSaving = done < saved.size() && start.Loaded() == saved[done];
    const bool nothingYet = done == 0 && start.Loaded().empty();
    EXPECT_TRUE(asLastSaved || asSaving || nothingYet)
        << "the settings hold neither the last saved state nor the one being saved";
    if (std::none_of(sample.begin(), sample.end(),
                     [&](const auto& s) { return s.savesDone == state.savesDone; }))
      sample.push_back(state);
  });
  ASSERT_FALSE(HasFailure());

  // The whole game again, as its own process, on the first state after each save.
  for (const PowerCut::CutState& state : sample) {
    if (state.savesDone == 0) continue;
    SCOPED_TRACE(state.description);
    PowerCut::Materialize(state.image, replay.Path());
    Testing::GameProcess game(
        {"--data-dir", replay.Path().string(), "--size", "540x960", "--fixed-dt", "0.0166667"});
    // As long as the recorded run: the boot has loaded the progress by then.
    ASSERT_EQ(game.Send({{"cmd", "step"}, {"seconds", 10}})["ok"], true);
    const json prefs = game.Send({{"cmd", "prefs"}})["prefs"];
    const auto& before = saved[static_cast<std::size_t>(state.savesDone) - 1];
    const auto opened = before.find("OPEN_COUNT");
    ASSERT_NE(opened, before.end());
    // Greater and not exactly one more: the state may already hold the count of the save under
    // way. A missing count reads as 0.
    EXPECT_GT(prefs.value("OPEN_COUNT", 0), std::get<std::int32_t>(opened->second));
    EXPECT_TRUE(prefs.contains("USER_DATA"));
    EXPECT_EQ(game.Quit(), 0);
  }
}

TEST_F(PowerCutTest, AWinsSaveIsKeptOnceItReturnedAndTheRealGameStartsOnASample) {
  Folder data("win"), replay("win-replay");
  // The first start happens before the recording, so its catalogue and new progress are in the
  // base and only the steps after it are replayed.
  FirstStart(data.Path());
  constexpr int kWins = 2;
  PowerCut::Recording recording(data.Path());
  {
    GameStart start(data.Path(), package_);
    for (int order = 1; order <= kWins; ++order) {
      StageDataPtr stage = GameDatabase::Service()->GetStageData(1, order);
      ASSERT_NE(stage, nullptr);
      User::GetStageSave(*stage).starAcquired = 3;
      User::OnStageComplete(*stage);
      ASSERT_FALSE(start.Settings().HasUnsavedChanges());
      recording.MarkSaveDone();
    }
  }
  recording.Stop();
  ExpectAllWrittenIsLasting(recording, data.Path());

  std::vector<PowerCut::CutState> sample;
  PowerCut::CutState last;
  const std::size_t states = Replay(recording, replay.Path(), [&](const PowerCut::CutState& state) {
    Engine::LogCapture log;
    GameStart start(replay.Path(), package_);
    ExpectCleanStart(log, start.Settings());
    const std::set<int> won = WonStages();
    // Bounds from both sides: with one save done the wins are {1} or {1, 2}, with none {} or {1}.
    // With both done the cap at kWins leaves {1, 2}.
    const std::set<int> kept = FirstWins(state.savesDone);
    EXPECT_TRUE(std::includes(won.begin(), won.end(), kept.begin(), kept.end()))
        << "a win that was saved is lost";
    const std::set<int> started = FirstWins(std::min(kWins, state.savesDone + 1));
    EXPECT_TRUE(std::includes(started.begin(), started.end(), won.begin(), won.end()));
    // For the whole game: the first state with each number of saves done, and the last one.
    if (std::none_of(sample.begin(), sample.end(),
                     [&](const auto& s) { return s.savesDone == state.savesDone; }))
      sample.push_back(state);
    last = state;
  });
  ASSERT_FALSE(HasFailure());
  // One state each for 0, 1 and 2 saves done; adding the last state visited makes four runs of the
  // real game.
  ASSERT_EQ(sample.size(), kWins + 1u) << states;
  sample.push_back(last);

  // The whole game, headless, on the sampled states: it starts and its progress has the wins.
  for (const PowerCut::CutState& state : sample) {
    SCOPED_TRACE(state.description);
    PowerCut::Materialize(state.image, replay.Path());
    Testing::GameProcess game(
        {"--data-dir", replay.Path().string(), "--size", "540x960", "--fixed-dt", "0.0166667"});
    const json reply = game.Send({{"cmd", "step"}, {"seconds", 0.5}});
    ASSERT_EQ(reply["ok"], true) << reply.dump();
    const json prefs = game.Send({{"cmd", "prefs"}})["prefs"];
    ASSERT_TRUE(prefs.contains("USER_DATA")) << prefs.dump();
    // The progress is kept as JSON text inside a preference, so it is parsed a second time.
    const json progress = json::parse(prefs["USER_DATA"].get<std::string>());
    for (int order = 1; order <= state.savesDone; ++order)
      EXPECT_EQ(progress["storySaves"]["1"]["stageSaves"][std::to_string(order)]["isCompleted"],
                true)
          << order;
    EXPECT_EQ(game.Quit(), 0);
  }
}

TEST_F(PowerCutTest, TheDailyListsSavesAreKeptOnceTheyReturned) {
  Folder data("daily"), replay("daily-replay");
  FirstStart(data.Path());
  // From 15:20 on the 17th the next stage unlocks on the 18th, so 9:00 on that day is past it;
  // opening then moves the unlock to 00:00 on the 19th.
  const LocalDateTime firstDay{2026, 12, 17, 15, 20, 0}, nextDay{2026, 12, 18, 9, 0, 0};
  PowerCut::Recording recording(data.Path());
  {
    GameStart start(data.Path(), package_);
    User::SetClock([&] { return firstDay; });
    User::GetNextDailyStageUnlockTime();  // set on the first opening, and saved
    ASSERT_FALSE(start.Settings().HasUnsavedChanges());
    recording.MarkSaveDone();
    // The list opened again the next day moves on one day, as the daily list does it.
    User::SetClock([&] { return nextDay; });
    ASSERT_GE(nextDay, User::GetNextDailyStageUnlockTime());
    User::Data().daysOpened += 1;
    User::SetNextDailyStageUnlockTime();
    User::Save();
    ASSERT_FALSE(start.Settings().HasUnsavedChanges());
    recording.MarkSaveDone();
  }
  recording.Stop();
  ExpectAllWrittenIsLasting(recording, data.Path());

  Replay(recording, replay.Path(), [&](const PowerCut::CutState& state) {
    Engine::LogCapture log;
    GameStart start(replay.Path(), package_);
    ExpectCleanStart(log, start.Settings());
    const UserData& progress = User::Data();
    const auto& next = progress.timeUntilNextDailyStage;
    if (state.savesDone >= 1) {
      // ASSERT leaves the lambda here, so the reads through next below are not reached when it is
      // empty.
      ASSERT_TRUE(next.has_value()) << "the first opening's save is lost";
      // The 18th comes from the first save; it is already the 19th when the second save got to the
      // disk before the cut.
      EXPECT_GE(next->day, 18);
    }
    if (state.savesDone >= 2) {
      EXPECT_EQ(progress.daysOpened, 2);
      EXPECT_EQ(next->ToText(), "12/19/2026 00:00:00");
    }
    // Holds for each state, saves done or not: the count is 1 from the first start, or 2 once the
    // second save is on the disk.
    EXPECT_LE(progress.daysOpened, 2);
    EXPECT_GE(progress.daysOpened, 1);
  });
}

TEST_F(PowerCutTest, AStageMakerSaveNeverNamesPicturesThatAreNotThere) {
  Folder root("maker"), replay("maker-replay");
  // Both the authoring folder and the package lie under one root, so one recording sees the order
  // of steps across the two.
  const fs::path auth = root.Path() / "auth", resources = root.Path() / "pkg" / "Resources",
                 database = root.Path() / "pkg" / "assets" / "database.db";
  fs::create_directories(auth / "Pictures");
  fs::create_directories(resources / "StageImages");
  ContentTesting::WriteCatalogue(database, ContentTesting::Stories(2, 0));
  DesignerPictures pictures;
  pictures.original = PicturePixels(96, 64, 0xff6090c0u);
  pictures.changed = pictures.original;
  for (int y = 10; y < 20; ++y)
    for (int x = 12; x < 30; ++x) pictures.changed.At(x, y) = 0xffe04030u;
  PictureData data;
  HiddenObjectData difference;
  const UnitRect area = ToUnits({8, 6, 28, 20}, 96, 64);
  difference.x = area.x;
  difference.y = area.y;
  difference.scale_x = area.w;
  difference.scale_y = area.h;
  difference.sprite_name = "1_3_diff";
  data.hiddenObjects.push_back(difference);
  const std::vector<std::string> names = {"beach_day", "harbour_night"};

  PowerCut::Recording recording(root.Path());
  for (std::size_t k = 0; k < names.size(); ++k) {
    StageData row;
    row.story_id = 1;
    // The two stages take orders 3 and 4, so their sprites are named 1_3_diff and 1_4_diff; the
    // name set above is replaced for each.
    row.order_in_story = 3 + static_cast<int>(k);
    row.picture_name = names[k];
    data.picture_name = names[k];
    data.hiddenObjects[0].sprite_name = fmt::format("1_{}_diff", row.order_in_story);
    std::string error;
    ASSERT_TRUE(AuthoringStore(auth, resources, database).Save(row, data, pictures, error))
        << error;
    recording.MarkSaveDone();
  }
  recording.Stop();
  ExpectAllWrittenIsLasting(recording, root.Path());

  const fs::path replayAuth = replay.Path() / "auth",
                 replayResources = replay.Path() / "pkg" / "Resources";
  Replay(recording, replay.Path(), [&](const PowerCut::CutState& state) {
    // The store is made before anything is read, so the checks see the folder as its constructor
    // leaves it.
    AuthoringStore store(replayAuth, replayResources, replay.Path() / "pkg/assets/database.db");
    std::set<std::string> listed;
    // Without the list there are no stages, which passes only while no save has returned: the loop
    // below asks for every saved name.
    if (fs::exists(replayAuth / "stages.json")) {
      const json stages =
          json::parse(ContentTesting::ReadFile(replayAuth / "stages.json"), nullptr, false);
      ASSERT_FALSE(stages.is_discarded()) << "stages.json is damaged";
      for (const json& entry : stages["stages"]) listed.insert(entry["picture_name"]);
    }
    for (std::size_t k = 0; k < static_cast<std::size_t>(state.savesDone); ++k)
      EXPECT_TRUE(listed.contains(names[k])) << names[k] << " was saved but is not listed";
    // A cut inside a save may leave its stage listed before the save returned. Every listed name
    // is checked, not only the saved ones, so pictures and data must be on the disk before the
    // list that names them.
    for (const std::string& name : listed) {
      DesignerPictures loaded;
      std::string error;
      EXPECT_TRUE(store.LoadSavedStage(name, loaded, error)) << name << ": " << error;
      PicturePixels thumbnail;
      EXPECT_TRUE(ReadPictureFile(replayAuth / "Thumbnails" / ("Thumbnail_" + name + ".png"),
                                  thumbnail, error))
          << error;
      const json pictureData =
          json::parse(ContentTesting::ReadFile(replayAuth / "StageData" / (name + "_Data.json")),
                      nullptr, false);
      EXPECT_TRUE(pictureData.is_object()) << name << "'s picture data is damaged";
    }
    // The package: the story atlas names only pages that read as pictures.
    const fs::path atlasFile = replayResources / "StageImages" / "AtlasStory_1.atlas";
    // As with the list, the atlas may be missing, but once it is there its pages must be on the
    // disk too.
    if (fs::exists(atlasFile)) {
      const json atlas = json::parse(ContentTesting::ReadFile(atlasFile), nullptr, false);
      ASSERT_FALSE(atlas.is_discarded()) << "the story atlas is damaged";
      for (const json& page : atlas["pages"]) {
        PicturePixels pixels;
        std::string error;
        EXPECT_TRUE(ReadPictureFile(replayResources / "StageImages" / page.get<std::string>(),
                                    pixels, error))
            << error;
      }
    }
  });
}

}  // namespace

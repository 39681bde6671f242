#pragma once
// A temporary install for content tests: a package folder with its resources and catalogue, a
// data folder, a settings store on disk, the content environment and a running world.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/ContentEnvironment.h"
#include "content/User.h"
#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/Resources.h"
#include "engine/storage/SettingsStore.h"

namespace ContentTesting {

struct StageRow {
  int id;
  std::string picture;
  int story;
  int order;
  double time = 90;
  int stars = 0;
};

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A catalogue file with the generator's schema and the given rows.
inline void WriteCatalogue(const std::filesystem::path& file, const std::vector<StageRow>& stages,
                           const std::string& extraSql = "") {
  std::filesystem::create_directories(file.parent_path());
  std::filesystem::remove(file);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  std::string sql =
      R"(CREATE TABLE "StageData" ("id" integer PRIMARY KEY AUTOINCREMENT NOT NULL, )"
      R"("picture_name" text, "story_id" integer, "order_in_story" integer, "time_play_sec" real, )"
      R"("star_require_to_unlock" integer);)"
      R"(CREATE TABLE "StoryData" ("id" integer, "name" text, "description" text);)"
      R"(INSERT INTO "StoryData" VALUES (1, 'Main', 'The main story'), (2, 'Daily', 'Days');)";
  for (const StageRow& s : stages)
    sql += fmt::format(R"(INSERT INTO "StageData" VALUES ({}, '{}', {}, {}, {}, {});)", s.id,
                       s.picture, s.story, s.order, s.time, s.stars);
  sql += extraSql;
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
      << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// Stories 1 (main) and 2 (daily) with `mainStages` and `dailyStages` stages.
inline std::vector<StageRow> Stories(int mainStages, int dailyStages) {
  std::vector<StageRow> rows;
  int id = 1;
  for (int order = 1; order <= mainStages; ++order)
    rows.push_back({id++, fmt::format("main_{:03}", order), 1, order, 90, order - 1});
  for (int order = 1; order <= dailyStages; ++order)
    rows.push_back({id++, fmt::format("daily_{:03}", order), 2, order, 90, 0});
  return rows;
}

class ContentTest : public ::testing::Test {
 protected:
  ContentTest() {
    std::random_device random;
    root = std::filesystem::temp_directory_path() /
           fmt::format("dt-content-{}-{:08x}{:08x}", ::getpid(), random(), random());
    package = root / "package";
    dataFolder = root / "data";
    std::filesystem::create_directories(package / "Resources");
    std::filesystem::create_directories(dataFolder);
    resources = std::make_unique<Engine::Resources>(Engine::Resources::ForPackage(package));
    environment = std::make_unique<ContentEnvironment>(dataFolder, resources.get());
    environment->appVersion = "1.0.0";
    environment->MakeCurrent();
    OpenSettings();
  }

  ~ContentTest() override {
    User::Unload();
    User::SetClock(nullptr);
    User::callbackOnHintAcquire.Clear();
    world.reset();
    settings.reset();
    environment.reset();
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }

  std::filesystem::path CataloguePackaged() const { return package / "assets" / "database.db"; }
  std::filesystem::path CatalogueCopy() const { return dataFolder / "database.db"; }
  std::filesystem::path SettingsFile() const { return dataFolder / "settings.dat"; }

  // (Re)opens the settings store from its file, as a new run of the game does.
  void OpenSettings() {
    settings.reset();
    settings = std::make_unique<Engine::SettingsStore>(SettingsFile());
    settings->MakeCurrent();
  }

  // A running game for the catalogue's long-lived owner to live in.
  void StartWorld() {
    world = std::make_unique<Engine::World>(std::make_unique<Engine::VirtualClock>(1.0 / 60.0));
  }

  // The end of one run and the start of the next: the progress and catalogue are loaded anew.
  void Restart() {
    User::Unload();
    world.reset();
    OpenSettings();
    StartWorld();
  }

  std::filesystem::path root, package, dataFolder;
  std::unique_ptr<Engine::Resources> resources;
  std::unique_ptr<ContentEnvironment> environment;
  std::unique_ptr<Engine::SettingsStore> settings;
  std::unique_ptr<Engine::World> world;
  Engine::LogCapture log;
};

}  // namespace ContentTesting

/*
 * Brings a local copy of the packaged SQLite catalogue up to date, opens it, and answers stage and
 * story lookups from it. The constructor runs MakeCopyCurrent and calls Open only when that
 * succeeds, so a failed start leaves connection_ null and the lookups come back empty. Stage
 * lookups go through SelectStages, and MadeRows then adds stages from the made-stage store, which
 * never enter the database here. AddStageData and UpdateData write to the copy, not the package,
 * so their changes last only until the copy is next replaced.
 */
#include "content/DataService.h"

#include <sqlite3.h>

#include <filesystem>

#include "content/CatalogueFile.h"
#include "content/ContentEnvironment.h"
#include "content/MadeStageStore.h"
#include "content/SqliteStatement.h"
#include "engine/log/Log.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/PersistentStorage.h"
#include "engine/storage/Resources.h"
#include "engine/storage/SettingsStore.h"

namespace {

constexpr const char* kStageColumns =
    R"(SELECT "id", "picture_name", "story_id", "order_in_story", "time_play_sec", )"
    R"("star_require_to_unlock" FROM "StageData")";

// The column numbers follow the order of the SELECT list in kStageColumns; reordering or inserting
// a column there means changing the indexes here too.
StageDataPtr ReadStage(const SqliteStatement& row) {
  auto stage = std::make_shared<StageData>();
  stage->id = row.ColumnInt(0);
  stage->picture_name = row.ColumnText(1);
  stage->story_id = row.ColumnInt(2);
  stage->order_in_story = row.ColumnInt(3);
  stage->time_play_sec = static_cast<float>(row.ColumnDouble(4));
  stage->star_require_to_unlock = row.ColumnInt(5);
  return stage;
}

// A folder (or any other thing that is not a file) where the copy belongs would make every
// write of the copy fail: it goes aside, under the first free "<copy>.damaged" name, as a
// damaged copy does. Returns false when it is still in the way.
bool MoveAsideWhatIsInTheWay(const std::string& path) {
  std::error_code error;
  // symlink_status looks at the link itself rather than its target, so a symbolic link counts as a
  // usable place and stays. A missing path and a regular file also return true, since neither has
  // to be moved.
  const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
  if (error || !std::filesystem::exists(status) || std::filesystem::is_regular_file(status) ||
      std::filesystem::is_symlink(status))
    return true;
  std::string aside = path + ".damaged";
  // The names tried are "<copy>.damaged", then "<copy>.damaged-2", "<copy>.damaged-3" and so on,
  // so an earlier kept copy is not overwritten by this move.
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, error)); ++n)
    aside = path + ".damaged-" + std::to_string(n);
  if (!Engine::FileSystem::Rename(path, aside)) return false;
  Engine::FileSystem::SyncDirectory(Engine::FileSystem::ParentFolder(path));
  Engine::Log::Warning("'{}' is {}, not the catalogue copy; moved it to '{}'", path,
                       std::filesystem::is_directory(status) ? "a folder" : "not a file", aside);
  return true;
}

}  // namespace

DataService::DataService(const std::string& DatabaseName) : name_(DatabaseName) {
  if (MakeCopyCurrent()) Open();
}

DataService::~DataService() {
  if (connection_) sqlite3_close(connection_);
}

// A true result means there is a file to open, not that it is the newest one: when the packaged
// catalogue or the write fails, an existing copy is still accepted and the app runs on the older
// data.
bool DataService::MakeCopyCurrent() {
  const ContentEnvironment* environment = ContentEnvironment::Current();
  Engine::SettingsStore* settings = Engine::SettingsStore::Current();
  if (!environment || !settings) {
    Engine::Log::Error("The catalogue cannot be opened: no data folder or settings store");
    return false;
  }
  const std::string stored = settings->GetString(PREF_EXIST_DATABASE_VERSION_CODE, "");
  const std::string& app = environment->appVersion;
  // Plain inequality, so going back to an older app version replaces the copy just as an upgrade
  // does. When it is true the damage check below is skipped, because the copy is due for
  // replacement anyway.
  const bool update = stored != app;
  Engine::Log::Info("database:{} app:{} update:{}", stored, app, update ? "True" : "False");

  path_ = environment->dataFolder.string() + "/" + name_;
  const bool present = Engine::FileSystem::FileExists(path_);
  std::optional<std::string> damagedCopy;
  if (!update && present) {
    // A copy that no longer reads would make every stage unavailable on every start.
    std::optional<std::string> copy = Engine::FileSystem::ReadAllBytes(path_);
    const std::string damage = copy ? CatalogueFile::Problem(*copy) : "it cannot be read";
    if (damage.empty()) return true;
    Engine::Log::Warning("The catalogue copy '{}' is damaged ({}); replacing it from the package",
                         path_, damage);
    // Held in memory for now; it is written aside only after the packaged bytes have passed their
    // own check, so nothing on disk changes when there is no replacement.
    damagedCopy = copy ? std::move(*copy) : std::string();
  }

  Engine::Log::Info("Database not in Persistent path");
  std::optional<std::string> bytes;
  if (environment->resources) bytes = environment->resources->ReadPackageFile("assets/" + name_);
  std::string problem;
  if (!bytes)
    problem = "it is missing from the package";
  else
    problem = CatalogueFile::Problem(*bytes);
  if (!problem.empty()) {
    Engine::Log::Error("The packaged catalogue 'assets/{}' cannot be used: {}{}", name_, problem,
                       present ? "; keeping the existing copy" : "");
    // The stored version is left as it was, so an update that fails here is tried again on the
    // next start.
    return present;
  }
  if (damagedCopy && !Engine::FileSystem::WriteAllBytes(path_ + ".damaged", *damagedCopy))
    Engine::Log::Warning("The damaged catalogue copy could not be kept as '{}.damaged'", path_);
  if (!MoveAsideWhatIsInTheWay(path_) || !Engine::FileSystem::WriteAllBytes(path_, *bytes)) {
    Engine::Log::Error("The catalogue copy '{}' could not be written{}", path_,
                       present ? "; keeping the existing copy" : "");
    return present;
  }
  // Recorded only after the new copy is written. Set earlier, a failed write would leave the old
  // catalogue marked as current, and the next start would accept it without updating.
  settings->SetString(PREF_EXIST_DATABASE_VERSION_CODE, app);
  settings->Save();
  Engine::Log::Info("Database written");
  return true;
}

void DataService::Open() {
  // The copy exists (checked above), so create never makes an empty catalogue here.
  if (sqlite3_open_v2(path_.c_str(), &connection_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                      nullptr) != SQLITE_OK) {
    Engine::Log::Error("The catalogue '{}' cannot be opened: {}", path_,
                       connection_ ? sqlite3_errmsg(connection_) : "out of memory");
    // SQLite usually hands back a connection even when opening fails, and it must be closed. The
    // error text above is read first because it belongs to that connection.
    sqlite3_close(connection_);
    connection_ = nullptr;
    return;
  }
  Engine::Log::Info("Final PATH: " + path_);
}

void DataService::LogClosed() const {
  if (closedReported_) return;
  closedReported_ = true;
  Engine::Log::Error("The catalogue is not open; no stage or story can be found");
}

// Shared by the stage lookups: `where` is appended to the fixed SELECT, and the values fill its
// placeholders in order. SQLite counts parameters from 1, so values[0] goes to ?1 and values[1] to
// ?2. A closed connection gives an empty list and one log line.
std::vector<StageDataPtr> DataService::SelectStages(const std::string& where,
                                                    const std::vector<std::int32_t>& values) const {
  std::vector<StageDataPtr> stages;
  if (!connection_) {
    LogClosed();
    return stages;
  }
  SqliteStatement query(connection_, std::string(kStageColumns) + where);
  for (std::size_t i = 0; i < values.size(); ++i) query.Bind(static_cast<int>(i + 1), values[i]);
  while (query.Step()) stages.push_back(ReadStage(query));
  return stages;
}

// Made stages belong to the single story kStory, so any other story gets none. They also need the
// open catalogue, because their places are worked out from its last packaged order.
std::vector<StageDataPtr> DataService::MadeRows(std::int32_t storyID) const {
  const MadeStageStore* made = MadeStageStore::Current();
  if (!made || storyID != MadeStageStore::kStory || !connection_) return {};
  // MAX without GROUP BY gives one row even when the story has no stages. It is asked afresh on
  // each call, so a stage added with AddStageData moves the starting point of the made ones.
  SqliteStatement last(connection_,
                       R"(SELECT MAX("order_in_story") FROM "StageData" WHERE "story_id" = ?1)");
  last.Bind(1, storyID);
  const std::int32_t packagedLast = last.Step() ? last.ColumnInt(0) : 0;
  return made->RowsAfter(packagedLast);
}

StageDataPtr DataService::GetStageData(std::int32_t levelID) const {
  auto rows = SelectStages(R"( WHERE "id" = ?1 LIMIT 1)", {levelID});
  if (!rows.empty()) return rows.front();
  // Made stages are searched only for ids above kIdBase, which spares ordinary ids that are not
  // found the extra query and the building of the made rows.
  if (levelID > MadeStageStore::kIdBase)
    for (StageDataPtr& row : MadeRows(MadeStageStore::kStory))
      if (row->id == levelID) return row;
  return nullptr;
}

StageDataPtr DataService::GetStageData(std::int32_t storyID, std::int32_t orderInStory) const {
  auto rows = SelectStages(R"( WHERE "story_id" = ?1 AND "order_in_story" = ?2 LIMIT 1)",
                           {storyID, orderInStory});
  // A catalogue row wins over a made stage; the made ones are consulted only when the table has
  // nothing at this place.
  if (!rows.empty()) return rows.front();
  for (StageDataPtr& row : MadeRows(storyID))
    if (row->order_in_story == orderInStory) return row;
  return nullptr;
}

StageSequence DataService::GetStoryStagesInOrder(std::int32_t storyID) const {
  // The sequence keeps a pointer to this service and queries only when enumerated, so it must not
  // outlive the service. After CloseConnection it simply yields no stages.
  return StageSequence([this, storyID] {
    auto rows = SelectStages(R"( WHERE "story_id" = ?1 ORDER BY "order_in_story" ASC)", {storyID});
    for (StageDataPtr& row : MadeRows(storyID)) rows.push_back(std::move(row));
    return rows;
  });
}

StageSequence DataService::GetAllStageData() const {
  return StageSequence([this] {
    // There is no ORDER BY here, so callers must not rely on the order of the catalogue rows; the
    // made stages come after them.
    auto rows = SelectStages("", {});
    for (StageDataPtr& row : MadeRows(MadeStageStore::kStory)) rows.push_back(std::move(row));
    return rows;
  });
}

StoryDataPtr DataService::GetStoryData(std::int32_t storyID) const {
  if (!connection_) {
    LogClosed();
    return nullptr;
  }
  SqliteStatement query(connection_,
                        R"(SELECT "id", "name", "description" FROM "StoryData" WHERE "id" = ?1 )"
                        R"(LIMIT 1)");
  query.Bind(1, storyID);
  if (!query.Step()) return nullptr;
  auto story = std::make_shared<StoryData>();
  story->id = query.ColumnInt(0);
  story->name = query.ColumnText(1);
  story->description = query.ColumnText(2);
  return story;
}

StageDataPtr DataService::AddStageData(std::int32_t storyID, std::int32_t orderInStory) {
  // This lookup covers made stages too, so a place held by one is returned as existing and no row
  // is inserted over it.
  if (StageDataPtr existing = GetStageData(storyID, orderInStory)) {
    Engine::Log::Warning("Stage data {} already exists", orderInStory);
    return existing;
  }
  // No log call is needed, since the lookup above has already reported the closed catalogue.
  if (!connection_) return nullptr;
  auto stage = std::make_shared<StageData>(storyID, orderInStory);
  SqliteStatement insert(connection_,
                         R"(INSERT INTO "StageData" ("picture_name", "story_id", )"
                         R"("order_in_story", "time_play_sec", "star_require_to_unlock") )"
                         R"(VALUES (?1, ?2, ?3, ?4, ?5))");
  insert.Bind(1, stage->picture_name);
  insert.Bind(2, stage->story_id);
  insert.Bind(3, stage->order_in_story);
  insert.Bind(4, static_cast<double>(stage->time_play_sec));
  insert.Bind(5, stage->star_require_to_unlock);
  if (!insert.Execute()) return nullptr;
  // The INSERT leaves out "id", so the number SQLite gave the row is read back here, before
  // another insert on this connection can change it.
  stage->id = static_cast<std::int32_t>(sqlite3_last_insert_rowid(connection_));
  return stage;
}

bool DataService::UpdateData(const StageData& obj) {
  if (!connection_) {
    LogClosed();
    return false;
  }
  SqliteStatement update(connection_,
                         R"(UPDATE "StageData" SET "picture_name" = ?1, "story_id" = ?2, )"
                         R"("order_in_story" = ?3, "time_play_sec" = ?4, )"
                         R"("star_require_to_unlock" = ?5 WHERE "id" = ?6)");
  update.Bind(1, obj.picture_name);
  update.Bind(2, obj.story_id);
  update.Bind(3, obj.order_in_story);
  update.Bind(4, static_cast<double>(obj.time_play_sec));
  update.Bind(5, obj.star_require_to_unlock);
  update.Bind(6, obj.id);
  const bool updated = update.Execute();
  if (updated) Engine::PersistentStorage::Flush();
  return updated;
}

void DataService::CloseConnection() {
  Engine::Log::Info("Closing connection");
  if (connection_) sqlite3_close(connection_);
  // Cleared so that the destructor does not close the connection a second time and later queries
  // take the closed path.
  connection_ = nullptr;
}

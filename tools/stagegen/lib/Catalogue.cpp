/*
 * Stores the story and stage lists in a SQLite file and reads them back only when the file has the
 * expected shape. Writing fills a temporary file in one transaction and renames it over the target
 * last, so a failed write leaves the previous catalogue in place. Reading runs the integrity check
 * and compares both tables with the column lists kept here before it touches the caller's vectors.
 * Owning handles release statements and connections on early returns, and failures travel up as
 * false plus a message.
 */
#include "Catalogue.h"

#include <sqlite3.h>

#include <cctype>
#include <memory>
#include <utility>

namespace StageGen {
namespace fs = std::filesystem;

namespace {

// sqlite3_close refuses a connection that still has unfinalized statements. Declare a Db before
// its Stmts: locals are destroyed in reverse order, so the statements go first.
struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StmtCloser {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
using Stmt = std::unique_ptr<sqlite3_stmt, StmtCloser>;

bool Exec(sqlite3* db, const char* sql, std::string& error) {
  char* msg = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) != SQLITE_OK) {
    error = std::string("catalogue: ") + (msg ? msg : "error") + " in: " + sql;
    sqlite3_free(msg);
    return false;
  }
  return true;
}

// A null Stmt means the SQL did not compile and error is set, so callers test it before binding or
// stepping.
Stmt Prepare(sqlite3* db, const char* sql, std::string& error) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
    error = std::string("catalogue: ") + sqlite3_errmsg(db);
    return nullptr;
  }
  return Stmt(s);
}

// Copies the text at once, because SQLite's pointer is good only until the statement is stepped,
// reset or finalized. SQL NULL comes back as an empty string.
std::string Text(sqlite3_stmt* s, int col) {
  const unsigned char* t = sqlite3_column_text(s, col);
  return t ? reinterpret_cast<const char*>(t) : "";
}

// Must match the CREATE TABLE statements in WriteCatalogue in names, types and order; a column
// added there and not here makes ReadCatalogue reject the new file.
const std::vector<std::pair<std::string, std::string>> kStageColumns = {
    {"id", "integer"},         {"picture_name", "text"},
    {"story_id", "integer"},   {"order_in_story", "integer"},
    {"time_play_sec", "real"}, {"star_require_to_unlock", "integer"}};
const std::vector<std::pair<std::string, std::string>> kStoryColumns = {
    {"id", "integer"}, {"name", "text"}, {"description", "text"}};

bool CheckColumns(sqlite3* db, const char* table,
                  const std::vector<std::pair<std::string, std::string>>& want,
                  const std::string& wantKey, std::string& error) {
  // In table_info rows, field 1 is the column name, 2 the declared type and 5 its place in the
  // primary key, with 0 for none. A table that does not exist gives no rows, so it fails the
  // comparison below like a wrong one.
  Stmt s = Prepare(db, (std::string("PRAGMA table_info(\"") + table + "\")").c_str(), error);
  if (!s) return false;
  std::vector<std::pair<std::string, std::string>> got;
  std::string keys;
  while (sqlite3_step(s.get()) == SQLITE_ROW) {
    std::string type = Text(s.get(), 2);
    for (char& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    got.push_back({Text(s.get(), 1), type});
    if (sqlite3_column_int(s.get(), 5)) keys += Text(s.get(), 1);
  }
  if (got != want || keys != wantKey) {
    error = std::string("catalogue: table ") + table + " does not have the expected columns";
    return false;
  }
  return true;
}

}  // namespace

std::vector<StoryRow> DefaultStories() {
  return {
      {kMainStory, "Picture Trail", "Sixty scenes to explore, from sunny meadows to outer space."},
      {kDailyStory, "Daily Puzzles", "A fresh picture opens every day."}};
}

bool WriteCatalogue(const fs::path& file, const std::vector<StoryRow>& stories,
                    const std::vector<StagePlan>& stages, std::string& error) {
  fs::path tmp = file;
  tmp += ".tmp";
  std::error_code ec;
  // A file left by a failed run would already hold the tables and make CREATE TABLE fail.
  fs::remove(tmp, ec);
  sqlite3* raw = nullptr;
  if (sqlite3_open_v2(tmp.string().c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                      nullptr) != SQLITE_OK) {
    error = "catalogue: cannot create " + tmp.string();
    // SQLite can hand back a handle even when opening fails, so it is closed here; closing null
    // does nothing.
    sqlite3_close(raw);
    return false;
  }
  {
    Db db(raw);
    // With a rollback journal the committed data sits in the one database file, so renaming that
    // file moves the whole catalogue.
    if (!Exec(db.get(), "PRAGMA journal_mode=DELETE", error) ||
        !Exec(db.get(),
              "CREATE TABLE \"StageData\" (\"id\" integer PRIMARY KEY AUTOINCREMENT NOT NULL, "
              "\"picture_name\" text, "
              "\"story_id\" integer, \"order_in_story\" integer, \"time_play_sec\" real, "
              "\"star_require_to_unlock\" integer)",
              error) ||
        !Exec(db.get(),
              "CREATE TABLE \"StoryData\" (\"id\" integer, \"name\" text, \"description\" text)",
              error) ||
        !Exec(db.get(), "BEGIN", error))
      return false;
    Stmt story = Prepare(
        db.get(), "INSERT INTO \"StoryData\" (\"id\", \"name\", \"description\") VALUES (?, ?, ?)",
        error);
    if (!story) return false;
    for (const StoryRow& s : stories) {
      sqlite3_bind_int(story.get(), 1, s.id);
      sqlite3_bind_text(story.get(), 2, s.name.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(story.get(), 3, s.description.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(story.get()) != SQLITE_DONE) {
        error = std::string("catalogue: ") + sqlite3_errmsg(db.get());
        return false;
      }
      // The statement has to be reset before new values can be bound for the next row.
      sqlite3_reset(story.get());
    }
    Stmt stage =
        Prepare(db.get(),
                "INSERT INTO \"StageData\" (\"picture_name\", \"story_id\", \"order_in_story\", "
                "\"time_play_sec\", \"star_require_to_unlock\") VALUES (?, ?, ?, ?, ?)",
                error);
    if (!stage) return false;
    for (const StagePlan& p : stages) {
      // The id column is left out of the insert, so SQLite numbers the rows itself in the order of
      // stages.
      sqlite3_bind_text(stage.get(), 1, p.pictureName.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(stage.get(), 2, p.storyId);
      sqlite3_bind_int(stage.get(), 3, p.order);
      sqlite3_bind_double(stage.get(), 4, p.timePlaySec);
      sqlite3_bind_int(stage.get(), 5, p.starRequire);
      if (sqlite3_step(stage.get()) != SQLITE_DONE) {
        error = std::string("catalogue: ") + sqlite3_errmsg(db.get());
        return false;
      }
      sqlite3_reset(stage.get());
    }
    // A return before this point closes the connection with the transaction open, which rolls it
    // back.
    if (!Exec(db.get(), "COMMIT", error)) return false;
  }
  // The block above has ended, so the statements are finalized and the database is closed before
  // its file moves.
  fs::rename(tmp, file, ec);
  if (ec) {
    error = "catalogue: cannot move " + tmp.string() + " to " + file.string();
    return false;
  }
  return true;
}

bool ReadCatalogue(const fs::path& file, std::vector<StoryRow>& stories,
                   std::vector<StageRow>& stages, std::string& error) {
  if (!fs::exists(file)) {
    error = "catalogue: missing " + file.string();
    return false;
  }
  sqlite3* raw = nullptr;
  if (sqlite3_open_v2(file.string().c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    error = "catalogue: cannot open " + file.string();
    sqlite3_close(raw);
    return false;
  }
  Db db(raw);
  {
    // A sound database answers with the single row "ok"; otherwise the rows describe the damage.
    // The block finalizes the statement before the next queries.
    Stmt s = Prepare(db.get(), "PRAGMA integrity_check", error);
    if (!s) return false;
    if (sqlite3_step(s.get()) != SQLITE_ROW || Text(s.get(), 0) != "ok") {
      error = "catalogue: integrity check failed";
      return false;
    }
  }
  // StoryData has no primary key, hence the empty key. The table itself therefore allows repeated
  // story ids, and CheckPackage counts the rows per story.
  if (!CheckColumns(db.get(), "StageData", kStageColumns, "id", error) ||
      !CheckColumns(db.get(), "StoryData", kStoryColumns, "", error))
    return false;
  stories.clear();
  stages.clear();
  Stmt st =
      Prepare(db.get(),
              "SELECT \"id\", \"name\", \"description\" FROM \"StoryData\" ORDER BY \"id\"", error);
  if (!st) return false;
  while (sqlite3_step(st.get()) == SQLITE_ROW)
    stories.push_back({sqlite3_column_int(st.get(), 0), Text(st.get(), 1), Text(st.get(), 2)});
  Stmt sg = Prepare(
      db.get(),
      "SELECT \"id\", \"picture_name\", \"story_id\", \"order_in_story\", \"time_play_sec\", "
      "\"star_require_to_unlock\" FROM \"StageData\" ORDER BY \"id\"",
      error);
  if (!sg) return false;
  while (sqlite3_step(sg.get()) == SQLITE_ROW)
    stages.push_back({sqlite3_column_int(sg.get(), 0), Text(sg.get(), 1),
                      sqlite3_column_int(sg.get(), 2), sqlite3_column_int(sg.get(), 3),
                      sqlite3_column_double(sg.get(), 4), sqlite3_column_int(sg.get(), 5)});
  return true;
}

}  // namespace StageGen

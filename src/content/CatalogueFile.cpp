/*
 * Vets a byte buffer as a catalogue without writing anything to disk. Cheap checks on length and
 * signature come first; then SQLite opens the bytes as an in-memory database, the two required
 * tables are counted and the pages behind them are checked. The first failure ends the run and
 * comes back as a phrase the caller can put into a log line; an empty string means all the checks
 * passed.
 */
#include "content/CatalogueFile.h"

#include <sqlite3.h>

#include <memory>

namespace {

struct ConnectionCloser {
  void operator()(sqlite3* connection) const { sqlite3_close(connection); }
};

}  // namespace

std::string CatalogueFile::Problem(std::string_view bytes) {
  // The length is given because the signature's sixteenth byte is a zero, where a view made from
  // the literal alone would stop.
  static constexpr std::string_view kSignature{"SQLite format 3\0", 16};
  if (bytes.empty()) return "it is empty";
  // An SQLite file starts with a 100-byte header, so a shorter buffer cannot be one.
  if (bytes.size() < 100 || bytes.substr(0, kSignature.size()) != kSignature)
    return "it is not an SQLite database";

  sqlite3* raw = nullptr;
  if (sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    // A failed open may still hand back a connection that has to be closed; closing null does
    // nothing.
    sqlite3_close(raw);
    return "no memory to check it";
  }
  std::unique_ptr<sqlite3, ConnectionCloser> connection(raw);
  // Read-only and not owned by SQLite: the bytes stay ours and unchanged.
  auto* data = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data()));
  const auto size = static_cast<sqlite3_int64>(bytes.size());
  if (sqlite3_deserialize(raw, "main", data, size, size, SQLITE_DESERIALIZE_READONLY) != SQLITE_OK)
    return std::string("it cannot be read: ") + sqlite3_errmsg(raw);

  sqlite3_stmt* statement = nullptr;
  const char* sql =
      "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('StageData', "
      "'StoryData')";
  if (sqlite3_prepare_v2(raw, sql, -1, &statement, nullptr) != SQLITE_OK) {
    // The message is copied before the finalize, which may change the connection's error text.
    std::string problem = std::string("it cannot be read: ") + sqlite3_errmsg(raw);
    sqlite3_finalize(statement);
    return problem;
  }
  const int step = sqlite3_step(statement);
  const int tables = step == SQLITE_ROW ? sqlite3_column_int(statement, 0) : 0;
  std::string problem =
      step == SQLITE_ROW ? std::string() : std::string("it cannot be read: ") + sqlite3_errmsg(raw);
  sqlite3_finalize(statement);
  if (!problem.empty()) return problem;
  // Table names are unique within a database, so a count of two means both are there.
  if (tables != 2) return "it lacks the StageData or StoryData table";
  // The pages behind the tables: a file damaged past its first page still has a good header.
  if (sqlite3_prepare_v2(raw, "PRAGMA quick_check", -1, &statement, nullptr) != SQLITE_OK) {
    problem = std::string("it cannot be checked: ") + sqlite3_errmsg(raw);
    sqlite3_finalize(statement);
    return problem;
  }
  const bool stepped = sqlite3_step(statement) == SQLITE_ROW;
  const unsigned char* verdict = stepped ? sqlite3_column_text(statement, 0) : nullptr;
  // The verdict text belongs to the statement, so it is copied before the finalize below.
  const std::string result = verdict ? reinterpret_cast<const char*>(verdict)
                                     : std::string("cannot be checked: ") + sqlite3_errmsg(raw);
  sqlite3_finalize(statement);
  if (result != "ok") return "it fails its integrity check: " + result;
  return {};
}

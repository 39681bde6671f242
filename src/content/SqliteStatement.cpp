/*
 * Wraps one SQLite statement from preparation to release, turning result codes into booleans and
 * log lines. The order of use is construct, Bind, then either Step until it returns false or a
 * single Execute, with the column readers used only after Step has returned true. Failures do not
 * throw: a statement that could not be prepared ignores binds and returns false when run.
 */
#include "content/SqliteStatement.h"

#include <sqlite3.h>

#include "engine/log/Log.h"

SqliteStatement::SqliteStatement(sqlite3* connection, std::string_view sql)
    : connection_(connection) {
  if (!connection_) return;
  // The length is passed explicitly because a string_view need not end in a zero byte. With no
  // tail pointer, text after the first statement is not reported.
  if (sqlite3_prepare_v2(connection_, sql.data(), static_cast<int>(sql.size()), &statement_,
                         nullptr) != SQLITE_OK) {
    Engine::Log::Error("Catalogue query '{}' cannot be prepared: {}", sql,
                       sqlite3_errmsg(connection_));
    sqlite3_finalize(statement_);
    statement_ = nullptr;
  }
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(statement_);
}

void SqliteStatement::Bind(int index, std::int32_t value) {
  // The failure is only remembered here; Step or Execute reports it and refuses to run with a
  // parameter left unset.
  if (statement_ && sqlite3_bind_int(statement_, index, value) != SQLITE_OK) bindFailed_ = true;
}

void SqliteStatement::Bind(int index, double value) {
  if (statement_ && sqlite3_bind_double(statement_, index, value) != SQLITE_OK) bindFailed_ = true;
}

void SqliteStatement::Bind(int index, const std::string& value) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so value may be gone before the statement runs.
  if (statement_ &&
      sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()),
                        SQLITE_TRANSIENT) != SQLITE_OK)
    bindFailed_ = true;
}

bool SqliteStatement::Step() {
  if (!statement_) return false;
  if (bindFailed_) {
    LogError("binding a value");
    return false;
  }
  const int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) return true;
  // False covers both the end of the rows and an error; only the log tells them apart.
  if (result != SQLITE_DONE) LogError("reading");
  return false;
}

bool SqliteStatement::Execute() {
  if (!statement_) return false;
  if (bindFailed_) {
    LogError("binding a value");
    return false;
  }
  // A statement that yields a row counts as failed here, since only SQLITE_DONE means it ran to
  // its end.
  if (sqlite3_step(statement_) == SQLITE_DONE) return true;
  LogError("writing");
  return false;
}

std::int32_t SqliteStatement::ColumnInt(int column) const {
  // Columns count from 0, unlike the parameters of Bind.
  return sqlite3_column_int(statement_, column);
}

double SqliteStatement::ColumnDouble(int column) const {
  return sqlite3_column_double(statement_, column);
}

std::string SqliteStatement::ColumnText(int column) const {
  const auto* text = sqlite3_column_text(statement_, column);
  // SQL NULL reads as an empty text, because std::string cannot be built from a null pointer.
  if (!text) return {};
  // The byte count is asked for after the text, so it matches the UTF-8 form just fetched and
  // keeps embedded zero bytes.
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

void SqliteStatement::LogError(const char* what) const {
  Engine::Log::Error("Catalogue query '{}' failed while {}: {}", sqlite3_sql(statement_), what,
                     sqlite3_errmsg(connection_));
}

#pragma once
// A prepared SQLite statement that finalizes itself; values are always bound as parameters.
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

class SqliteStatement {
 public:
  // Logs the error and stays invalid when the SQL cannot be prepared.
  SqliteStatement(sqlite3* connection, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  bool Valid() const { return statement_ != nullptr; }
  // 1-based parameter indexes, as SQLite counts them.
  void Bind(int index, std::int32_t value);
  void Bind(int index, double value);
  void Bind(int index, const std::string& value);

  // True while a row is available; false at the end or on an error (logged).
  bool Step();
  // Runs a statement that returns no rows; false (logged) on failure.
  bool Execute();

  std::int32_t ColumnInt(int column) const;
  double ColumnDouble(int column) const;
  std::string ColumnText(int column) const;

 private:
  void LogError(const char* what) const;
  sqlite3* connection_;
  sqlite3_stmt* statement_ = nullptr;
  bool bindFailed_ = false;
};

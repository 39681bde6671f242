#pragma once
// The persistent key-value store of the player's settings and flags: integers, floats and texts,
// each read with a default. A key holds one type; setting it with another type replaces it, and a
// read of the wrong type returns the default.
//
// Everything lives in memory; Save writes the whole store to the file and then to its backup
// "<file>.bak", each replaced whole (write-temp -> fsync -> rename -> fsync of the folder), so at
// every instant one complete, checksummed copy of the newest saved state exists, and at rest both
// hold it. On load a damaged file is moved to "<file>.damaged" and the backup is used, with a
// warning; when no copy is good the store starts empty with an error. An entry that cannot be
// taken (out of range, repeated) in an otherwise good file costs only itself: it takes the
// backup's value, else reads as its default, with a warning, and a copy of the file is kept
// aside. Main thread only.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/SettingsFileFormat.h"

namespace Engine {

// How the store came up, for diagnostics and tests.
enum class SettingsLoadResult {
  InMemory,              // no file: nothing is read or written
  FirstRun,              // neither the file nor its backup exists yet
  Loaded,                // the file was good
  LoadedWithBadEntries,  // the file was good but for some entries (warnings logged; see BadEntries)
  RecoveredFromBackup,   // the file was damaged or missing; the backup was good (warning logged)
  Reset,                 // no good copy at all; started empty (error logged)
};

// One call of Save on a store with a file, as the log and the bridge report it.
struct SettingsSaveRecord {
  int number = 0;  // 1 for the run's first save; 0 before any
  bool reachedDisk = false;
  std::string problem;  // why not, in words a player can read
};

class SettingsStore {
 public:
  static constexpr std::string_view kFileName = "settings.dat";

  // A store that only lives in memory; Save succeeds without writing anything.
  SettingsStore();
  // Loads `file` (in the data folder) at once; Save writes it.
  explicit SettingsStore(std::filesystem::path file);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
  void SetInt(std::string_view key, std::int32_t value);
  float GetFloat(std::string_view key, float defaultValue = 0.f) const;
  void SetFloat(std::string_view key, float value);
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  // Changes with every change of an entry, and no two stores of a run share one: what a reader
  // keeps of the store is current while it stays the same.
  std::uint64_t Revision() const { return revision_; }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the store to disk now. Returns false, with the error logged, when the file could not
  // be replaced; the previous file is then intact and the changes stay unsaved (in memory, and
  // written by the next save). A backup that could not be replaced is logged and stays due for
  // the next save. Each save of a store with a file is logged with its number and whether it
  // reached the disk.
  bool Save();
  const SettingsSaveRecord& LastSave() const { return lastSave_; }
  bool LastSaveFailed() const { return lastSave_.number > 0 && !lastSave_.reachedDisk; }
  int FailedSaveCount() const { return failedSaves_; }
  // Why a write failed with the system's `error`, for the player.
  static std::string SaveProblemText(int error);
  // True when something changed since the last successful Save, or the file must be rewritten
  // after a recovery (the app saves on quit when this is set).
  bool HasUnsavedChanges() const { return dirty_; }
  // A reader found part of the file on disk damaged although its checksum holds: until
  // ReleaseBackup, saves write the main file only and keep the backup as it is. The reader
  // releases it once its recovered state has been saved.
  void HoldBackup() { backupHeld_ = true; }
  void ReleaseBackup() { backupHeld_ = false; }

  // Every entry as key -> number or text, in key order.
  nlohmann::json ToJson() const;
  const SettingsMap& Entries() const { return entries_; }

  const std::filesystem::path& File() const { return file_; }
  SettingsLoadResult LoadResult() const { return loadResult_; }
  // The entries of the loaded file that could not be taken.
  const std::vector<SettingsBadEntry>& BadEntries() const { return badEntries_; }

  // The game's single live store, set by the app; null when none is registered.
  static SettingsStore* Current();
  // Registers this store as the live one until it is destroyed or ClearCurrent is called.
  // Registering while another store is live is a programming error (asserted).
  void MakeCurrent();
  static void ClearCurrent();

 private:
  void Load();
  bool WriteToDisk();
  void KeepGoodEntries(std::vector<SettingsBadEntry> badEntries);
  template <typename T>
  void Set(std::string_view key, T value);
  template <typename T>
  const T* Find(std::string_view key) const;

  std::filesystem::path file_;
  SettingsMap entries_;
  SettingsLoadResult loadResult_ = SettingsLoadResult::InMemory;
  std::vector<SettingsBadEntry> badEntries_;
  SettingsSaveRecord lastSave_;
  int failedSaves_ = 0;
  bool dirty_ = false;
  std::uint64_t revision_ = 0;
  bool backupHeld_ = false;
};

}  // namespace Engine

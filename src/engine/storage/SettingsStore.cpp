#include "engine/storage/SettingsStore.h"

#include <atomic>

#include <nlohmann/json.hpp>

#include <cassert>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "engine/log/Log.h"
#include "engine/storage/FileFaults.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/PersistentStorage.h"

namespace Engine {

namespace {

// Not an owner: the destructor of the registered store resets it, so Current does not return a
// dead store.
SettingsStore* currentStore = nullptr;

struct CopyState {
  bool exists = false;
  std::optional<SettingsMap> entries;
  std::string problem;  // why an existing copy is not good
  std::vector<SettingsBadEntry> badEntries;
};

CopyState ReadCopy(const std::filesystem::path& path) {
  CopyState state;
  std::error_code error;
  state.exists = std::filesystem::exists(std::filesystem::symlink_status(path, error));
  if (!state.exists) return state;
  std::optional<std::string> bytes = FileSystem::ReadAllBytes(path);
  if (!bytes) {
    state.problem = "cannot be read";
    return state;
  }
  SettingsDecodeResult decoded = SettingsFileFormat::Decode(*bytes);
  state.entries = std::move(decoded.entries);
  state.problem = std::move(decoded.error);
  state.badEntries = std::move(decoded.badEntries);
  return state;
}

constexpr int kMaxDamagedCopies = 5;

// Where the next damaged copy goes: "<aside>", "<aside>-2", ... so an earlier one is never
// overwritten; once all are taken, the oldest makes room.
std::filesystem::path FreeAsideName(const std::filesystem::path& aside) {
  std::filesystem::path oldest;
  std::filesystem::file_time_type oldestTime = std::filesystem::file_time_type::max();
  // The first free name wins. With the plain name and "-2" taken, n = 3 returns the one ending in
  // "-3"; with all five taken the loop ends with the oldest in hand.
  for (int n = 1; n <= kMaxDamagedCopies; ++n) {
    std::filesystem::path candidate =
        n == 1 ? aside : FileSystem::WithSuffix(aside, "-" + std::to_string(n));
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, error)))
      return candidate;
    // On failure last_write_time returns the smallest possible time, so without the error check an
    // unreadable copy would pass for the oldest and be deleted.
    const auto time = std::filesystem::last_write_time(candidate, error);
    if (!error && time < oldestTime) {
      oldestTime = time;
      oldest = candidate;
    }
  }
  // No candidate gave a readable time, so the plain name is the one given up.
  if (oldest.empty()) oldest = aside;
  FileSystem::RemoveFile(oldest);
  return oldest;
}

// A damaged copy is kept for inspection but out of the way, so it is never read or backed up.
// Returns where it went.
std::filesystem::path MoveAside(const std::filesystem::path& path,
                                const std::filesystem::path& aside) {
  std::filesystem::path target = FreeAsideName(aside);
  if (!FileSystem::Rename(path, target))
    Log::Error("The damaged settings file '{}' could not be moved aside", path.string());
  return target;
}

}  // namespace

namespace {

// Revisions are unique across the stores of a run, so a store made where another was freed
// never passes for it.
std::uint64_t NextRevision() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

}  // namespace

SettingsStore::SettingsStore() : revision_(NextRevision()) {}

SettingsStore::SettingsStore(std::filesystem::path file)
    : file_(std::move(file)), revision_(NextRevision()) {
  assert(!file_.empty() &&
         "SettingsStore needs a file path; use the default constructor for memory");
  Load();
}

// Does not save: unsaved changes are lost unless the owner calls Save first. Destroying a store
// that is not the registered one leaves the registration alone.
SettingsStore::~SettingsStore() {
  if (currentStore == this) currentStore = nullptr;
}

void SettingsStore::Load() {
  const auto path = [this](std::string_view suffix) {
    return FileSystem::WithSuffix(file_, suffix);
  };
  // Leftovers of a save that was interrupted before its rename: never a valid copy.
  FileSystem::RemoveFile(path(".tmp"));
  FileSystem::RemoveFile(path(".bak.tmp"));

  CopyState main = ReadCopy(file_);
  if (main.entries) {
    entries_ = std::move(*main.entries);
    if (!main.badEntries.empty()) return KeepGoodEntries(std::move(main.badEntries));
    loadResult_ = SettingsLoadResult::Loaded;
    Log::Info("Settings loaded from '{}' ({} entries)", file_.string(), entries_.size());
    // A cut between the two writes of a save leaves the backup one save behind: the next save
    // (on quit at the latest) brings it level again.
    if (FileSystem::ReadAllBytes(path(".bak")) != SettingsFileFormat::Encode(entries_))
      dirty_ = true;
    return;
  }
  const std::filesystem::path mainAside =
      main.exists ? MoveAside(file_, path(".damaged")) : std::filesystem::path();

  const std::filesystem::path backup = path(".bak");
  CopyState previous = ReadCopy(backup);
  if (previous.entries) {
    entries_ = std::move(*previous.entries);
    badEntries_ = std::move(previous.badEntries);
    for (const SettingsBadEntry& bad : badEntries_)
      Log::Warning("Settings entry '{}' in '{}' is bad ({}); it reads as its default", bad.key,
                   backup.string(), bad.problem);
    loadResult_ = SettingsLoadResult::RecoveredFromBackup;
    dirty_ = true;  // the next save, at the latest on quit, puts a good file back in place
    if (main.exists) {
      Log::Warning(
          "Settings file '{}' is damaged ({}); moved it to '{}' and recovered the previous good "
          "copy '{}'",
          file_.string(), main.problem, mainAside.string(), backup.string());
    } else {
      Log::Warning("Settings file '{}' is missing; recovered the previous good copy '{}'",
                   file_.string(), backup.string());
    }
    return;
  }
  const std::filesystem::path backupAside =
      previous.exists ? MoveAside(backup, path(".bak.damaged")) : std::filesystem::path();

  if (!main.exists && !previous.exists) {
    loadResult_ = SettingsLoadResult::FirstRun;
    Log::Info("Settings file '{}' does not exist yet; starting with empty settings",
              file_.string());
    return;
  }
  loadResult_ = SettingsLoadResult::Reset;
  dirty_ = true;
  const std::string mainPart = main.exists
                                   ? fmt::format("'{}' is damaged ({}; moved to '{}')",
                                                 file_.string(), main.problem, mainAside.string())
                                   : fmt::format("'{}' is missing", file_.string());
  const std::string backupPart =
      previous.exists
          ? fmt::format("its previous good copy '{}' is damaged too ({}; moved to '{}')",
                        backup.string(), previous.problem, backupAside.string())
          : std::string("there is no previous good copy");
  Log::Error("Settings file {} and {}; starting with empty settings", mainPart, backupPart);
}

void SettingsStore::KeepGoodEntries(std::vector<SettingsBadEntry> badEntries) {
  const std::filesystem::path backup = FileSystem::WithSuffix(file_, ".bak");
  // The file stays in place until a save replaces it, so a kill before then loses none of its
  // good entries; the copy aside keeps the bad ones for a person to look at.
  const std::filesystem::path aside = FreeAsideName(FileSystem::WithSuffix(file_, ".damaged"));
  const std::optional<std::string> bytes = FileSystem::ReadAllBytes(file_);
  if (!bytes || !FileSystem::WriteAllBytes(aside, *bytes))
    Log::Error("The settings file '{}' could not be copied aside", file_.string());
  CopyState previous = ReadCopy(backup);
  for (const SettingsBadEntry& bad : badEntries) {
    const SettingValue* kept = nullptr;
    if (previous.entries)
      if (auto it = previous.entries->find(bad.key); it != previous.entries->end())
        kept = &it->second;
    if (kept) {
      entries_.insert_or_assign(bad.key, *kept);
      Log::Warning("Settings entry '{}' in '{}' is bad ({}); took its value from '{}'", bad.key,
                   file_.string(), bad.problem, backup.string());
    } else {
      Log::Warning("Settings entry '{}' in '{}' is bad ({}); it reads as its default", bad.key,
                   file_.string(), bad.problem);
    }
  }
  Log::Warning("Settings loaded from '{}' without its {} bad {}; a copy of the file is in '{}'",
               file_.string(), badEntries.size(), badEntries.size() == 1 ? "entry" : "entries",
               aside.string());
  badEntries_ = std::move(badEntries);
  loadResult_ = SettingsLoadResult::LoadedWithBadEntries;
  // Rewritten whole, with the backup, at the next save.
  dirty_ = true;
}

bool SettingsStore::Save() {
  if (file_.empty()) {
    dirty_ = false;
    return true;
  }
  FileFaults::ClearLastError();
  const bool reached = WriteToDisk();
  lastSave_.number += 1;
  lastSave_.reachedDisk = reached;
  lastSave_.problem = reached ? std::string() : SaveProblemText(FileFaults::LastError());
  if (reached) {
    Log::Info("Settings save {} reached the disk", lastSave_.number);
  } else {
    failedSaves_ += 1;
    Log::Error(
        "Settings save {} did not reach the disk: {}; the changes are kept in memory and saved "
        "again at the next chance",
        lastSave_.number, lastSave_.problem);
  }
  return reached;
}

std::string SettingsStore::SaveProblemText(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return "the device's storage is full";
    case EROFS:
      return "the device's storage is read-only";
    case EACCES:
    case EPERM:
      return "the game may not write to its data folder";
    case EIO:
      return "the device's storage reported a fault";
    case 0:
      return "the settings file could not be written";
    default:
      return std::string("the device refused the write (") + std::strerror(error) + ")";
  }
}

bool SettingsStore::WriteToDisk() {
  const std::string bytes = SettingsFileFormat::Encode(entries_);
  // The main file first, then the backup, each replaced whole: until the main file is on the
  // disk the backup still holds the state the last save wrote there, and afterwards the main
  // file holds the new one. At rest both hold the same state, so either alone loses nothing.
  if (!FileSystem::WriteAllBytes(file_, bytes)) {
    Log::Error("Settings not saved to '{}'; the previous file is kept", file_.string());
    return false;
  }
  if (!backupHeld_) {
    const std::filesystem::path backup = FileSystem::WithSuffix(file_, ".bak");
    if (!FileSystem::WriteAllBytes(backup, bytes)) {
      // The new state is on the disk in the main file; the backup is tried again at the next
      // save, which stays due.
      Log::Error("Settings saved to '{}' but its backup '{}' could not be written", file_.string(),
                 backup.string());
      PersistentStorage::Flush();
      return true;
    }
  }
  dirty_ = false;
  PersistentStorage::Flush();
  return true;
}

template <typename T>
void SettingsStore::Set(std::string_view key, T value) {
  auto it = entries_.find(key);
  if (it == entries_.end())
    entries_.emplace(std::string(key), SettingValue(std::move(value)));
  else
    it->second = SettingValue(std::move(value));
  dirty_ = true;
  revision_ = NextRevision();
}

// Null both for a missing key and for another type; numbers are not converted, so an integer 3
// read with GetFloat gives the default. The pointer leads into entries_ and is good until that
// entry changes or goes.
template <typename T>
const T* SettingsStore::Find(std::string_view key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : std::get_if<T>(&it->second);
}

std::int32_t SettingsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  const auto* value = Find<std::int32_t>(key);
  return value ? *value : defaultValue;
}

void SettingsStore::SetInt(std::string_view key, std::int32_t value) {
  Set(key, value);
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  const auto* value = Find<float>(key);
  return value ? *value : defaultValue;
}

void SettingsStore::SetFloat(std::string_view key, float value) {
  Set(key, value);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(defaultValue);
}

// Copied into a string of its own, so the caller's buffer need not outlive the call.
void SettingsStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

bool SettingsStore::HasKey(std::string_view key) const {
  return entries_.contains(key);
}

void SettingsStore::DeleteKey(std::string_view key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return;
  entries_.erase(it);
  dirty_ = true;
  revision_ = NextRevision();
}

void SettingsStore::DeleteAll() {
  if (entries_.empty()) return;
  entries_.clear();
  dirty_ = true;
  revision_ = NextRevision();
}

// Starting from object() makes an empty store give {} instead of null.
nlohmann::json SettingsStore::ToJson() const {
  nlohmann::json result = nlohmann::json::object();
  for (const auto& entry : entries_)
    std::visit([&result, &key = entry.first](const auto& v) { result[key] = v; }, entry.second);
  return result;
}

SettingsStore* SettingsStore::Current() {
  return currentStore;
}

// Registering the same store twice is allowed.
void SettingsStore::MakeCurrent() {
  assert((currentStore == nullptr || currentStore == this) &&
         "another SettingsStore is already the live one; destroy it or ClearCurrent first");
  currentStore = this;
}

void SettingsStore::ClearCurrent() {
  currentStore = nullptr;
}

}  // namespace Engine

/*
 * Keeps an index of generated stages in step with their files on disk and offers them as catalogue
 * rows. A new stage goes through WriteStage, which writes the files and records their sizes and
 * checksums in the entry, and then Add, which lists the entry and saves the index. Load later
 * checks each file against those records and drops entries that no longer match. The entries stay
 * sorted by order with no order twice, which Add and RowsAfter depend on.
 */
#include "content/MadeStageStore.h"

#include <algorithm>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/ContentEnvironment.h"
#include "content/PictureData.h"
#include "engine/log/Log.h"
#include "engine/storage/Crc32.h"
#include "engine/storage/FileSystem.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A plain pointer that owns nothing; the destructor resets it so that it can't outlive its store.
MadeStageStore* g_current = nullptr;

// A file name inside a stage's folder: a plain name with one extension, never a path.
bool IsPlainFileName(const std::string& name) {
  // Refusing a leading dot rules out "." and hidden names.
  if (name.empty() || name.size() > 128 || name.front() == '.') return false;
  return std::all_of(name.begin(), name.end(),
                     [](char c) {
                       // Slashes, backslashes and colons are not in the set, so joining the name
                       // to a stage's folder stays directly inside that folder.
                       return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                              (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
                     }) &&
         name.find("..") == std::string::npos;
}

// A missing key, a wrong type or an unreadable seed throws, and Load then treats the whole index
// as damaged.
MadeStageEntry EntryFromJson(const json& j) {
  MadeStageEntry e;
  e.order = j.at("order").get<int>();
  e.picture_name = j.at("picture_name").get<std::string>();
  // The seed is hexadecimal text, the counterpart of the {:x} in EntryToJson: 255 is stored as
  // "ff". A value too large for 64 bits throws.
  e.seed = std::stoull(j.at("seed").get<std::string>(), nullptr, 16);
  e.attempt = j.at("attempt").get<int>();
  e.time_play_sec = j.at("time_play_sec").get<float>();
  e.star_require_to_unlock = j.at("star_require_to_unlock").get<int>();
  for (const auto& [name, f] : j.at("files").items())
    e.files[name] = {f.at("bytes").get<std::size_t>(), f.at("crc32").get<std::uint32_t>()};
  return e;
}

json EntryToJson(const MadeStageEntry& e) {
  json files = json::object();
  for (const auto& [name, f] : e.files) files[name] = {{"bytes", f.bytes}, {"crc32", f.crc32}};
  return {{"order", e.order},
          {"picture_name", e.picture_name},
          {"seed", fmt::format("{:x}", e.seed)},
          {"attempt", e.attempt},
          {"time_play_sec", e.time_play_sec},
          {"star_require_to_unlock", e.star_require_to_unlock},
          {"files", files}};
}

}  // namespace

MadeStageStore::MadeStageStore(fs::path folder) : folder_(std::move(folder)) {}

MadeStageStore::~MadeStageStore() {
  // Another store may have become current since, and destroying this one must not unset it.
  if (g_current == this) g_current = nullptr;
}

MadeStageStore* MadeStageStore::Current() {
  return g_current;
}
void MadeStageStore::MakeCurrent() {
  g_current = this;
}
void MadeStageStore::ClearCurrent() {
  g_current = nullptr;
}

void MadeStageStore::Report(std::string problem) {
  // Logged before the move, which may leave the text empty.
  Engine::Log::Warning("Made stages: {}", problem);
  problems_.push_back(std::move(problem));
}

void MadeStageStore::Load() {
  entries_.clear();
  problems_.clear();
  const fs::path indexFile = folder_ / "index.json";
  auto text = Engine::FileSystem::ReadAllBytes(indexFile);
  if (!text) {
    // With no folder either, nothing has been made here yet, so the missing index is not reported
    // as a problem.
    std::error_code ec;
    if (fs::exists(folder_, ec))
      Report("the index is missing; the stages are made again from their seeds");
    return;
  }
  json index;
  // Entries are collected here first, so a throw halfway through leaves entries_ empty rather than
  // partly filled.
  std::vector<MadeStageEntry> read;
  try {
    index = json::parse(*text);
    if (!index.is_object()) throw std::runtime_error("not a JSON object");
    const int format = index.at("format").get<int>();
    if (format != kFormat)
      throw std::runtime_error(fmt::format("format {} is not this game's {}", format, kFormat));
    for (const json& s : index.at("stages")) read.push_back(EntryFromJson(s));
  } catch (const std::exception& e) {
    Report(fmt::format("the index is damaged ({}); the stages are made again from their seeds",
                       e.what()));
    // Moved aside so that the next SaveIndex does not overwrite the unreadable index.
    Engine::FileSystem::Rename(indexFile, Engine::FileSystem::WithSuffix(indexFile, ".damaged"));
    return;
  }
  // From here on a bad entry costs only itself. The checks run in this order because the picture
  // name must be plain before CheckFiles joins it into a path. Find sees only entries already
  // accepted, so of two usable entries with one order the first listed wins, and a damaged first
  // one does not block the second.
  for (MadeStageEntry& e : read) {
    std::string problem;
    if (e.order <= 0 || !PictureData::IsPlainName(e.picture_name))
      problem =
          fmt::format("an entry (order {}, picture '{}') is not a stage", e.order, e.picture_name);
    else if (Find(e.order))
      problem = fmt::format("stage 1_{} is listed twice", e.order);
    else if (!CheckFiles(e, problem))
      problem = fmt::format("stage 1_{} ({}): {}; it is made again from its seed", e.order,
                            e.picture_name, problem);
    if (!problem.empty()) {
      Report(problem);
      continue;
    }
    entries_.push_back(std::move(e));
  }
  // The index may list stages in any order, but lower_bound in Add and the run in RowsAfter need
  // them ascending.
  std::sort(entries_.begin(), entries_.end(),
            [](const MadeStageEntry& a, const MadeStageEntry& b) { return a.order < b.order; });
  if (!entries_.empty())
    Engine::Log::Info("Made stages: {} kept in {} (stages 1_{} to 1_{})", entries_.size(),
                      folder_.string(), entries_.front().order, entries_.back().order);
}

bool MadeStageStore::CheckFiles(const MadeStageEntry& entry, std::string& problem) const {
  // Without this check an entry with no files would pass the loop below untested.
  if (entry.files.empty()) {
    problem = "no files are listed";
    return false;
  }
  const fs::path dir = folder_ / entry.picture_name;
  for (const auto& [name, want] : entry.files) {
    if (!IsPlainFileName(name)) {
      problem = fmt::format("'{}' is not a file name", name);
      return false;
    }
    auto bytes = Engine::FileSystem::ReadAllBytes(dir / name);
    if (!bytes) {
      problem = name + " is missing";
      return false;
    }
    // The sizes are compared first, so a truncated file is rejected without computing its
    // checksum.
    if (bytes->size() != want.bytes || Engine::Crc32::Of(*bytes) != want.crc32) {
      problem = name + " is damaged";
      return false;
    }
  }
  return true;
}

const MadeStageEntry* MadeStageStore::Find(int order) const {
  for (const MadeStageEntry& e : entries_)
    if (e.order == order) return &e;
  return nullptr;
}

// The stage is not offered until Add is called with the filled entry. On false, error is set,
// entry.files holds just the files written before the failure, and those files stay on disk, so
// such an entry must not be added.
bool MadeStageStore::WriteStage(MadeStageEntry& entry,
                                const std::map<std::string, std::string>& files,
                                std::string& error) const {
  if (!PictureData::IsPlainName(entry.picture_name)) {
    error = fmt::format("'{}' is not a picture name", entry.picture_name);
    return false;
  }
  const fs::path dir = folder_ / entry.picture_name;
  if (!Engine::FileSystem::CreateDirectories(dir)) {
    error = "cannot make " + dir.string();
    return false;
  }
  entry.files.clear();
  for (const auto& [name, bytes] : files) {
    if (!IsPlainFileName(name) || !Engine::FileSystem::WriteAllBytes(dir / name, bytes)) {
      error = fmt::format("cannot write {} of {}", name, entry.picture_name);
      return false;
    }
    // Size and checksum come from the bytes in memory, not from reading the file back, so Load's
    // later comparison also catches a write that went wrong.
    entry.files[name] = {bytes.size(), Engine::Crc32::Of(bytes)};
  }
  return true;
}

bool MadeStageStore::Add(MadeStageEntry entry) {
  // Removing the old entry first keeps orders unique. The insertion point is then the first larger
  // order: adding 202 to 201 and 203 puts it between them. The entry stays in memory even when
  // saving fails and false is returned.
  std::erase_if(entries_, [&](const MadeStageEntry& e) { return e.order == entry.order; });
  const auto at =
      std::lower_bound(entries_.begin(), entries_.end(), entry.order,
                       [](const MadeStageEntry& e, int order) { return e.order < order; });
  entries_.insert(at, std::move(entry));
  return SaveIndex();
}

void MadeStageStore::RetireUpTo(int order) {
  bool changed = false;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->order > order) {
      ++it;
      continue;
    }
    Engine::Log::Info("Made stages: stage 1_{} ({}) is in the package now; the made one goes",
                      it->order, it->picture_name);
    // With an error code a failed removal doesn't throw; the stage is forgotten anyway and
    // leftover files stay on disk.
    std::error_code ec;
    fs::remove_all(folder_ / it->picture_name, ec);
    it = entries_.erase(it);
    changed = true;
  }
  // Saved once after the loop. If the game stops before this, the old index lists files that are
  // gone, and the next Load drops those entries.
  if (changed) SaveIndex();
}

// "package" is written for information; Load reads back only "format" and "stages".
bool MadeStageStore::SaveIndex() const {
  json stages = json::array();
  for (const MadeStageEntry& e : entries_) stages.push_back(EntryToJson(e));
  const json index = {
      {"format", kFormat}, {"package", ContentEnvironment::BuildVersion()}, {"stages", stages}};
  if (!Engine::FileSystem::CreateDirectories(folder_) ||
      !Engine::FileSystem::WriteAllBytes(folder_ / "index.json", index.dump(1) + "\n")) {
    Engine::Log::Error(
        "Made stages: the index could not be written; the stages are made "
        "again at the next start");
    return false;
  }
  return true;
}

bool MadeStageStore::HasPicture(const std::string& picture) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const MadeStageEntry& e) { return e.picture_name == picture; });
}
// These are resource paths under the mount, not disk paths: "forest" gives "Made/forest/forest".
// Whether the store has that picture is not checked.
std::string MadeStageStore::AtlasPath(const std::string& picture) {
  return fmt::format("{}/{}/{}", kMountName, picture, picture);
}
std::string MadeStageStore::PictureDataPath(const std::string& picture) {
  return fmt::format("{}/{}/{}_Data", kMountName, picture, picture);
}
std::string MadeStageStore::ThumbnailAtlasPath(const std::string& picture) {
  return fmt::format("{}/{}/Thumbnail", kMountName, picture);
}

StageDataPtr MadeStageStore::RowOf(const MadeStageEntry& entry) {
  auto row = std::make_shared<StageData>();
  // The offset keeps the id computable from the order: stage 205 gets 1000205.
  row->id = kIdBase + entry.order;
  row->picture_name = entry.picture_name;
  row->story_id = kStory;
  row->order_in_story = entry.order;
  row->time_play_sec = entry.time_play_sec;
  row->star_require_to_unlock = entry.star_require_to_unlock;
  return row;
}

std::vector<StageDataPtr> MadeStageStore::RowsAfter(std::int32_t packagedLast) const {
  std::vector<StageDataPtr> rows;
  int next = packagedLast + 1;
  for (const MadeStageEntry& e : entries_) {
    // With packagedLast 200 and made orders 199, 201, 202 and 204, 199 is skipped, 201 and 202
    // become rows, and 204 ends the run because 203 was expected.
    if (e.order < next) continue;
    if (e.order != next) break;
    rows.push_back(RowOf(e));
    ++next;
  }
  return rows;
}

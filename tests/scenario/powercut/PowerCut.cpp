/*
 * Replays recorded file steps into the folder images a power cut could leave, and copies such
 * images to and from the disk. A Recording takes a base image of its root, then collects the steps
 * the file layer reports. ForEachCutState and Lasting each build a History from it, which follows
 * file content by inode and keeps name changes apart, because the two reach the disk through
 * different syncs. For each cut the names are rebuilt from the base and then filled with content.
 * Steps are read without the lock, so the recording must be stopped first.
 */
#include "PowerCut.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/storage/FileSystem.h"

namespace PowerCut {

namespace fs = std::filesystem;
using Kind = Engine::FileOperation::Kind;

Image Snapshot(const fs::path& root) {
  Image image;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    // The root itself is not among the entries, so "." is never a folder of an image.
    // generic_string gives "a/b" on every platform, the form ParentOf splits.
    const std::string name = entry.path().lexically_relative(root).generic_string();
    if (entry.is_directory()) {
      image.folders.insert(name);
    } else if (entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      image.files[name] = std::string(std::istreambuf_iterator<char>(in), {});
    }
  }
  return image;
}

void Materialize(const Image& image, const fs::path& root) {
  std::error_code ignored;
  fs::remove_all(root, ignored);
  fs::create_directories(root);
  for (const std::string& folder : image.folders) fs::create_directories(root / folder);
  for (const auto& [name, bytes] : image.files)
    std::ofstream(root / name, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// ---- recording ----

Recording::Recording(fs::path root) : root_(fs::absolute(std::move(root)).lexically_normal()) {
  // The base is taken before the recorder is installed, or a step taken in between would be in the
  // image and replayed on top of it.
  base_ = Snapshot(root_);
  previous_ = Engine::FileSystem::SetRecorder(this);
}

Recording::~Recording() {
  Stop();
}

// A second call does nothing, so the destructor after an explicit Stop cannot put previous_ back
// over a recorder installed since.
void Recording::Stop() {
  std::lock_guard lock(mutex_);
  if (!recording_) return;
  recording_ = false;
  Engine::FileSystem::SetRecorder(previous_);
}

void Recording::Record(const Engine::FileOperation& operation) {
  const auto relative = [this](const fs::path& path) -> std::optional<std::string> {
    const fs::path normal = fs::absolute(path).lexically_normal();
    // With root /t/a, the path /t/a/x/f gives "x/f" and /t/b gives "../b", which is dropped. The
    // root itself gives ".", the same text ParentOf gives for a top-level name, so a sync of the
    // root matches it.
    const fs::path inside = normal.lexically_relative(root_);
    if (inside.empty() || *inside.begin() == "..") return std::nullopt;
    return inside.generic_string();
  };
  std::optional<std::string> path = relative(operation.path);
  // An empty target becomes an empty string, not nullopt, so steps other than renames pass the
  // check below. A rename with one end outside the root is dropped whole.
  std::optional<std::string> target =
      operation.target.empty() ? std::optional<std::string>("") : relative(operation.target);
  std::lock_guard lock(mutex_);
  if (!recording_ || !path || !target) return;  // outside the folder the cut is replayed on
  steps_.push_back({operation.kind, *path, *target, operation.bytes, operation.offset});
}

void Recording::MarkSaveDone() {
  std::lock_guard lock(mutex_);
  // The mark is a count, not an index: after five steps it is 5 and holds for cuts with five or
  // more steps taken.
  savesDone_.push_back(steps_.size());
}

void Recording::MarkSaveDoneAt(std::size_t steps) {
  std::lock_guard lock(mutex_);
  savesDone_.insert(std::upper_bound(savesDone_.begin(), savesDone_.end(), steps), steps);
}

std::string Describe(const Step& step) {
  // Indexed by the value of Kind, so the texts must stay in the order of its enumerators.
  static constexpr const char* kNames[] = {"create",      "write",  "sync",         "rename",
                                           "sync folder", "remove", "create folder"};
  std::string text = fmt::format("{} {}", kNames[static_cast<int>(step.kind)], step.path);
  if (step.kind == Kind::Rename) text += " -> " + step.target;
  if (step.kind == Kind::Write)
    text += fmt::format(" ({} bytes at {})", step.bytes.size(), step.offset);
  return text;
}

// ---- the cut states ----

namespace {

std::string ParentOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

// offset and bytes are set for writes only. bytes points into the recording's Step, so the
// recording must outlive the History.
struct ContentEvent {
  enum class Type { Truncate, Write, Sync } type;
  std::size_t step;
  std::uint64_t offset = 0;
  const std::string* bytes = nullptr;
};

// inode is -1 for Unlink and MakeFolder. Apply finds a renamed file by its name on the disk, not
// by this inode.
struct NameChange {
  enum class Type { Link, Unlink, Rename, MakeFolder } type;
  std::size_t step;
  std::string path, target;
  int inode = -1;
  std::vector<std::string> folders;  // whose sync makes it lasting
};

enum class Damage { Kept, Dropped, CutShort, Zeroed };
constexpr const char* kDamageNames[] = {"kept", "dropped", "cut short", "zeroed"};

// One pass over the steps: which file each name is, and what happened to each file and name.
struct History {
  std::vector<std::string> baseContent;  // per inode; new files start empty
  std::vector<std::vector<ContentEvent>> events;
  std::vector<NameChange> names;
  std::vector<std::pair<std::size_t, std::string>> folderSyncs;
  std::map<std::string, int> baseNames;

  explicit History(const Recording& recording) {
    // The names as the running program sees them, used only to find the inode a step touches. A
    // new file renamed over "f" has its own inode, so the old bytes of "f" remain for a cut that
    // loses the rename.
    std::map<std::string, int> current;
    for (const auto& [name, bytes] : recording.Base().files) {
      baseNames[name] = NewInode(bytes);
      current[name] = baseNames[name];
    }
    const std::vector<Step>& steps = recording.Steps();
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const Step& s = steps[i];
      switch (s.kind) {
        case Kind::Create: {
          auto it = current.find(s.path);
          if (it == current.end()) {
            const int inode = NewInode("");
            current[s.path] = inode;
            names.push_back({NameChange::Type::Link, i, s.path, "", inode, {ParentOf(s.path)}});
          } else {
            // The name exists already, so only content changes: until the next sync a cut can
            // bring the old bytes back.
            events[it->second].push_back({ContentEvent::Type::Truncate, i});
          }
          break;
        }
        case Kind::Write:
          if (auto it = current.find(s.path); it != current.end())
            events[it->second].push_back({ContentEvent::Type::Write, i, s.offset, &s.bytes});
          break;
        case Kind::Sync:
          if (auto it = current.find(s.path); it != current.end())
            events[it->second].push_back({ContentEvent::Type::Sync, i});
          break;
        case Kind::Rename: {
          auto it = current.find(s.path);
          if (it == current.end()) break;
          const int inode = it->second;
          current.erase(it);
          current[s.target] = inode;
          names.push_back({NameChange::Type::Rename,
                           i,
                           s.path,
                           s.target,
                           inode,
                           {ParentOf(s.path), ParentOf(s.target)}});
          break;
        }
        case Kind::Remove:
          current.erase(s.path);
          names.push_back({NameChange::Type::Unlink, i, s.path, "", -1, {ParentOf(s.path)}});
          break;
        case Kind::CreateFolder:
          names.push_back({NameChange::Type::MakeFolder, i, s.path, "", -1, {ParentOf(s.path)}});
          break;
        case Kind::SyncFolder:
          folderSyncs.emplace_back(i, s.path);
          break;
      }
    }
  }

  int NewInode(const std::string& content) {
    baseContent.push_back(content);
    events.emplace_back();
    return static_cast<int>(baseContent.size() - 1);
  }

  // Lasting at a cut after `taken` steps: its folder was synced after it.
  bool Lasting(const NameChange& change, std::size_t taken) const {
    // One synced folder is enough, so a rename between two folders lasts once either is synced.
    // Steps count from 0: a folder sync at step 4 counts for a cut with taken 5, not 4.
    for (const auto& [step, folder] : folderSyncs)
      if (step > change.step && step < taken &&
          std::find(change.folders.begin(), change.folders.end(), folder) != change.folders.end())
        return true;
    return false;
  }

  static void Apply(const ContentEvent& e, std::string& content) {
    if (e.type == ContentEvent::Type::Truncate) content.clear();
    if (e.type != ContentEvent::Type::Write) return;
    // A write past the end fills the gap with zeros: two bytes at offset 5 of a 3-byte file give 7
    // bytes, with zeros at 3 and 4.
    const std::size_t end = e.offset + e.bytes->size();
    if (content.size() < end) content.resize(end, '\0');
    content.replace(e.offset, e.bytes->size(), *e.bytes);
  }

  // Whether the inode has steps since its last sync before the cut.
  bool Dirty(int inode, std::size_t taken) const {
    // Only the last event before the cut matters. A file with none is not dirty, since its base
    // content counts as lasting.
    for (auto it = events[inode].rbegin(); it != events[inode].rend(); ++it) {
      if (it->step >= taken) continue;
      return it->type != ContentEvent::Type::Sync;
    }
    return false;
  }

  // Splits the events at the last sync before the cut: lasting is the base plus everything up to
  // it, latest adds the rest. For a new file with 9 bytes written and no sync, Dropped gives an
  // empty file, Kept all 9 bytes and CutShort the first 4.
  std::string Content(int inode, std::size_t taken, Damage damage) const {
    std::size_t lastSync = 0;
    bool synced = false;
    for (std::size_t k = 0; k < events[inode].size(); ++k)
      if (events[inode][k].step < taken && events[inode][k].type == ContentEvent::Type::Sync) {
        lastSync = k;
        synced = true;
      }
    std::string lasting = baseContent[inode];
    std::size_t k = 0;
    if (synced)
      for (; k <= lastSync; ++k) Apply(events[inode][k], lasting);
    std::string latest = lasting;
    std::vector<std::pair<std::uint64_t, std::size_t>> written;
    for (; k < events[inode].size() && events[inode][k].step < taken; ++k) {
      Apply(events[inode][k], latest);
      if (events[inode][k].type == ContentEvent::Type::Write)
        written.emplace_back(events[inode][k].offset, events[inode][k].bytes->size());
    }
    switch (damage) {
      case Damage::Kept:
        return latest;
      case Damage::Dropped:
        return lasting;
      case Damage::CutShort:
        if (latest.size() > 0) latest.resize(latest.size() / 2);
        return latest;
      case Damage::Zeroed:
        for (const auto& [offset, size] : written)
          std::fill_n(latest.begin() + static_cast<std::ptrdiff_t>(offset), size, '\0');
        return latest;
    }
    return latest;
  }
};

// Which of the `count` pending name changes a cut keeps.
std::vector<std::vector<bool>> NameChoices(std::size_t count) {
  std::vector<std::vector<bool>> choices;
  // Up to 4 changes give every subset, at most 16; with 3, mask 5 keeps the first and the third.
  // No change gives one empty choice, so the caller's loop still runs once.
  if (count <= 4) {
    for (std::size_t mask = 0; mask < (std::size_t{1} << count); ++mask) {
      std::vector<bool> keep(count);
      for (std::size_t i = 0; i < count; ++i) keep[i] = (mask >> i) & 1;
      choices.push_back(keep);
    }
    return choices;
  }
  // Beyond 4 the number grows linearly: 5 changes give 6 prefixes and 5 choices with one left out.
  // Leaving out the last repeats a prefix, and the caller drops the duplicate state.
  for (std::size_t prefix = 0; prefix <= count; ++prefix) {
    std::vector<bool> keep(count, false);
    std::fill_n(keep.begin(), prefix, true);
    choices.push_back(keep);
  }
  for (std::size_t left = 0; left < count; ++left) {
    std::vector<bool> keep(count, true);
    keep[left] = false;
    choices.push_back(keep);
  }
  return choices;
}

bool InsideFolders(const std::string& path, const std::set<std::string>& folders) {
  // Every folder above must be there: "a/b/f" needs "a/b" and "a". A top-level name needs none.
  for (std::string parent = ParentOf(path); parent != "."; parent = ParentOf(parent))
    if (!folders.contains(parent)) return false;
  return true;
}

std::string Fingerprint(const Image& image) {
  std::string text;
  // NUL cannot occur in a file name, so it keeps neighbouring parts apart. Content goes in as hash
  // and size, so the set of seen states does not hold whole files.
  for (const std::string& folder : image.folders) text += "D" + folder + '\0';
  for (const auto& [name, bytes] : image.files)
    text += "F" + name + '\0' + std::to_string(std::hash<std::string>()(bytes)) + '\0' +
            std::to_string(bytes.size()) + '\0';
  return text;
}

}  // namespace

namespace {

// What a name change that lasted does to the names (name -> file) and folders on the disk.
void Apply(const NameChange& change, std::map<std::string, int>& names,
           std::set<std::string>& folders) {
  switch (change.type) {
    case NameChange::Type::Link:
      names[change.path] = change.inode;
      break;
    case NameChange::Type::Unlink:
      names.erase(change.path);
      break;
    case NameChange::Type::Rename:
      // The source is missing when the cut lost its creation but kept the rename. The target then
      // goes on naming the file it named before.
      if (auto it = names.find(change.path); it != names.end()) {
        const int inode = it->second;
        names.erase(it);
        names[change.target] = inode;
      }
      break;
    case NameChange::Type::MakeFolder:
      folders.insert(change.path);
      break;
  }
}

}  // namespace

Image Lasting(const Recording& recording) {
  const History history(recording);
  const std::size_t taken = recording.Steps().size();
  std::map<std::string, int> names = history.baseNames;
  std::set<std::string> folders = recording.Base().folders;
  for (const NameChange& change : history.names) {
    if (!history.Lasting(change, taken)) continue;
    Apply(change, names, folders);
  }
  Image image;
  // A folder can last while the one holding it is lost; it and everything beneath it are then left
  // out.
  for (const std::string& folder : folders)
    if (InsideFolders(folder, folders)) image.folders.insert(folder);
  for (const auto& [name, file] : names)
    if (InsideFolders(name, image.folders))
      image.files[name] = history.Content(file, taken, Damage::Dropped);
  return image;
}

std::size_t ForEachCutState(const Recording& recording,
                            const std::function<bool(const CutState&)>& visit) {
  const History history(recording);
  const std::vector<Step>& steps = recording.Steps();
  std::unordered_set<std::string> seen;
  std::size_t visited = 0;
  for (std::size_t taken = 0; taken <= steps.size(); ++taken) {
    int savesDone = 0;
    for (std::size_t mark : recording.SavesDone()) savesDone += mark <= taken ? 1 : 0;

    std::vector<const NameChange*> pending;
    for (const NameChange& change : history.names)
      if (change.step < taken && !history.Lasting(change, taken)) pending.push_back(&change);

    std::vector<int> dirty;
    for (int inode = 0; inode < static_cast<int>(history.baseContent.size()); ++inode)
      if (history.Dirty(inode, taken)) dirty.push_back(inode);
    // (file, damage): every file kept, every file dropped, or one file damaged.
    std::vector<std::pair<int, Damage>> contentChoices = {{-1, Damage::Kept},
                                                          {-1, Damage::Dropped}};
    for (int inode : dirty)
      for (Damage d : {Damage::Dropped, Damage::CutShort, Damage::Zeroed})
        contentChoices.emplace_back(inode, d);

    for (const std::vector<bool>& keep : NameChoices(pending.size())) {
      std::map<std::string, int> names = history.baseNames;
      std::set<std::string> folders = recording.Base().folders;
      std::size_t next = 0;
      std::string nameText;
      for (const NameChange& change : history.names) {
        if (change.step >= taken) break;
        bool apply = true;
        // pending lists some of history.names in the same order, so one index walking along is
        // enough to match them.
        if (next < pending.size() && pending[next] == &change) {
          apply = keep[next++];
          if (!apply) nameText += " lost:" + steps[change.step].path;
        }
        if (!apply) continue;
        Apply(change, names, folders);
      }
      for (const auto& [inode, damage] : contentChoices) {
        if (inode < 0 && damage == Damage::Dropped && dirty.empty()) continue;
        CutState state;
        state.stepsTaken = taken;
        state.savesDone = savesDone;
        for (const std::string& folder : folders)
          if (InsideFolders(folder, folders)) state.image.folders.insert(folder);
        std::string damagedName;
        for (const auto& [name, file] : names) {
          if (!InsideFolders(name, state.image.folders)) continue;
          // A file other than the damaged one keeps its unsynced content, and a file that is not
          // dirty is never damaged.
          const bool hit = inode < 0 || inode == file;
          state.image.files[name] = history.Content(
              file, taken, hit && history.Dirty(file, taken) ? damage : Damage::Kept);
          if (inode == file) damagedName = name;
        }
        if (inode >= 0 && damagedName.empty()) continue;  // the damaged file has no name left
        // A state seen before with fewer saves done was held to less: it is checked again.
        if (!seen.insert(std::to_string(savesDone) + '\0' + Fingerprint(state.image)).second)
          continue;
        state.description = fmt::format(
            "cut after {} of {} steps{}; names:{}; unsynced content: {}", taken, steps.size(),
            taken > 0 ? " (last: " + Describe(steps[taken - 1]) + ")" : "",
            nameText.empty() ? " all kept" : nameText,
            inode < 0 ? std::string(kDamageNames[static_cast<int>(damage)]) + " everywhere"
                      : damagedName + " " + kDamageNames[static_cast<int>(damage)]);
        // Counted before the call, so the state that stops the walk is in the result.
        ++visited;
        if (!visit(state)) return visited;
      }
    }
  }
  return visited;
}

}  // namespace PowerCut

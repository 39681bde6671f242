#pragma once
// The stages made on the device past the packaged main story, kept in the data folder apart from
// the catalogue copy (which an app update replaces):
//
//   made/index.json           {"format", "package", "stages": [{"order", "picture_name", "seed",
//                             "attempt", "time_play_sec", "star_require_to_unlock",
//                             "files": {name: {"bytes", "crc32"}}}]}
//   made/{picture}/...        the stage's pages, atlas, picture data and thumbnail
//
// The catalogue's queries merge these stages in as rows of story 1 (ids from kIdBase), so the
// map, the stage loader and the resource loader (mount "Made") find them like packaged ones.
// A stage whose files are damaged or missing, or a damaged index, is reported and forgotten: it
// is made again from its seed, and the player's saves, keyed by order, keep every won stage.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/StageData.h"

struct MadeStageEntry {
  int order = 0;
  std::string picture_name;
  std::uint64_t seed = 0;
  int attempt = 0;
  float time_play_sec = 0;
  int star_require_to_unlock = 0;
  struct File {
    std::size_t bytes = 0;
    std::uint32_t crc32 = 0;
  };
  std::map<std::string, File> files;
};

class MadeStageStore {
 public:
  static constexpr const char* kFolderName = "made";
  static constexpr const char* kMountName = "Made";
  static constexpr int kFormat = 1;
  static constexpr std::int32_t kIdBase = 1000000;
  static constexpr std::int32_t kStory = 1;

  explicit MadeStageStore(std::filesystem::path folder);
  ~MadeStageStore();
  MadeStageStore(const MadeStageStore&) = delete;
  MadeStageStore& operator=(const MadeStageStore&) = delete;

  const std::filesystem::path& Folder() const { return folder_; }
  // Reads the index and checks every stage's files against it. What cannot be used is logged,
  // counted in Problems and left out; a damaged index is moved aside.
  void Load();
  const std::vector<MadeStageEntry>& Entries() const { return entries_; }
  const std::vector<std::string>& Problems() const { return problems_; }
  const MadeStageEntry* Find(int order) const;

  // Writes a stage's files into its folder, each through the durable writer, and fills
  // `entry.files`. Any thread; touches nothing but the stage's folder.
  bool WriteStage(MadeStageEntry& entry, const std::map<std::string, std::string>& files,
                  std::string& error) const;
  // Main thread: offers a written stage (replacing one of the same order) and saves the index.
  bool Add(MadeStageEntry entry);
  // Main thread: forgets the stages at or below `order` (the package now has them) and removes
  // their files.
  void RetireUpTo(int order);
  bool SaveIndex() const;

  // Whether `picture` is a made stage's, and its resources under the mount.
  bool HasPicture(const std::string& picture) const;
  static std::string AtlasPath(const std::string& picture);
  static std::string PictureDataPath(const std::string& picture);
  static std::string ThumbnailAtlasPath(const std::string& picture);

  // The catalogue row of a made stage.
  static StageDataPtr RowOf(const MadeStageEntry& entry);
  // The rows the catalogue offers: the unbroken run of made stages right after the packaged
  // story's last order `packagedLast` (a stage still being made again holds back those after
  // it, so the story's orders never have a gap).
  std::vector<StageDataPtr> RowsAfter(std::int32_t packagedLast) const;

  // The store the catalogue merges in, or null.
  static MadeStageStore* Current();
  void MakeCurrent();
  static void ClearCurrent();

 private:
  bool CheckFiles(const MadeStageEntry& entry, std::string& problem) const;
  void Report(std::string problem);

  std::filesystem::path folder_;
  std::vector<MadeStageEntry> entries_;
  std::vector<std::string> problems_;
};

#pragma once
// Power cuts replayed from a recording of the file layer. A recording keeps every step the game
// took on the files under one folder (create, write, sync, rename, folder sync, remove, new
// folder) and marks where each save returned. From it every state a power cut could leave is
// built:
//
//  - the cut falls after any number of the steps;
//  - a file's content is on the disk up to its last sync; what was written since is there whole,
//    missing, cut short or zeroes (one file damaged at a time, or all of them dropped);
//  - a name made, renamed or removed since the last sync of its folder is there or not (every
//    choice when there are a few such names, otherwise every prefix and each one left out).
//
// Identical states are visited once per number of saves done before the cut.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/FileOperationRecorder.h"

namespace PowerCut {

// The files and folders under a root, by path relative to it.
struct Image {
  std::map<std::string, std::string> files;
  std::set<std::string> folders;
  bool operator==(const Image&) const = default;
};

Image Snapshot(const std::filesystem::path& root);
// Makes `root` hold exactly `image` (what it held before is removed).
void Materialize(const Image& image, const std::filesystem::path& root);

struct Step {
  Engine::FileOperation::Kind kind;
  std::string path;    // relative to the root
  std::string target;  // renames only
  std::string bytes;
  std::uint64_t offset = 0;
};

// Records the steps under `root` from construction until Stop or destruction.
class Recording : public Engine::FileOperationRecorder {
 public:
  explicit Recording(std::filesystem::path root);
  ~Recording() override;
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;

  void Record(const Engine::FileOperation& operation) override;
  // A save returned here: every state cut after this point must keep it.
  void MarkSaveDone();
  // The same, found afterwards: a save returned once `steps` steps had been taken.
  void MarkSaveDoneAt(std::size_t steps);
  void Stop();

  const Image& Base() const { return base_; }
  const std::vector<Step>& Steps() const { return steps_; }
  // Per save, the number of steps taken when it returned.
  const std::vector<std::size_t>& SavesDone() const { return savesDone_; }

 private:
  std::filesystem::path root_;
  Image base_;
  std::vector<Step> steps_;
  std::vector<std::size_t> savesDone_;
  std::mutex mutex_;
  bool recording_ = true;
  Engine::FileOperationRecorder* previous_ = nullptr;
};

struct CutState {
  std::size_t stepsTaken;  // of the recording's steps
  int savesDone;           // saves that had returned before the cut
  std::string description;
  Image image;
};

// Calls `visit` once per distinct state; returns how many there were. `visit` returning false
// stops the walk.
std::size_t ForEachCutState(const Recording& recording,
                            const std::function<bool(const CutState&)>& visit);

// What is on the disk for certain once every recorded step is taken: only what was synced, and
// only names whose folder was synced after them.
Image Lasting(const Recording& recording);

std::string Describe(const Step& step);

}  // namespace PowerCut

#pragma once
// What the file layer does to the disk, one step at a time, for a recorder that wants to know:
// the power-cut tests rebuild every state a cut could leave from these steps. Nothing records in
// a normal run; then the layer only tests one pointer per step.
#include <cstdint>
#include <filesystem>
#include <string>

namespace Engine {

struct FileOperation {
  enum class Kind {
    Create,        // open(O_CREAT | O_TRUNC): `path` exists and is empty
    Write,         // `bytes` written at `offset` of `path`, not yet on the disk
    Sync,          // fsync of `path`: its content is on the disk
    Rename,        // `path` renamed to `target`, replacing it
    SyncFolder,    // fsync of the folder `path`: its names are on the disk
    Remove,        // unlink of `path`
    CreateFolder,  // mkdir of `path`
  };
  Kind kind;
  std::filesystem::path path;
  std::filesystem::path target;
  std::string bytes;
  std::uint64_t offset = 0;
};

class FileOperationRecorder {
 public:
  virtual ~FileOperationRecorder() = default;
  // Called after each step succeeded, on the thread that took it.
  virtual void Record(const FileOperation& operation) = 0;
};

}  // namespace Engine

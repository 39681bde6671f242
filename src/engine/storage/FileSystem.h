#pragma once
// Plain files on the device's own file system (the data folder, never the package). Writes are
// durable: a write either lands whole or leaves the previous file untouched, even on a kill or a
// power cut.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/FileOperationRecorder.h"

namespace Engine {

class FileSystem {
 public:
  // True for an existing regular file (a folder is not a file).
  static bool FileExists(const std::filesystem::path& path);

  // The whole file, or nullopt. A missing file is silent (callers often probe); any other
  // failure is logged as a warning.
  static std::optional<std::string> ReadAllBytes(const std::filesystem::path& path);

  // The one way the game writes a file that must survive a power cut: writes "<path>.tmp",
  // syncs it, renames it over `path` and syncs the folder. Logs an error and returns false on
  // any failure; `path` then still holds its previous content.
  static bool WriteAllBytes(const std::filesystem::path& path, std::string_view bytes);

  // Creates the folder and its parents, syncing the folder above each new one so that the new
  // names survive a power cut too; true when it exists afterwards. Failures are logged.
  static bool CreateDirectories(const std::filesystem::path& path);

  // rename(2): replaces `to` atomically (moving a damaged file aside, say). Logs on failure.
  static bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  // fsync of a folder, so that renames and new names inside it survive a power loss.
  static bool SyncDirectory(const std::filesystem::path& folder);
  // Removes a file; a missing file is not an error.
  static bool RemoveFile(const std::filesystem::path& path);

  // Every later step of the layer goes to `recorder` too (null stops it); returns the one it
  // replaces. Set it while no other thread writes.
  static FileOperationRecorder* SetRecorder(FileOperationRecorder* recorder);

  // "<path><suffix>", e.g. WithSuffix("a/settings.dat", ".tmp") = "a/settings.dat.tmp".
  static std::filesystem::path WithSuffix(const std::filesystem::path& path,
                                          std::string_view suffix);
  // The folder holding `path` ("." for a bare file name).
  static std::filesystem::path ParentFolder(const std::filesystem::path& path);
};

}  // namespace Engine

#pragma once
// The app's private, writable data folder (settings, log, the catalogue copy): the folder given
// with --data-dir, or SDL's per-user preference path for the game.
#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine {

class DataFolder {
 public:
  static constexpr const char* kOrganisation = "Quarv";
  static constexpr const char* kApplication = "DoubleTake";

  explicit DataFolder(std::filesystem::path path) : path_(std::move(path)) {}

  // The override when it is not empty (created if missing), else SDL's preference path. There is
  // no fallback from a given override: writing elsewhere than asked would hide the mistake.
  // Logs an error and returns nullopt when the folder cannot be had.
  static std::optional<DataFolder> Resolve(const std::filesystem::path& overridePath);

  const std::filesystem::path& Path() const { return path_; }
  // A file inside the folder.
  std::filesystem::path File(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace Engine

#pragma once
// The packaged, read-only resources: a folder tree whose files are addressed by path without
// extension ("stages/1/picture"), the extension being found among the known ones of the kind
// asked for. Every read goes through SDL_RWops, so the same code reads a folder on the desktop
// and the assets of an Android package (there the root is relative to the package's assets).
//
// Resource paths come from data files, so a path that could leave the root (an absolute path or
// a ".." component) is refused with an error instead of being followed.
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct SDL_RWops;

namespace Engine {

enum class ResourceKind { Text, Image, Atlas, Audio };

std::string_view ResourceKindName(ResourceKind kind);

class Resources {
 public:
  explicit Resources(std::filesystem::path root);
  // Resources read from `resourcesRoot`; package files (the catalogue, licences) from `package`.
  Resources(std::filesystem::path resourcesRoot, std::filesystem::path package);
  // The layout of an installed package: `package`/Resources holds the packaged resources.
  static Resources ForPackage(const std::filesystem::path& package) {
    return Resources(package / "Resources", package);
  }

  // "resources" next to the executable (SDL's base path); a relative "resources" when SDL cannot
  // tell where the executable is.
  // The folder of the game binary, where the build puts the package.
  static std::filesystem::path DefaultPackage();

  // The extensions tried for a kind, in order; the first file found wins.
  static std::span<const std::string_view> Extensions(ResourceKind kind);

  // The installed package.
  const std::filesystem::path& PackagePath() const { return package_; }
  const std::filesystem::path& Root() const { return root_; }

  // The full path of the resource, or nullopt when no file of the kind exists (not logged: this
  // is a query). Refused paths log an error.
  std::optional<std::string> Resolve(std::string_view path, ResourceKind kind) const;
  bool Exists(std::string_view path, ResourceKind kind) const;

  // The bytes of the resource; a missing one logs a warning and gives nullopt.
  std::optional<std::string> LoadBytes(std::string_view path, ResourceKind kind) const;
  std::optional<std::string> LoadText(std::string_view path) const {
    return LoadBytes(path, ResourceKind::Text);
  }

  // Blocking read of a file inside the package by its exact relative path, extension included
  // (e.g. "database.db"). Missing files log a warning and give nullopt.
  std::optional<std::string> ReadPackageFile(std::string_view relativePath) const;

  // Paths under "`name`/" read from `folder` instead of the root: stages made on the device live
  // in the data folder, apart from the package an update replaces. Mount before any other thread
  // reads resources.
  void Mount(std::string name, std::filesystem::path folder);

  // True when `path` stays inside the root: relative, no ".." component, no NUL.
  static bool IsSafeRelativePath(std::string_view path);

  struct RWopsCloser {
    void operator()(SDL_RWops* rw) const;
  };
  using OpenFile = std::unique_ptr<SDL_RWops, RWopsCloser>;

  // The resource as an open stream, for loaders that read SDL_RWops themselves (images, audio).
  // A missing one logs a warning and gives null.
  OpenFile OpenResource(std::string_view path, ResourceKind kind) const;

 private:
  // Opens the first file of the kind found for `path` and stores its full path.
  OpenFile Open(std::string_view path, ResourceKind kind, std::string& fullPath) const;
  // The same after checking the path, with the refusal or the absence logged.
  OpenFile OpenLogged(std::string_view path, ResourceKind kind, std::string& fullPath) const;
  std::string FullPath(std::string_view relative) const;
  bool CheckPath(std::string_view path) const;

  std::filesystem::path root_;
  std::filesystem::path package_;
  std::string mountName_;
  std::filesystem::path mountFolder_;
};

}  // namespace Engine

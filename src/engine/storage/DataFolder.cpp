/*
 * Picks the one folder the app writes to: a given override, made absolute, or else the preference
 * path from SDL. A given override that fails ends in nullopt and does not reach the SDL branch.
 */
#include "engine/storage/DataFolder.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/storage/FileSystem.h"

namespace Engine {

std::optional<DataFolder> DataFolder::Resolve(const std::filesystem::path& overridePath) {
  if (!overridePath.empty()) {
    if (!FileSystem::CreateDirectories(overridePath)) {
      Log::Error("The data folder '{}' given with --data-dir cannot be used",
                 overridePath.string());
      return std::nullopt;
    }
    // An absolute path keeps its meaning if the working directory changes later; if it cannot be
    // worked out, the path is used as given.
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(overridePath, error);
    return DataFolder(error ? overridePath : absolute);
  }
  char* pref = SDL_GetPrefPath(kOrganisation, kApplication);
  if (pref == nullptr) {
    Log::Error("No data folder: SDL cannot provide the preference path ({}); pass --data-dir DIR",
               SDL_GetError());
    return std::nullopt;
  }
  std::string path(pref);
  // The string belongs to SDL's allocator, so it is copied first and then released with SDL_free.
  SDL_free(pref);
  while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
  return DataFolder(std::filesystem::path(path));
}

}  // namespace Engine

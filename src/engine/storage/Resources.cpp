/*
 * Turns resource paths without extension into open SDL streams. CheckPath refuses paths that could
 * leave the root, FullPath puts the rest under the mounted folder or the root, and Open tries the
 * kind's extensions in turn. Resolve keeps only the name found, OpenResource hands the stream over
 * and LoadBytes reads it to the end. ReadPackageFile makes the same check but uses its path as
 * given, under the package.
 */
#include "engine/storage/Resources.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_rwops.h>
#include <SDL_stdinc.h>

#include <array>
#include <memory>

#include "engine/log/Log.h"

namespace Engine {

namespace {

constexpr std::array<std::string_view, 5> kTextExtensions = {".txt", ".json", ".bytes", ".csv",
                                                             ".xml"};
constexpr std::array<std::string_view, 3> kImageExtensions = {".png", ".jpg", ".jpeg"};
constexpr std::array<std::string_view, 1> kAtlasExtensions = {".atlas"};
constexpr std::array<std::string_view, 4> kAudioExtensions = {".ogg", ".wav", ".mp3", ".flac"};

using RWopsPtr = Resources::OpenFile;

RWopsPtr OpenForReading(const std::string& fullPath) {
#ifndef __ANDROID__
  // stdio opens a folder without complaint and fails only on read; a folder is not a resource.
  std::error_code error;
  if (std::filesystem::is_directory(fullPath, error)) return nullptr;
#endif
  return RWopsPtr(SDL_RWFromFile(fullPath.c_str(), "rb"));
}

std::optional<std::string> ReadAll(RWopsPtr rw, const std::string& fullPath) {
  std::string bytes;
  // Negative when the stream cannot tell its size; then nothing is reserved and the length check
  // below is skipped.
  const Sint64 size = SDL_RWsize(rw.get());
  if (size > 0) bytes.reserve(static_cast<size_t>(size));
  char buffer[64 * 1024];
  for (;;) {
    const size_t count = SDL_RWread(rw.get(), buffer, 1, sizeof buffer);
    if (count == 0) break;
    bytes.append(buffer, count);
  }
  // SDL_RWread gives 0 both at the end and on an error, so only the size tells them apart: 600
  // bytes of a 1000-byte file are dropped rather than returned as the whole.
  if (size >= 0 && bytes.size() != static_cast<size_t>(size)) {
    Log::Error("Reading '{}' stopped after {} of {} bytes: {}", fullPath, bytes.size(), size,
               SDL_GetError());
    return std::nullopt;
  }
  return bytes;
}

bool IsSeparator(char c) {
  return c == '/' || c == '\\';
}

}  // namespace

std::string_view ResourceKindName(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Text:
      return "text";
    case ResourceKind::Image:
      return "image";
    case ResourceKind::Atlas:
      return "atlas";
    case ResourceKind::Audio:
      return "audio";
  }
  return "text";
}

void Resources::RWopsCloser::operator()(SDL_RWops* rw) const {
  SDL_RWclose(rw);
}

// `root_` is declared first and so copies `root` before `package_` moves it away.
Resources::Resources(std::filesystem::path root) : root_(root), package_(std::move(root)) {}

Resources::Resources(std::filesystem::path resourcesRoot, std::filesystem::path package)
    : root_(std::move(resourcesRoot)), package_(std::move(package)) {}

std::filesystem::path Resources::DefaultPackage() {
  char* base = SDL_GetBasePath();
  if (base == nullptr) return ".";
  std::filesystem::path package(base);
  SDL_free(base);
  return package;
}

// The spans point into the constant arrays above, so they stay valid for the whole run.
std::span<const std::string_view> Resources::Extensions(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Text:
      return kTextExtensions;
    case ResourceKind::Image:
      return kImageExtensions;
    case ResourceKind::Atlas:
      return kAtlasExtensions;
    case ResourceKind::Audio:
      return kAudioExtensions;
  }
  return kTextExtensions;
}

bool Resources::IsSafeRelativePath(std::string_view path) {
  // A NUL would end the path early in C calls, so the file opened would not be the one checked.
  if (path.empty() || path.find('\0') != std::string_view::npos) return false;
  if (IsSeparator(path.front())) return false;
  if (path.size() >= 2 && path[1] == ':') return false;  // a drive letter
  size_t start = 0;
  // Compares whole components: "a/../b" is refused at its second one, while "a..b" passes. After a
  // trailing separator `start` equals the size and the last component is empty, which substr still
  // allows.
  while (start <= path.size()) {
    size_t end = start;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

bool Resources::CheckPath(std::string_view path) const {
  if (IsSafeRelativePath(path)) return true;
  Log::Error("Resource path '{}' is refused: it must stay inside the resources folder", path);
  return false;
}

void Resources::Mount(std::string name, std::filesystem::path folder) {
  mountName_ = std::move(name);
  mountFolder_ = std::move(folder);
}

std::string Resources::FullPath(std::string_view relative) const {
  // The name must be a whole first component: with "own" mounted, "own/1/picture" becomes
  // "1/picture" under the mounted folder, while "owner/1" stays under the root. The size test
  // comes first so that the index after the name exists.
  if (!mountName_.empty() && relative.size() > mountName_.size() &&
      relative.starts_with(mountName_) && relative[mountName_.size()] == '/')
    return (mountFolder_ / relative.substr(mountName_.size() + 1)).string();
  if (root_.empty()) return std::string(relative);
  return (root_ / relative).string();
}

std::optional<std::string> Resources::Resolve(std::string_view path, ResourceKind kind) const {
  std::string full;
  // Open does not check the path itself, so CheckPath comes first. The stream it returns is closed
  // again at once; opening is the test because Android assets are not files a directory query
  // would find.
  if (!CheckPath(path) || !Open(path, kind, full)) return std::nullopt;
  return full;
}

Resources::OpenFile Resources::Open(std::string_view path, ResourceKind kind,
                                    std::string& fullPath) const {
  const std::string stem = FullPath(path);
  for (std::string_view extension : Extensions(kind)) {
    fullPath = stem;
    // Appended, not replaced, so a dot in the name survives: "a.b" is tried as "a.b.txt".
    fullPath += extension;
    if (RWopsPtr rw = OpenForReading(fullPath)) return rw;
  }
  return nullptr;
}

bool Resources::Exists(std::string_view path, ResourceKind kind) const {
  return Resolve(path, kind).has_value();
}

Resources::OpenFile Resources::OpenResource(std::string_view path, ResourceKind kind) const {
  std::string full;
  return OpenLogged(path, kind, full);
}

Resources::OpenFile Resources::OpenLogged(std::string_view path, ResourceKind kind,
                                          std::string& fullPath) const {
  // CheckPath has logged the refusal, so no second message follows.
  if (!CheckPath(path)) return nullptr;
  RWopsPtr rw = Open(path, kind, fullPath);
  if (!rw)
    Log::Warning("Resource '{}' ({}) not found in '{}'", path, ResourceKindName(kind),
                 root_.string());
  return rw;
}

std::optional<std::string> Resources::LoadBytes(std::string_view path, ResourceKind kind) const {
  std::string full;
  RWopsPtr rw = OpenLogged(path, kind, full);
  if (!rw) return std::nullopt;
  return ReadAll(std::move(rw), full);
}

std::optional<std::string> Resources::ReadPackageFile(std::string_view relativePath) const {
  if (!CheckPath(relativePath)) return std::nullopt;
  const std::string full =
      package_.empty() ? std::string(relativePath) : (package_ / relativePath).string();
  RWopsPtr rw = OpenForReading(full);
  if (!rw) {
    Log::Warning("Package file '{}' not found in '{}'", relativePath, package_.string());
    return std::nullopt;
  }
  return ReadAll(std::move(rw), full);
}

}  // namespace Engine

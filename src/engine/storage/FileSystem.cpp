#include "engine/storage/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/storage/FileFaults.h"

namespace Engine {

namespace {

// Every failure the layer reports passes through here, so its error is noted for the caller.
std::string ErrnoText(int error) {
  FileFaults::Note(error);
  return std::strerror(error);
}

// Closes a descriptor on every path out of a function.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }
  // close(2) can report a deferred write error, so a writer must see its result.
  int Close() {
    int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(path, flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

int FsyncRetrying(int fd) {
  int result;
  do {
    result = ::fsync(fd);
  } while (result < 0 && errno == EINTR);
  return result;
}

}  // namespace

bool FileSystem::FileExists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> FileSystem::ReadAllBytes(const std::filesystem::path& path) {
  FileDescriptor fd(OpenRetrying(path.c_str(), O_RDONLY));
  if (fd.Get() < 0) {
    int error = errno;
    if (error != ENOENT)
      Log::Warning("Cannot open '{}' for reading: {}", path.string(), ErrnoText(error));
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd.Get(), &info) == 0 && S_ISDIR(info.st_mode)) {
    Log::Warning("Cannot read '{}': it is a folder", path.string());
    return std::nullopt;
  }
  std::string bytes;
  if (info.st_size > 0) bytes.reserve(static_cast<size_t>(info.st_size));
  char buffer[64 * 1024];
  for (;;) {
    ssize_t count = ::read(fd.Get(), buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) continue;
      Log::Warning("Cannot read '{}': {}", path.string(), ErrnoText(errno));
      return std::nullopt;
    }
    if (count == 0) break;
    bytes.append(buffer, static_cast<size_t>(count));
  }
  return bytes;
}

bool FileSystem::WriteAndSync(const std::filesystem::path& path, std::string_view bytes) {
  FileDescriptor fd(OpenRetrying(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644));
  if (fd.Get() < 0) {
    Log::Error("Cannot create '{}': {}", path.string(), ErrnoText(errno));
    return false;
  }
  size_t written = 0;
  while (written < bytes.size()) {
    const int fault = FileFaults::WriteFault();
    if (fault != 0) errno = fault;
    ssize_t count =
        fault != 0 ? -1 : ::write(fd.Get(), bytes.data() + written, bytes.size() - written);
    if (count < 0) {
      if (errno == EINTR) continue;
      Log::Error("Cannot write '{}': {}", path.string(), ErrnoText(errno));
      return false;
    }
    written += static_cast<size_t>(count);
  }
  if (FsyncRetrying(fd.Get()) != 0) {
    Log::Error("Cannot sync '{}': {}", path.string(), ErrnoText(errno));
    return false;
  }
  if (fd.Close() != 0) {
    Log::Error("Cannot close '{}': {}", path.string(), ErrnoText(errno));
    return false;
  }
  return true;
}

bool FileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    Log::Error("Cannot rename '{}' to '{}': {}", from.string(), to.string(), ErrnoText(errno));
    return false;
  }
  return true;
}

bool FileSystem::SyncDirectory(const std::filesystem::path& folder) {
  FileDescriptor fd(OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY));
  if (fd.Get() < 0) {
    Log::Error("Cannot open the folder '{}': {}", folder.string(), ErrnoText(errno));
    return false;
  }
  if (FsyncRetrying(fd.Get()) != 0) {
    // Some file systems cannot sync a folder at all; the rename itself has still happened.
    if (errno == EINVAL || errno == ENOTSUP) return true;
    Log::Error("Cannot sync the folder '{}': {}", folder.string(), ErrnoText(errno));
    return false;
  }
  return true;
}

bool FileSystem::RemoveFile(const std::filesystem::path& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    Log::Error("Cannot remove '{}': {}", path.string(), ErrnoText(errno));
    return false;
  }
  return true;
}

bool FileSystem::ReplaceWithLinkOrCopy(const std::filesystem::path& source,
                                       const std::filesystem::path& target) {
  const std::filesystem::path staging = WithSuffix(target, ".tmp");
  if (!RemoveFile(staging)) return false;
  if (::link(source.c_str(), staging.c_str()) != 0) {
    std::optional<std::string> bytes = ReadAllBytes(source);
    if (!bytes) {
      Log::Error("Cannot copy '{}' to '{}': the source cannot be read", source.string(),
                 target.string());
      return false;
    }
    if (!WriteAndSync(staging, *bytes)) return false;
  }
  if (!Rename(staging, target)) {
    RemoveFile(staging);
    return false;
  }
  // rename(2) does nothing when both names already are links to the same file; drop the extra.
  RemoveFile(staging);
  return true;
}

bool FileSystem::WriteAllBytes(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path temporary = WithSuffix(path, ".tmp");
  if (!WriteAndSync(temporary, bytes) || !Rename(temporary, path)) {
    RemoveFile(temporary);
    Log::Error("Writing '{}' failed; its previous content is kept", path.string());
    return false;
  }
  return SyncDirectory(ParentFolder(path));
}

bool FileSystem::CreateDirectories(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) return true;
  Log::Error("Cannot create the folder '{}': {}", path.string(),
             error ? error.message() : std::string("a file of that name is in the way"));
  return false;
}

std::filesystem::path FileSystem::WithSuffix(const std::filesystem::path& path,
                                             std::string_view suffix) {
  std::filesystem::path result = path;
  result += suffix;
  return result;
}

std::filesystem::path FileSystem::ParentFolder(const std::filesystem::path& path) {
  std::filesystem::path parent = path.parent_path();
  return parent.empty() ? std::filesystem::path(".") : parent;
}

}  // namespace Engine

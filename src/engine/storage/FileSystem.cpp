/*
 * Reads and durably writes files with plain POSIX calls. A save runs through WriteAllBytes, which
 * writes a temporary file, syncs it, renames it over the target and syncs the folder, in that
 * order. System errors that get logged pass through ErrnoText, which also notes them in FileFaults
 * for the caller; steps that change or sync the disk go to Record once they have succeeded. The
 * only state kept here is the recorder pointer, shared by all threads.
 */
#include "engine/storage/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/log/Log.h"
#include "engine/storage/FileFaults.h"

namespace Engine {

namespace {

// Borrowed, not owned: whoever sets a recorder keeps it alive until it is replaced and no step
// still runs with it.
std::atomic<FileOperationRecorder*> recorder{nullptr};

// The bytes are copied only while something records.
void Record(FileOperation::Kind kind, const std::filesystem::path& path,
            const std::filesystem::path& target = {}, std::string_view bytes = {},
            std::uint64_t offset = 0) {
  // The acquire pairs with the exchange in SetRecorder, so a thread that sees the pointer also
  // sees the finished object behind it.
  FileOperationRecorder* current = recorder.load(std::memory_order_acquire);
  if (current == nullptr) return;
  current->Record(FileOperation{kind, path, target, std::string(bytes), offset});
}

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
    // The destructor then leaves the number alone; closing it twice could hit a file another
    // thread has opened since.
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

// A signal can interrupt open with EINTR, which is no real failure, so it tries again. O_CLOEXEC
// keeps the descriptor out of programs the process starts. `mode` matters only with O_CREAT.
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

// Creates or truncates `path`, writes every byte and fsyncs it.
bool WriteAndSync(const std::filesystem::path& path, std::string_view bytes) {
  FileDescriptor fd(OpenRetrying(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644));
  if (fd.Get() < 0) {
    Log::Error("Cannot create '{}': {}", path.string(), ErrnoText(errno));
    return false;
  }
  Record(FileOperation::Kind::Create, path);
  size_t written = 0;
  // write may take fewer bytes than asked: if 4 of 10 go through, that piece is recorded at offset
  // 0 and the next round sends the other 6 from offset 4. Empty `bytes` skip the loop, leaving an
  // empty file that is still synced.
  while (written < bytes.size()) {
    // A test's injected fault (a full disk) fails the write as the device would.
    const int fault = FileFaults::WriteFault();
    if (fault != 0) errno = fault;
    ssize_t count =
        fault != 0 ? -1 : ::write(fd.Get(), bytes.data() + written, bytes.size() - written);
    if (count < 0) {
      if (errno == EINTR) continue;
      Log::Error("Cannot write '{}': {}", path.string(), ErrnoText(errno));
      return false;
    }
    Record(FileOperation::Kind::Write, path, {}, bytes.substr(written, static_cast<size_t>(count)),
           written);
    written += static_cast<size_t>(count);
  }
  if (FsyncRetrying(fd.Get()) != 0) {
    Log::Error("Cannot sync '{}': {}", path.string(), ErrnoText(errno));
    return false;
  }
  Record(FileOperation::Kind::Sync, path);
  if (fd.Close() != 0) {
    Log::Error("Cannot close '{}': {}", path.string(), ErrnoText(errno));
    return false;
  }
  return true;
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
  // Opening a folder read-only succeeds, so a folder is only recognised here.
  if (::fstat(fd.Get(), &info) == 0 && S_ISDIR(info.st_mode)) {
    Log::Warning("Cannot read '{}': it is a folder", path.string());
    return std::nullopt;
  }
  std::string bytes;
  // The size only saves reallocations; reading goes on until read returns 0, so a file that grew
  // meanwhile is not cut at the old size.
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

bool FileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    Log::Error("Cannot rename '{}' to '{}': {}", from.string(), to.string(), ErrnoText(errno));
    return false;
  }
  Record(FileOperation::Kind::Rename, from, to);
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
    if (errno != EINVAL && errno != ENOTSUP) {
      Log::Error("Cannot sync the folder '{}': {}", folder.string(), ErrnoText(errno));
      return false;
    }
  }
  Record(FileOperation::Kind::SyncFolder, folder);
  return true;
}

bool FileSystem::RemoveFile(const std::filesystem::path& path) {
  if (::unlink(path.c_str()) != 0) {
    if (errno == ENOENT) return true;
    Log::Error("Cannot remove '{}': {}", path.string(), ErrnoText(errno));
    return false;
  }
  Record(FileOperation::Kind::Remove, path);
  return true;
}

FileOperationRecorder* FileSystem::SetRecorder(FileOperationRecorder* next) {
  return recorder.exchange(next, std::memory_order_acq_rel);
}

bool FileSystem::WriteAllBytes(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path temporary = WithSuffix(path, ".tmp");
  // The temporary sits beside the target because rename works only within one file system. Syncing
  // it before the rename keeps the target's name from pointing at bytes not yet on the disk. Its
  // name is fixed per target, so two writes of one path must not overlap.
  if (!WriteAndSync(temporary, bytes) || !Rename(temporary, path)) {
    RemoveFile(temporary);
    Log::Error("Writing '{}' failed; its previous content is kept", path.string());
    return false;
  }
  return SyncDirectory(ParentFolder(path));
}

bool FileSystem::CreateDirectories(const std::filesystem::path& path) {
  std::filesystem::path folder = path.lexically_normal();
  // A trailing slash leaves an empty last component: "a/b/" becomes "a/b", or the walk below would
  // list the same folder twice.
  if (!folder.empty() && folder.filename().empty()) folder = folder.parent_path();
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) return true;
  // The folders to make, outermost first.
  std::vector<std::filesystem::path> missing;
  // For "a/b/c" with only "a" there, this collects "a/b/c" and "a/b" and stops at "a"; reversed,
  // "a/b" is made first. A relative path ends at the empty parent, an absolute one at the root,
  // which is its own parent.
  for (std::filesystem::path p = folder; !p.empty(); p = p.parent_path()) {
    std::error_code ignored;
    if (std::filesystem::exists(std::filesystem::symlink_status(p, ignored))) break;
    missing.push_back(p);
    if (p == p.parent_path()) break;
  }
  std::reverse(missing.begin(), missing.end());
  for (const std::filesystem::path& p : missing) {
    if (::mkdir(p.c_str(), 0755) != 0) {
      // Someone else made it since the walk; if it is not a folder, the next mkdir or the check
      // after the loop fails.
      if (errno == EEXIST) continue;
      Log::Error("Cannot create the folder '{}': {}", p.string(), ErrnoText(errno));
      return false;
    }
    Record(FileOperation::Kind::CreateFolder, p);
    // A new folder's name lives in the folder above it.
    if (!SyncDirectory(ParentFolder(p))) return false;
  }
  if (std::filesystem::is_directory(folder, error)) return true;
  Log::Error("Cannot create the folder '{}': a file of that name is in the way", path.string());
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
  // A bare file name has an empty parent, and opening "" would fail in SyncDirectory.
  return parent.empty() ? std::filesystem::path(".") : parent;
}

}  // namespace Engine

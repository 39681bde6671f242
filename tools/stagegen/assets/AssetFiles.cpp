/*
 * Creates folders and writes whole files, passing each failure through Fail so that callers can
 * just return false.
 */
#include "AssetFiles.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include <fmt/core.h>

namespace StageGen::Assets {

bool Fail(std::string_view message) {
  fmt::print(stderr, "stagegen: {}\n", message);
  return false;
}

bool EnsureDirectory(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return Fail(fmt::format("cannot create folder {}: {}", dir.string(), ec.message()));
  return true;
}

bool WriteFileBytes(const std::filesystem::path& file, const void* data, std::size_t size) {
  // A bare file name has no parent folder to create.
  if (file.has_parent_path() && !EnsureDirectory(file.parent_path())) return false;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (out) out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  // Closing flushes the buffer, so a late write error, such as a full disk, shows in the stream
  // state tested next.
  if (out) out.close();
  if (!out) return Fail(fmt::format("cannot write {}", file.string()));
  return true;
}

}  // namespace StageGen::Assets

#pragma once
// Small file helpers shared by the generators; every failure is logged to stderr.
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace StageGen::Assets {

// Creates `dir` and its parents.
bool EnsureDirectory(const std::filesystem::path& dir);

// Writes the whole file (parents created), replacing an older one.
bool WriteFileBytes(const std::filesystem::path& file, const void* data, std::size_t size);
inline bool WriteFileBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& b) {
  return WriteFileBytes(file, b.data(), b.size());
}
inline bool WriteFileText(const std::filesystem::path& file, std::string_view text) {
  return WriteFileBytes(file, text.data(), text.size());
}

// Logs "stagegen: <message>" to stderr and returns false, for `return Fail(...)`.
bool Fail(std::string_view message);

}  // namespace StageGen::Assets

#pragma once
// Appends one JSON document per line to a file, from any thread. A file that cannot be opened is
// reported once and then skipped, so a full disk never stops the game.
#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <mutex>

namespace Platform::Firebase {

class JsonLinesFile {
 public:
  // An empty path keeps nothing on disk.
  explicit JsonLinesFile(std::filesystem::path file) : file_(std::move(file)) {}

  void Append(const nlohmann::ordered_json& line);
  const std::filesystem::path& Path() const { return file_; }

 private:
  std::filesystem::path file_;
  std::mutex mutex_;
  bool reportedFailure_ = false;
};

// The current UTC time as "YYYY-MM-DDTHH:MM:SS.mmmZ", for the lines' time stamps.
std::string UtcTimestamp();

}  // namespace Platform::Firebase

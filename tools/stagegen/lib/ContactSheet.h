#pragma once
// A review sheet: every stage's second copy, as decoded from the package, with its tap areas
// outlined and its stage key written under it.
#include <filesystem>
#include <string>

namespace StageGen {

bool WriteContactSheet(const std::filesystem::path& resourcesDir,
                       const std::filesystem::path& databaseFile,
                       const std::filesystem::path& output, std::string& error, int columns = 8,
                       double scale = 0.3, bool labels = true);

}  // namespace StageGen

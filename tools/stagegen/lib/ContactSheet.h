#pragma once
// A review sheet: every stage's second copy, as decoded from the package, with its tap areas
// outlined and its stage key written under it; `theme` keeps only that theme's stages.
#include <filesystem>
#include <string>

namespace StageGen {

bool WriteContactSheet(const std::filesystem::path& resourcesDir,
                       const std::filesystem::path& databaseFile,
                       const std::filesystem::path& output, std::string& error, int columns = 8,
                       double scale = 0.3, bool labels = true, const std::string& theme = "");
// One sheet per theme, `{theme}.png` in `folder` (made if missing), each stage's copy larger
// than on the whole sheet, so a designer sees a theme's variety at a glance.
bool WriteThemeContactSheets(const std::filesystem::path& resourcesDir,
                             const std::filesystem::path& databaseFile,
                             const std::filesystem::path& folder, std::string& error);

}  // namespace StageGen

#pragma once
// The designer's own stages as the content folder's stages.json lists them (place and picture
// name), so the stage maker can tell them from the game's packaged stages.
#include <filesystem>
#include <string>
#include <vector>

#include "content/StageMakerRules.h"

namespace QuarvFindDifference::Common {

// The stages listed in `folder`/stages.json; none when there is no file. A file that cannot be
// read gives what could be read and the reason in `error`.
std::vector<StagePlace> ReadDesignerStageList(const std::filesystem::path& folder,
                                              std::string& error);

}  // namespace QuarvFindDifference::Common

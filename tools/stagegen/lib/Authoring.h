#pragma once
// Designer stages: the content folder the stage maker saves into (see the game's README,
// "Designer stages"). The package build reads it beside the generator's own stages: a designer
// stage takes its place in its story (replacing a generated stage at the same place), its pages
// go into the story atlas and its thumbnail into the thumbnail atlas, and it is checked like the
// generator's stages, with a message that names the designer's folder.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "StageBuilder.h"

namespace StageGen {

struct DesignerStage {
  StagePlan plan;  // place, picture name, time and stars; theme "designer"
  std::filesystem::path folder;
};

// Reads stages.json of the folder; false with a message on a damaged or unsafe entry. A missing
// folder or file holds no stages.
bool ReadDesignerStages(const std::filesystem::path& folder, std::vector<DesignerStage>& out,
                        std::string& error);
// Writes the stage's pages and picture data into the package and fills `out` as BuildStage would.
bool InstallDesignerStage(const DesignerStage& stage, const std::filesystem::path& resourcesDir,
                          StageResult& out, std::string& error);
// The plan without the generated stages whose places designer stages take.
std::vector<StagePlan> WithoutDesignerPlaces(const std::vector<StagePlan>& plan,
                                             const std::vector<DesignerStage>& designer);
// The checks of one designer stage in a written package (the generator's own, for a picture of
// any size with any number of differences); problems name the stage and the folder.
std::vector<std::string> CheckDesignerStage(const std::filesystem::path& resourcesDir,
                                            const DesignerStage& stage);

// Fewest visibly changed pixels (ΔE of at least kVisibleDeltaE) a designer's difference needs:
// the stage maker's smallest region.
constexpr int kDesignerMinVisiblePixels = 30;

}  // namespace StageGen

namespace StageGen {
// Installs every designer stage and puts it into the plan and results at its place in its story
// (stories keep their stage order), so the atlases, thumbnails and catalogue take it in.
bool AddDesignerStages(const std::vector<DesignerStage>& designer,
                       const std::filesystem::path& resourcesDir, std::vector<StagePlan>& plan,
                       std::vector<StageResult>& results, std::string& error);
}  // namespace StageGen

#pragma once
// Making one stage: its scene, its differences, the two palette pictures (the second stored as
// patches over the first), and its picture-data text.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Atlas.h"
#include "Differences.h"
#include "Fairness.h"
#include "Image.h"
#include "StagePlan.h"

namespace StageGen {

constexpr int kThumbWidth = 240;
constexpr int kThumbHeight = 160;

struct StageResult {
  StagePlan plan;
  std::vector<Difference> diffs;
  std::vector<std::string> spriteNames;        // one per difference, in list order
  std::string pageBase, pagePatches;           // file names inside StageImages/
  std::map<std::string, AtlasSprite> sprites;  // page 0 = pageBase, 1 = pagePatches
  nlohmann::json pictureData;
  Image thumbnail;
  std::vector<DifferenceFigures> figures;  // one per difference, on the decoded copies
  double ease = 0;
  int objects = 0;
  uintmax_t bytes = 0;
  uint64_t layout = 0;  // which of the stage's layouts it shows
  Image signature;      // the decoded first copy reduced, as the variety check reads it
};

// Which of its theme's layouts a stage draws, from its picture name ("kitchen_007": the seventh
// stage of the kitchen, so the layout after the sixth); -1 (the seed picks) for other names.
int LayoutFor(const std::string& pictureName);

// Picture-space pixels to the main picture's local space (units, origin at the centre, y up).
double ToWorldX(double px);
double ToWorldY(double py);
nlohmann::json PictureDataJson(const StageResult& r);

// Builds the stage in memory and writes its two pages and its picture data under resourcesDir.
// Its layout is the first usable one from `firstLayout` on.
bool BuildStage(const StagePlan& plan, const std::filesystem::path& resourcesDir, StageResult& out,
                std::string& error, uint64_t firstLayout = 0);

}  // namespace StageGen

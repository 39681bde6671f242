#pragma once
// Checks over a written package, reading it back as the game would: catalogue schema and
// integrity, rows against files, picture-data keys, atlas entries, and for every stage the two
// decoded copies against its tap areas.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Atlas.h"
#include "Fairness.h"
#include "Variety.h"

namespace StageGen {

// What the check measured of one stage's differences, read back from the package.
struct StageFigures {
  StageEaseRow row;
  std::vector<std::string> sprites;
  std::vector<DifferenceFigures> diffs;
  std::string theme;
  Image signature;  // the first copy reduced to a few hundred pixels, for comparing compositions
  PictureSignature picture;  // edges, grey levels and hash of the first copy
};

// The closest pair of stages within each theme: the mean CIELAB ΔE between their reduced first
// copies. Small values mean two stages look like one picture with other details.
struct ThemeVariety {
  std::string theme, closestA, closestB;
  double closest = 0;
};
std::vector<ThemeVariety> VarietyByTheme(const std::vector<StageFigures>& stages);
constexpr double kMinThemeVariety = 9.0;
// The mean CIELAB ΔE between two reduced first copies of the same size.
double SignatureDistance(const Image& a, const Image& b);
// A first copy reduced for SignatureDistance.
Image Signature(const Image& firstCopy);

// The variety figures over the checked stages (designer stages are the designer's own).
VarietyFigures PackageVariety(const std::vector<StageFigures>& stages);

struct CheckReport {
  std::vector<std::string> problems;
  std::vector<StageFigures> stages;  // story, then order
  VarietyFigures variety;
  std::vector<std::string> varietyNotes;  // targets missed by themes not yet held to them
  int stagesChecked = 0;
  bool Ok() const { return problems.empty(); }
};

// Stages whose picture is named in `checkedElsewhere` (designer stages) skip the per-stage
// checks here; the catalogue and file checks still cover them.
CheckReport CheckPackage(const std::filesystem::path& resourcesDir,
                         const std::filesystem::path& databaseFile, int jobs = 0,
                         const std::set<std::string>& checkedElsewhere = {});

// The checks CheckPackage runs on each stage, for one stage made on its own (on the device): its
// pages and picture data under `resourcesDir` laid out as in the package, its sprites in
// `atlas`, its difficulty that of a story `storyLength` stages long. The problems found; empty
// when the stage may be offered.
std::vector<std::string> CheckSingleStage(const std::filesystem::path& resourcesDir,
                                          const AtlasIndex& atlas, int storyId, int order,
                                          const std::string& pictureName, int storyLength);

}  // namespace StageGen

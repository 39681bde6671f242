#pragma once
// Writing the whole stage package: every stage in parallel, the two story atlases, the stage and
// story thumbnail atlases, and the catalogue.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "StageBuilder.h"

namespace StageGen {

constexpr uint64_t kDefaultSeed = 20261222;

struct PackageOptions {
  std::filesystem::path resourcesDir;  // .../Resources
  std::filesystem::path databaseFile;  // .../assets/database.db
  uint64_t seed = kDefaultSeed;
  int mainStages = 60;
  int dailyStages = 60;
  int jobs = 0;                        // 0: one per hardware thread
  std::filesystem::path authoringDir;  // designer stages (Authoring.h); empty: none
};

struct StageSummary {
  StagePlan plan;
  std::vector<Difference> diffs;
  int objects = 0;
  uintmax_t bytes = 0;
};

struct PackageReport {
  std::vector<StageSummary> stages;
  uintmax_t stageBytes = 0;      // pictures, patches and picture data
  uintmax_t thumbnailBytes = 0;  // both thumbnail atlases
  uintmax_t indexBytes = 0;      // atlas indexes and the catalogue
};

// Lays out again, in plan order, each stage too like an earlier one of its theme (by the variety
// check's measure); false when a stage finds no layout unlike the others.
bool KeepThemesVaried(const std::vector<StagePlan>& plan, const std::filesystem::path& resourcesDir,
                      std::vector<StageResult>& results, std::string& error);
bool GeneratePackage(const PackageOptions& options, PackageReport& report, std::string& error);
uintmax_t FolderBytes(const std::filesystem::path& dir);

}  // namespace StageGen

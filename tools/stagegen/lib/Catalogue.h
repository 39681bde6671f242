#pragma once
// The stage catalogue database: one row per story in "StoryData", one per stage in "StageData".
#include <filesystem>
#include <string>
#include <vector>

#include "StagePlan.h"

namespace StageGen {

struct StoryRow {
  int id;
  std::string name;
  std::string description;
};

struct StageRow {
  int id = 0;
  std::string pictureName;
  int storyId = 0;
  int order = 0;
  double timePlaySec = 0;
  int starRequire = 0;
};

std::vector<StoryRow> DefaultStories();
// Writes a fresh database (replacing any file there) with stage ids 1, 2, ... in plan order.
bool WriteCatalogue(const std::filesystem::path& file, const std::vector<StoryRow>& stories,
                    const std::vector<StagePlan>& stages, std::string& error);
// Reads it back; also checks the schema and SQLite's integrity check.
bool ReadCatalogue(const std::filesystem::path& file, std::vector<StoryRow>& stories,
                   std::vector<StageRow>& stages, std::string& error);

}  // namespace StageGen

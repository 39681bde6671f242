// A designer's stages.json: read as the package build reads it, written as the stage maker
// writes it, read again.
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "DesignerStagesFile.h"
#include "RoundTrip.h"

namespace {

using StageGen::StagePlan;

// Theme and difficulty are compared although Write leaves them out, so the second read has to
// arrive at the same values from the five members that are written. Rows are described in list
// order, so a reordering counts as a difference.
std::string Describe(const std::vector<StagePlan>& plans) {
  std::string text;
  for (const StagePlan& p : plans)
    text += fmt::format("{}_{} '{}' {} time {} stars {} difficulty {}; ", p.storyId, p.order,
                        p.pictureName, p.theme, FuzzRoundTrip::Bits(p.timePlaySec), p.starRequire,
                        FuzzRoundTrip::Bits(p.difficulty));
  return text;
}

// The member names have to be those ParseDesignerStages reads. An empty plan list still writes
// "stages" as an empty array, because rows starts as one.
std::string Write(const std::vector<StagePlan>& plans) {
  nlohmann::json rows = nlohmann::json::array();
  for (const StagePlan& p : plans)
    rows.push_back({{"story_id", p.storyId},
                    {"order_in_story", p.order},
                    {"picture_name", p.pictureName},
                    {"time_play_sec", p.timePlaySec},
                    {"star_require_to_unlock", p.starRequire}});
  return nlohmann::json{{"stages", rows}}.dump(2) + "\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  std::vector<StagePlan> first, second;
  // A refused list ends the run quietly; what follows holds for accepted lists only.
  if (!StageGen::ParseDesignerStages(FuzzRoundTrip::Text(data, size), "stages.json", first, error))
    return 0;
  const std::string written = Write(first);
  const bool read = StageGen::ParseDesignerStages(written, "stages.json", second, error);
  FuzzRoundTrip::RequireRead(read, error, written);
  FuzzRoundTrip::RequireSame(Describe(first), Describe(second), written);
  return 0;
}

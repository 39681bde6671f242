// The stage maker's save into a designer's stages.json: the list it writes takes the same save
// again unchanged, holds the saved row once, and reads as the package build reads it.
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "DesignerStagesFile.h"
#include "RoundTrip.h"
#include "content/DesignerStagesList.h"

namespace {

using QuarvFindDifference::Common::DesignerStageRow;
using QuarvFindDifference::Common::WithDesignerStage;

const DesignerStageRow kRow{1, 61, "beach_day", 95.5f, 90};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = FuzzRoundTrip::Text(data, size);
  std::string error;
  const auto written = WithDesignerStage(text, kRow, error);
  if (!written) return 0;
  const auto again = WithDesignerStage(*written, kRow, error);
  FuzzRoundTrip::RequireRead(again.has_value(), error, *written);
  FuzzRoundTrip::RequireSame(*written, *again, *written);

  int rows = 0;
  const nlohmann::json list = nlohmann::json::parse(*written);
  for (const auto& row : list.at("stages"))
    if (row.is_object() && row.value("picture_name", nlohmann::json()) == kRow.picture_name) ++rows;
  if (rows != 1)
    FuzzRoundTrip::Fail(fmt::format("the saved picture is listed {} times", rows), *written);

  // A list the build took before the save, it takes after it, with the saved row.
  std::vector<StageGen::StagePlan> before, after;
  if (!StageGen::ParseDesignerStages(text, "stages.json", before, error)) return 0;
  FuzzRoundTrip::RequireRead(StageGen::ParseDesignerStages(*written, "stages.json", after, error),
                             error, *written);
  const bool saved = std::any_of(after.begin(), after.end(), [](const StageGen::StagePlan& p) {
    return p.storyId == kRow.story_id && p.order == kRow.order_in_story &&
           p.pictureName == kRow.picture_name && p.timePlaySec == kRow.time_play_sec &&
           p.starRequire == kRow.star_require_to_unlock;
  });
  if (!saved) FuzzRoundTrip::Fail("the build does not read the saved row", *written);
  return 0;
}

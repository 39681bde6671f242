#pragma once
// The text of a designer's stages.json: {"stages": [catalogue rows]}, each row with its place
// (story_id, order_in_story), picture_name and optionally time_play_sec and
// star_require_to_unlock, as the stage maker writes them.
#include <string>
#include <string_view>
#include <vector>

#include "StagePlan.h"

namespace StageGen {

// The rows as plans of theme "designer"; false with a message starting with `file` on a damaged
// or unsafe row.
bool ParseDesignerStages(std::string_view text, const std::string& file,
                         std::vector<StagePlan>& out, std::string& error);

}  // namespace StageGen

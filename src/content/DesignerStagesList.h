#pragma once
// The stage list of a designer's content folder (stages.json: {"stages": [catalogue rows]}) as
// a save of the stage maker updates it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace QuarvFindDifference::Common {

struct DesignerStageRow {
  std::int32_t story_id = 0;
  std::int32_t order_in_story = 0;
  std::string picture_name;
  float time_play_sec = 0;
  std::int32_t star_require_to_unlock = 0;
};

// The list's new text with `row` at its place (replacing the row there and any earlier row of
// its picture elsewhere), rows in place order. Other rows, whatever their fields hold, are kept as
// they are. An empty text is an empty list; none, with `error` ("is damaged (...)", "is not a
// JSON object"), when the text is not a JSON object.
std::optional<std::string> WithDesignerStage(std::string_view text, const DesignerStageRow& row,
                                             std::string& error);

}  // namespace QuarvFindDifference::Common

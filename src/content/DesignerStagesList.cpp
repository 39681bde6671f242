/*
 * Rebuilds the text of a designer's stage list with one row put in, working on strings only;
 * reading and writing the file is left to the caller. The two row helpers tolerate any JSON, so
 * hand-edited rows can be compared and sorted without throwing.
 */
#include "content/DesignerStagesList.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace QuarvFindDifference::Common {

namespace {

using nlohmann::json;

// A hand-edited row may hold anything: a field that is not a whole number in range reads as 0.
std::int32_t IntField(const json& row, const char* key) {
  if (!row.is_object()) return 0;
  const auto it = row.find(key);
  if (it == row.end() || !it->is_number_integer()) return 0;
  // The library keeps non-negative parsed numbers as unsigned 64-bit. Checking the range before
  // narrowing makes 4294967297 read as 0 instead of wrapping to 1.
  if (it->is_number_unsigned())
    return it->get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
               ? static_cast<std::int32_t>(it->get<std::uint64_t>())
               : 0;
  const std::int64_t v = it->get<std::int64_t>();
  return v >= std::numeric_limits<std::int32_t>::min() &&
                 v <= std::numeric_limits<std::int32_t>::max()
             ? static_cast<std::int32_t>(v)
             : 0;
}

std::pair<std::int32_t, std::int32_t> Place(const json& row) {
  return {IntField(row, "story_id"), IntField(row, "order_in_story")};
}

bool NamesPicture(const json& row, const std::string& name) {
  if (!row.is_object()) return false;
  const auto it = row.find("picture_name");
  return it != row.end() && it->is_string() && it->get_ref<const std::string&>() == name;
}

}  // namespace

std::optional<std::string> WithDesignerStage(std::string_view text, const DesignerStageRow& row,
                                             std::string& error) {
  json stages = json::object();
  if (!text.empty()) {
    try {
      stages = json::parse(text);
    } catch (const json::exception& e) {
      error = fmt::format("is damaged ({})", e.what());
      return std::nullopt;
    }
    if (!stages.is_object()) {
      error = "is not a JSON object";
      return std::nullopt;
    }
  }
  // A missing key is created here as null and then becomes an empty array. Other top-level keys
  // stay in the object and are written back.
  json& list = stages["stages"];
  if (!list.is_array()) list = json::array();
  const std::pair place{row.story_id, row.order_in_story};
  // The row takes its place, and an earlier save of its picture elsewhere gives way: one place
  // per picture, one picture per place.
  json kept = json::array();
  // The object test matters because a row that is not an object reads as place (0, 0) and would
  // otherwise be dropped by a save to that place.
  for (const json& e : list)
    if (!(e.is_object() && Place(e) == place) && !NamesPicture(e, row.picture_name))
      kept.push_back(e);
  kept.push_back({{"story_id", row.story_id},
                  {"order_in_story", row.order_in_story},
                  {"picture_name", row.picture_name},
                  {"time_play_sec", row.time_play_sec},
                  {"star_require_to_unlock", row.star_require_to_unlock}});
  // Stable, so rows sharing a place, such as several unreadable ones at (0, 0), keep their order.
  std::stable_sort(kept.begin(), kept.end(),
                   [](const json& l, const json& r) { return Place(l) < Place(r); });
  list = std::move(kept);
  // By default dump throws on text that is not valid UTF-8; the replace handler substitutes such
  // bytes instead.
  return stages.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace QuarvFindDifference::Common

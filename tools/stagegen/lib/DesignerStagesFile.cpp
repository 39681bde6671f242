/*
 * Turns the JSON text of a designer's stage list into stage plans, checking each field, the
 * picture name and uniqueness as it goes. The small readers throw on a field of the wrong kind,
 * and the parser turns those exceptions into an error text that starts with the file name. The
 * first bad entry ends the parse. Rows accepted before it remain in the output, so callers should
 * use the list only when the result is true.
 */
#include "DesignerStagesFile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

namespace StageGen {

using nlohmann::json;

namespace {

// Pictures' names become parts of file names in the package, so path separators, dots and spaces
// are refused, as are empty names and those over 64 characters.
bool IsDesignerName(const std::string& s) {
  return !s.empty() && s.size() <= 64 && std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// A field of the wrong kind; its message names it.
struct BadField : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A whole number in an int's range (a number past it has no int to become); `fallback` when
// the field is absent and optional.
int WholeNumber(const json& row, const char* key, std::optional<int> fallback = std::nullopt) {
  // The fallback covers only an absent key; a null or quoted number still fails. Likewise 3.0 is
  // refused, because it parses as a floating-point value.
  if (fallback && !row.contains(key)) return *fallback;
  const json& value = row.at(key);
  if (!value.is_number_integer() || value < std::numeric_limits<int>::min() ||
      value > std::numeric_limits<int>::max())
    throw BadField(std::string(key) + " is not a whole number");
  return value.get<int>();
}

float Seconds(const json& row, const char* key, float fallback) {
  if (!row.contains(key)) return fallback;
  const json& value = row.at(key);
  // The limit is tested as a double before narrowing: 1e39 is a valid double but exceeds the
  // largest float, about 3.4e38.
  if (!value.is_number() || !(std::abs(value.get<double>()) <= std::numeric_limits<float>::max()))
    throw BadField(std::string(key) + " is not a number of seconds");
  return value.get<float>();
}

}  // namespace

bool ParseDesignerStages(std::string_view text, const std::string& file,
                         std::vector<StagePlan>& out, std::string& error) {
  out.clear();
  json doc;
  try {
    doc = json::parse(text);
  } catch (const std::exception& e) {
    error = file + " is not JSON: " + e.what();
    return false;
  }
  // The order matters: indexing a non-object throws, and indexing a missing key would insert a
  // null.
  if (!doc.is_object() || !doc.contains("stages") || !doc["stages"].is_array()) {
    error = file + ": expected {\"stages\": [...]}";
    return false;
  }
  std::set<std::pair<int, int>> places;
  std::set<std::string> names;
  for (const json& e : doc["stages"]) {
    StagePlan s;
    try {
      s.storyId = WholeNumber(e, "story_id");
      s.order = WholeNumber(e, "order_in_story");
      s.pictureName = e.at("picture_name").get<std::string>();
      s.timePlaySec = Seconds(e, "time_play_sec", 120.f);
      s.starRequire = WholeNumber(e, "star_require_to_unlock", 0);
    } catch (const BadField& bad) {
      error = file + ": in a stage entry, " + bad.what();
      return false;
    } catch (const std::exception& ex) {
      error = file + ": a stage entry is incomplete (" + ex.what() + ")";
      return false;
    }
    if (!IsDesignerName(s.pictureName)) {
      error = file + ": picture name '" + s.pictureName +
              "' may hold only lower-case letters, digits and '_'";
      return false;
    }
    // Place and name must each be unique on their own, so two rows at 1_7 clash even when their
    // pictures differ.
    if (!places.insert({s.storyId, s.order}).second || !names.insert(s.pictureName).second) {
      error = file + ": stage " + std::to_string(s.storyId) + "_" + std::to_string(s.order) + " (" +
              s.pictureName + ") is listed twice";
      return false;
    }
    s.theme = "designer";
    s.difficulty = 1;
    out.push_back(std::move(s));
  }
  return true;
}

}  // namespace StageGen

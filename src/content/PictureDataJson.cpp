/*
 * Translates picture data to and from JSON, refusing values outside set ranges on the way in.
 * Reading parses the text without exceptions, then fills a fresh record field by field; a
 * JsonShapeError from a helper unwinds to PictureDataFromJson, which turns it into the error text
 * and drops the half-filled record. Missing keys keep the record's defaults. Writing does no range
 * checks, so a record changed in memory can produce a text the reader refuses.
 */
#include "content/PictureDataJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "content/JsonFields.h"

namespace {

using Json = nlohmann::json;

// Generous bounds: far beyond any picture a stage uses, yet no value a round cannot handle
// (an infinite position is never found; a huge tap area makes the whole picture one hit).
constexpr double kMaxPosition = 1000;  // world units; pictures are tens of units wide
constexpr double kMaxScale = 100;
constexpr double kMaxZoom = 100;

// Both limits are inclusive unless minExcluded is set; words completes the error message and has
// to be kept in step with the numbers.
struct Range {
  double min;
  double max;
  bool minExcluded;
  const char* words;
};
constexpr Range kPositionRange{-kMaxPosition, kMaxPosition, false, "from -1000 to 1000"};
// Zero is excluded because a difference scaled by it would have no extent.
constexpr Range kScaleRange{0, kMaxScale, true, "above 0 up to 100"};
// There is no practical lower limit: -1 is the record's own default, and GetMaxZoom treats zero
// and below as unset.
constexpr Range kZoomRange{std::numeric_limits<double>::lowest(), kMaxZoom, false, "up to 100"};

// Reads a float field and refuses non-finite or out-of-range values, naming `field` in full.
void ReadChecked(const Json& object, const char* key, const std::string& field, float& out,
                 const Range& range) {
  auto it = object.find(key);
  if (it == object.end()) return;
  double value = 0;
  // Checked as a double before narrowing, so 1e300 is reported with its own value instead of first
  // turning into an infinite float.
  if (it->is_number()) {
    value = it->get<double>();
  } else {
    float text = 0;
    // The three texts pass this call but are refused by the isfinite test below, with a range
    // message rather than a type message.
    JsonFields::ReadValue(*it, field, text);  // the "NaN"/"Infinity" texts, or a shape error
    value = text;
  }
  // A scale of 0 fails here while 0.01 and 100 pass; a position of exactly -1000 passes.
  const bool inRange = std::isfinite(value) && value <= range.max &&
                       (range.minExcluded ? value > range.min : value >= range.min);
  if (!inRange)
    throw JsonShapeError(
        fmt::format("\"{}\" is {}, not a finite number {}", field, value, range.words));
  out = static_cast<float>(value);
}

HiddenObjectData ReadHiddenObject(const Json& value, std::size_t index) {
  // The index makes messages point at one entry, such as "hiddenObjects[2].scale_x".
  const std::string name = "hiddenObjects[" + std::to_string(index) + "]";
  JsonFields::RequireObject(value, name);
  HiddenObjectData object;
  ReadChecked(value, "x", name + ".x", object.x, kPositionRange);
  ReadChecked(value, "y", name + ".y", object.y, kPositionRange);
  ReadChecked(value, "scale_x", name + ".scale_x", object.scale_x, kScaleRange);
  ReadChecked(value, "scale_y", name + ".scale_y", object.scale_y, kScaleRange);
  JsonFields::Read(value, "sprite_name", object.sprite_name);
  return object;
}

}  // namespace

PictureDataPtr PictureDataFromJson(std::string_view text, std::string& error) {
  // With exceptions switched off, bad syntax yields a discarded value, so the catch below handles
  // shape errors only.
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    error = "not valid JSON";
    return nullptr;
  }
  try {
    JsonFields::RequireObject(root, "the text");
    auto data = std::make_shared<PictureData>();
    JsonFields::Read(root, "story_id", data->story_id);
    JsonFields::Read(root, "order_in_story", data->order_in_story);
    JsonFields::Read(root, "picture_name", data->picture_name);
    ReadChecked(root, "max_zoom", "max_zoom", data->max_zoom, kZoomRange);
    // A missing key and an explicit null both leave the list empty; any other non-array is an
    // error.
    if (auto it = root.find("hiddenObjects"); it != root.end() && !it->is_null()) {
      if (!it->is_array()) throw JsonShapeError("\"hiddenObjects\" is not an array");
      for (std::size_t i = 0; i < it->size(); ++i)
        data->hiddenObjects.push_back(ReadHiddenObject((*it)[i], i));
    }
    // An empty list is valid here: GetScoreRequiredForStars fills it on first use. A null inside
    // the array is still refused, as it is not an integer.
    if (auto it = root.find("score_for_stars"); it != root.end() && !it->is_null()) {
      if (!it->is_array()) throw JsonShapeError("\"score_for_stars\" is not an array");
      for (const Json& score : *it) {
        std::int32_t value = 0;
        JsonFields::ReadValue(score, "score_for_stars", value);
        data->score_for_stars.push_back(value);
      }
    }
    return data;
  } catch (const JsonShapeError& shape) {
    error = shape.what();
    return nullptr;
  }
}

std::string PictureDataToJson(const PictureData& data) {
  // The ordered type writes keys in the order they are added here; plain nlohmann::json would sort
  // them by name.
  nlohmann::ordered_json root;
  root["story_id"] = data.story_id;
  root["order_in_story"] = data.order_in_story;
  root["picture_name"] = data.picture_name;
  root["max_zoom"] = data.max_zoom;
  root["hiddenObjects"] = nlohmann::ordered_json::array();
  for (const HiddenObjectData& object : data.hiddenObjects) {
    nlohmann::ordered_json entry;
    // Floats widen to double, so 0.1 is written as 0.10000000149011612 and narrows back to the
    // same float. A non-finite value would be dumped as null, which the reader refuses.
    entry["x"] = object.x;
    entry["y"] = object.y;
    entry["scale_x"] = object.scale_x;
    entry["scale_y"] = object.scale_y;
    entry["sprite_name"] = object.sprite_name;
    root["hiddenObjects"].push_back(std::move(entry));
  }
  root["score_for_stars"] = data.score_for_stars;
  return root.dump(2) + "\n";
}

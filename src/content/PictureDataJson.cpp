#include "content/PictureDataJson.h"

#include <nlohmann/json.hpp>

#include "content/JsonFields.h"

namespace {

using Json = nlohmann::json;

HiddenObjectData ReadHiddenObject(const Json& value, std::size_t index) {
  JsonFields::RequireObject(value, "hiddenObjects[" + std::to_string(index) + "]");
  HiddenObjectData object;
  JsonFields::Read(value, "x", object.x);
  JsonFields::Read(value, "y", object.y);
  JsonFields::Read(value, "scale_x", object.scale_x);
  JsonFields::Read(value, "scale_y", object.scale_y);
  JsonFields::Read(value, "sprite_name", object.sprite_name);
  return object;
}

}  // namespace

PictureDataPtr PictureDataFromJson(std::string_view text, std::string& error) {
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
    JsonFields::Read(root, "max_zoom", data->max_zoom);
    if (auto it = root.find("hiddenObjects"); it != root.end() && !it->is_null()) {
      if (!it->is_array()) throw JsonShapeError("\"hiddenObjects\" is not an array");
      for (std::size_t i = 0; i < it->size(); ++i)
        data->hiddenObjects.push_back(ReadHiddenObject((*it)[i], i));
    }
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
  nlohmann::ordered_json root;
  root["story_id"] = data.story_id;
  root["order_in_story"] = data.order_in_story;
  root["picture_name"] = data.picture_name;
  root["max_zoom"] = data.max_zoom;
  root["hiddenObjects"] = nlohmann::ordered_json::array();
  for (const HiddenObjectData& object : data.hiddenObjects) {
    nlohmann::ordered_json entry;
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

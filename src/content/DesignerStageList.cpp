/*
 * Reads the places and picture names out of a content folder's stages.json, passing over entries
 * that lack one of the three fields or hold the wrong type. Parsing runs without exceptions, so
 * malformed text becomes an error message.
 */
#include "content/DesignerStageList.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/storage/FileSystem.h"

namespace QuarvFindDifference::Common {

std::vector<StagePlace> ReadDesignerStageList(const std::filesystem::path& folder,
                                              std::string& error) {
  std::vector<StagePlace> out;
  const auto bytes = Engine::FileSystem::ReadAllBytes(folder / "stages.json");
  if (!bytes) return out;
  const nlohmann::json doc = nlohmann::json::parse(*bytes, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("stages") ||
      !doc["stages"].is_array()) {
    error = "stages.json is not a list of stages";
    return out;
  }
  for (const nlohmann::json& e : doc["stages"]) {
    // A missing key falls back to a null value, which fails the type test. The object test comes
    // first because value() throws on anything else.
    if (!e.is_object() || !e.value("story_id", nlohmann::json()).is_number_integer() ||
        !e.value("order_in_story", nlohmann::json()).is_number_integer() ||
        !e.value("picture_name", nlohmann::json()).is_string())
      continue;
    out.push_back({e["story_id"].get<std::int32_t>(), e["order_in_story"].get<std::int32_t>(),
                   e["picture_name"].get<std::string>()});
  }
  return out;
}

}  // namespace QuarvFindDifference::Common

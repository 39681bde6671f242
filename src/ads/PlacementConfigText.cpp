/*
 * Turns the remote text into a placement table, or refuses it whole. Parse checks size and nesting
 * before the JSON parser runs, picks the last member's array and hands its elements to ReadRecord,
 * which reads numbers through Int32. Each refusal is a thrown exception that Parse catches at its
 * end, so a caller sees an empty result and the message in `error`.
 */
#include "ads/PlacementConfigText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>

#include "engine/json/JsonNesting.h"

namespace {
// An object, its array of records, a record, its priority list, and room to spare.
constexpr std::size_t kMaxNesting = 8;
// Ordered: the last member in the text is the one that counts.
using json = nlohmann::ordered_json;

std::int32_t Int32(const json& value, const std::string& where) {
  if (!value.is_number_integer()) throw std::runtime_error(where + " is not an integer");
  // Both integer kinds are widened to one type before the range test, so nothing wraps: 4294967295
  // is refused rather than becoming -1. A number written as 1.0 has already failed, because the
  // parser stores it as floating point.
  const auto wide = value.is_number_unsigned()
                        ? static_cast<long double>(value.get<std::uint64_t>())
                        : static_cast<long double>(value.get<std::int64_t>());
  if (wide < std::numeric_limits<std::int32_t>::min() ||
      wide > std::numeric_limits<std::int32_t>::max())
    throw std::runtime_error(where + " is out of range");
  return static_cast<std::int32_t>(wide);
}

// Absent members keep the defaults of the data class, so {} reads as placement 0, hidden, with an
// empty priority list. Members with other names are ignored.
RemoteConfigAdsPlacementData ReadRecord(const json& record, std::size_t index) {
  const std::string where = fmt::format("record {}", index);
  if (!record.is_object()) throw std::runtime_error(where + " is not an object");
  RemoteConfigAdsPlacementData data;
  if (const auto id = record.find("placementID"); id != record.end())
    data.placementID = Int32(*id, where + " placementID");
  if (const auto show = record.find("show"); show != record.end()) {
    if (!show->is_boolean()) throw std::runtime_error(where + " show is not true or false");
    data.show = show->get<bool>();
  }
  if (const auto priority = record.find("priority"); priority != record.end()) {
    if (!priority->is_array()) throw std::runtime_error(where + " priority is not an array");
    if (priority->size() > PlacementConfigText::kMaxPriority)
      throw std::runtime_error(fmt::format("{} priority has {} entries, more than {}", where,
                                           priority->size(), PlacementConfigText::kMaxPriority));
    // Only the integer range is checked here; an id that names no network still enters the list.
    for (const json& id : *priority) data.priority.push_back(Int32(id, where + " priority"));
  }
  return data;
}
}  // namespace

std::optional<PlacementConfigText::Table> PlacementConfigText::Parse(std::string_view text,
                                                                     std::string& error) {
  try {
    if (text.size() > kMaxTextBytes)
      throw std::runtime_error(
          fmt::format("the text is {} bytes, more than {}", text.size(), kMaxTextBytes));
    // Nesting deeper than a record needs is refused before it can exhaust the parser.
    if (Engine::Json::Nesting(text, kMaxNesting) > kMaxNesting)
      throw std::runtime_error("the value is nested too deeply");
    const json root = json::parse(text);
    if (!root.is_object()) throw std::runtime_error("the value is not a JSON object");
    if (root.empty()) throw std::runtime_error("the object has no members");
    // Reading the first member is valid only because an empty object was refused above. With {"a":
    // [...], "b": [...]} the loop ends on b, and a is not even checked to be an array.
    const json* last = &root.items().begin().value();
    for (const auto& member : root.items()) last = &member.value();
    if (!last->is_array()) throw std::runtime_error("the last member is not an array of records");
    if (last->size() > kMaxRecords)
      throw std::runtime_error(fmt::format("{} records, more than {}", last->size(), kMaxRecords));
    Table table;
    for (std::size_t i = 0; i < last->size(); ++i) {
      RemoteConfigAdsPlacementData record = ReadRecord((*last)[i], i);
      const std::string key = std::to_string(record.placementID);
      // Two records that both leave out placementID collide here as well, since both have the key
      // "0".
      if (table.contains(key))
        throw std::runtime_error(fmt::format("placement {} has two records", key));
      table.emplace(key, std::move(record));
    }
    return table;
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

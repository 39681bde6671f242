// The placement configuration's remote text: read, written as a record list, read again.
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "RoundTrip.h"
#include "ads/PlacementConfigText.h"

namespace {

// The table key is printed beside the record, so a record that comes back under another key is a
// difference even if its contents match.
std::string Describe(const PlacementConfigText::Table& table) {
  std::string text;
  for (const auto& [key, record] : table)
    text += fmt::format("{}: {} {} [{}]; ", key, record.placementID, record.show,
                        fmt::join(record.priority, ","));
  return text;
}

// Writes a plain list without the table keys. Parse therefore has to find each key again from the
// record itself, and two records that fell under one key would leave the second description
// shorter.
std::string Write(const PlacementConfigText::Table& table) {
  nlohmann::json records = nlohmann::json::array();
  for (const auto& [key, record] : table)
    records.push_back({{"placementID", record.placementID},
                       {"show", record.show},
                       {"priority", record.priority}});
  return nlohmann::json{{"placements", records}}.dump();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto first = PlacementConfigText::Parse(FuzzRoundTrip::Text(data, size), error);
  // Refused text has no table to compare.
  if (!first) return 0;
  const std::string written = Write(*first);
  const auto second = PlacementConfigText::Parse(written, error);
  FuzzRoundTrip::RequireRead(second.has_value(), error, written);
  FuzzRoundTrip::RequireSame(Describe(*first), Describe(*second), written);
  return 0;
}

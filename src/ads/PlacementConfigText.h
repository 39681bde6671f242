#pragma once
// Reads the placement configuration's remote text: a JSON object whose members each hold an
// array of placement records; only the last member's array counts. A value that is not such
// JSON (bad syntax, wrong types, two records for one placement, more than the limits allow) is
// refused as a whole with the reason, so a damaged or hostile value leaves the in-app defaults.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "ads/RemoteConfigAdsPlacementData.h"

struct PlacementConfigText {
  // Far above what the game's seven placements and three networks need.
  static constexpr std::size_t kMaxTextBytes = 64 * 1024;
  static constexpr std::size_t kMaxRecords = 64;
  static constexpr std::size_t kMaxPriority = 16;

  using Table = std::map<std::string, RemoteConfigAdsPlacementData>;
  // The table keyed by the placement number as decimal text, or none with `error` set.
  static std::optional<Table> Parse(std::string_view text, std::string& error);
};

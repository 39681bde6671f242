#pragma once
// One placement's record of the placement configuration: shown or hidden, and its own order of
// ad networks. The JSON form is {"placementID": int, "show": bool, "priority": [int, ...]}.
#include <cstdint>
#include <optional>
#include <vector>

#include "ads/CustomMediation.h"

class RemoteConfigAdsPlacementData {
 public:
  std::int32_t placementID = 0;
  bool show = false;
  std::vector<std::int32_t> priority;

  // `priority` as network ids, in order and unchecked; built on first use, then kept.
  const std::vector<Corvane::AdsMediation::CustomMediation::AD_NETWORK>& GetAdNetworkPriority();

 private:
  std::optional<std::vector<Corvane::AdsMediation::CustomMediation::AD_NETWORK>> adNetworkPriority;
};

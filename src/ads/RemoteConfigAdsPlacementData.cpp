/*
 * Converts a record's priority numbers to network ids once; changes made to priority after the
 * first call are not seen.
 */
#include "ads/RemoteConfigAdsPlacementData.h"

const std::vector<Corvane::AdsMediation::CustomMediation::AD_NETWORK>&
RemoteConfigAdsPlacementData::GetAdNetworkPriority() {
  using Network = Corvane::AdsMediation::CustomMediation::AD_NETWORK;
  if (!adNetworkPriority) {
    adNetworkPriority.emplace();
    for (std::int32_t id : priority) adNetworkPriority->push_back(static_cast<Network>(id));
  }
  return *adNetworkPriority;
}

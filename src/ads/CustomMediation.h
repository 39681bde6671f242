#pragma once
// The ad networks the mediation knows, and the AdMob unit of each placement.
#include <string>
#include <string_view>

#include "ads/AdPlacement.h"

namespace Corvane::AdsMediation {

class CustomMediation {
 public:
  enum class AD_NETWORK : std::int32_t { None = 0, VideoNetwork = 1, FAN = 2, GoogleAdmob = 3 };

  CustomMediation() = delete;
  // The member's name ("GoogleAdmob"); a number without a member reads as its digits.
  static std::string NetworkName(AD_NETWORK network);
  // The AdMob unit of a placement, `defaultID` for any other number. An empty result is logged.
  static std::string GetAdmobID(AdPlacement::Type adPlacementType, const std::string& defaultID);
};

}  // namespace Corvane::AdsMediation

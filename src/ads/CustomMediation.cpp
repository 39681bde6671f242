/*
 * Turns network and placement numbers into text: a name for log lines, and an AdMob unit id picked
 * from the shared constants. Each lookup is a switch with a fallback for numbers it doesn't list.
 */
#include "ads/CustomMediation.h"

#include "ads/AdMobConst.h"
#include "engine/log/Log.h"

namespace Corvane::AdsMediation {

using Corvane::AdMob::AdMobConst;

std::string CustomMediation::NetworkName(AD_NETWORK network) {
  switch (network) {
    case AD_NETWORK::None:
      return "None";
    case AD_NETWORK::VideoNetwork:
      return "VideoNetwork";
    case AD_NETWORK::FAN:
      return "FAN";
    case AD_NETWORK::GoogleAdmob:
      return "GoogleAdmob";
  }
  // Reached only by a value cast from a number without an enumerator; 7 reads as "7".
  return std::to_string(static_cast<int>(network));
}

// The default replaces unlisted numbers only. A listed placement whose constant is empty does not
// fall back to it: the error is logged and the empty id returned.
std::string CustomMediation::GetAdmobID(AdPlacement::Type adPlacementType,
                                        const std::string& defaultID) {
  std::string id;
  switch (static_cast<int>(adPlacementType)) {
    case AdPlacement::Banner:
      id = AdMobConst::BANNER_ID;
      break;
    case AdPlacement::Interstitial:
      id = AdMobConst::INTERSTITIAL;
      break;
    case AdPlacement::Reward:
      id = AdMobConst::REWARD_ID;
      break;
    case AdPlacement::Inter_Splash:
      id = AdMobConst::INTERSTITIAL_SPLASH;
      break;
    case AdPlacement::ADMOB_Lose_Getmoretime_Rewarded:
      id = AdMobConst::REWARD_GET_MORE_HINT_ID;
      break;
    case AdPlacement::ADMOB_Gameplay_Back_Interstitial:
      id = AdMobConst::INTERSTITIAL_GAMEPLAY_BACK;
      break;
    case AdPlacement::ADMOB_Unlock_Challenge_Rewarded:
      id = AdMobConst::REWARD_UNLOCK_CHALLENGE;
      break;
    default:
      id = defaultID;
      break;
  }
  if (id.empty())
    Engine::Log::Error("Admob: Placement {0}'s ID is not provided.", adPlacementType.ToString());
  return id;
}

}  // namespace Corvane::AdsMediation

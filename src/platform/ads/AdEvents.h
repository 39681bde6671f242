#pragma once
// Event slots of the ad objects. The SDK calls them on a worker thread of its own, never on the
// main thread, so a handler must hand its work to the main thread (PostToMainThread) before it
// touches game state.
#include <functional>

#include "platform/ads/AdTypes.h"

namespace Platform::Ads {

struct BannerEvents {
  std::function<void()> onLoaded;  // also after each refresh
  std::function<void(const AdError&)> onFailedToLoad;
  std::function<void(const AdValue&)> onPaid;
};

struct FullScreenContentEvents {
  std::function<void()> onShowed;
  std::function<void()> onDismissed;
  std::function<void(const AdError&)> onFailedToShow;
  std::function<void()> onImpression;
  std::function<void(const AdValue&)> onPaid;
};

using UserEarnedRewardCallback = std::function<void(const AdReward&)>;

}  // namespace Platform::Ads

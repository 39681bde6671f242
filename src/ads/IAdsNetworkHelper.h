#pragma once
// One ad network's helper, as the ads manager walks them. Every request reports exactly once
// (a banner that reloads itself may report again), on the main thread; the manager sets no time
// limit of its own, so a helper bounds its own waits.
#include "ads/AdPlacement.h"
#include "ads/AdsDelegates.h"
#include "ads/BannerTransform.h"
#include "ads/RewardResult.h"

namespace Corvane::AdsMediation {

class IAdsNetworkHelper {
 public:
  virtual ~IAdsNetworkHelper() = default;

  // As the next one, at BannerTransform::defaultValue.
  virtual void ShowBanner(AdPlacement::Type placementType, InterstitialDelegate onAdLoaded) {
    ShowBanner(placementType, BannerTransform::defaultValue, std::move(onAdLoaded));
  }
  // Loads a banner if needed and shows it; true when shown, false when loading failed.
  virtual void ShowBanner(AdPlacement::Type placementType, const BannerTransform& bannerTransform,
                          InterstitialDelegate onAdLoaded) = 0;
  // Hides the banner; it stays loaded.
  virtual void HideBanner() = 0;
  // Shows the loaded interstitial; true after it was shown and closed.
  virtual void ShowInterstitial(AdPlacement::Type placementType,
                                InterstitialDelegate onAdClosed) = 0;
  // Loads an interstitial for later; true when loaded (or already loaded).
  virtual void RequestInterstitialNoShow(AdPlacement::Type placementType,
                                         InterstitialDelegate onAdLoaded, bool showLoading) = 0;
  // Loads a rewarded interstitial; Finished when loaded, LoadFailed with the network's text.
  virtual void RequestInterstitialRewardedNoShow(AdPlacement::Type placementType,
                                                 RewardDelegate onAdLoaded) = 0;
  // Shows it: Finished when the reward was earned, Canceled when dismissed before, LoadFailed
  // when none was loaded or it cannot be presented.
  virtual void ShowInterstitialRewarded(AdPlacement::Type placementType,
                                        RewardDelegate onAdClosed) = 0;
  // Loads if needed and shows a rewarded video, reporting as above.
  virtual void Reward(AdPlacement::Type placementType, RewardDelegate onFinish) = 0;
};

}  // namespace Corvane::AdsMediation

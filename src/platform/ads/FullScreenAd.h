#pragma once
// What the SDK's interstitial, rewarded and rewarded interstitial ads share: a load for one unit,
// an is-loaded test, one show, destroy, and the full-screen content events. Events arrive on the
// SDK's worker thread (see AdEvents.h). Main thread for the calls.
#include <memory>
#include <string>

#include "platform/ads/AdEvents.h"
#include "platform/ads/AdTypes.h"
#include "platform/ads/DesktopAdNetwork.h"
#include "platform/dispatch/Future.h"

namespace Platform::Ads {

class FullScreenAd {
 public:
  virtual ~FullScreenAd();
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  void SetFullScreenContentEvents(FullScreenContentEvents events);
  bool IsLoaded() const;
  // Stops its events; a loaded ad can no longer be shown.
  void Destroy();
  const std::string& AdUnitId() const;

  struct State;

 protected:
  explicit FullScreenAd(AdFormat format);
  Future<AdResult> Load(const std::string& adUnitId);
  // Presents the loaded ad once; a second show, or one before the load, fails to show.
  void Present(UserEarnedRewardCallback onEarned);
  std::shared_ptr<State> state_;
};

class InterstitialAd final : public FullScreenAd {
 public:
  InterstitialAd() : FullScreenAd(AdFormat::Interstitial) {}
  Future<AdResult> LoadAd(const std::string& adUnitId, const AdRequest&) { return Load(adUnitId); }
  void Show() { Present(nullptr); }
};

class RewardedAd final : public FullScreenAd {
 public:
  RewardedAd() : FullScreenAd(AdFormat::Rewarded) {}
  Future<AdResult> LoadAd(const std::string& adUnitId, const AdRequest&) { return Load(adUnitId); }
  void Show(UserEarnedRewardCallback onEarned) { Present(std::move(onEarned)); }
};

class RewardedInterstitialAd final : public FullScreenAd {
 public:
  RewardedInterstitialAd() : FullScreenAd(AdFormat::RewardedInterstitial) {}
  // Loads a new ad; the future holds it once it is loaded.
  static Future<std::shared_ptr<RewardedInterstitialAd>> Load(const std::string& adUnitId,
                                                              const AdRequest& request);
  void Show(UserEarnedRewardCallback onEarned) { Present(std::move(onEarned)); }
};

}  // namespace Platform::Ads

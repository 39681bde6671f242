#pragma once
// The network helper for AdMob: drives the mobile-ads client (platform/ads), keeps at most one
// banner view, one interstitial, one rewarded video and one rewarded interstitial, and turns the
// client's events into the ads manager's callbacks. Interstitial loads asked for with the loading
// indicator, and every rewarded-video load, are bounded by TIMEOUT_LOADAD seconds of game time.
//
// Every client event arrives on the client's worker thread and is posted to the main thread;
// only the posted work touches this helper. The earned-reward event is posted too (the close
// that follows it is posted after it, so it still sees the reward).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ads/AdsDelegates.h"
#include "ads/IAdsNetworkHelper.h"
#include "ads/RewardResult.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/ads/AdTypes.h"

namespace Platform::Ads {
class BannerView;
class InterstitialAd;
class RewardedAd;
class RewardedInterstitialAd;
}  // namespace Platform::Ads

namespace Corvane::AdMob {

class CustomLoadAdErrorClient;
using AdsMediation::AdPlacement;
using AdsMediation::BannerTransform;
using AdsMediation::InterstitialDelegate;
using AdsMediation::RewardResult;

class AdMobManager final : public Engine::Component, public AdsMediation::IAdsNetworkHelper {
 public:
  static constexpr const char* kTemplateName = "AdmobManager";
  static float TIMEOUT_LOADAD;
  static std::string appId, bannerId, videoId, interstitialId;

  Platform::Ads::AdSize currentBannerSize = Platform::Ads::AdSize::Banner();
  bool lastInterstitialRequestIsFailed = false;
  // After an interstitial closes, load the next one at once (Android builds only).
  bool cacheInterstitial = false;
  RewardDelegate adsVideoRewardedCallback;
  InterstitialDelegate interstitialFinishDelegate;
  InterstitialDelegate interstitialLoadedDelegate;
  InterstitialDelegate bannerLoadedDelegate;
  RewardResult rewardResult;
  RewardDelegate adsInterstitialRewardedCallback;

  ~AdMobManager() override;

  // The live helper; without one it makes the "AdsManager" object and takes its helper.
  static AdMobManager* instance();
  bool isShowBanner() const { return isShowBanner_; }

  // IAdsNetworkHelper.
  using IAdsNetworkHelper::ShowBanner;
  void ShowBanner(AdPlacement::Type placementType, const BannerTransform& bannerTransform,
                  InterstitialDelegate onAdLoaded) override;
  void HideBanner() override;
  void ShowInterstitial(AdPlacement::Type placementType, InterstitialDelegate onAdClosed) override;
  void RequestInterstitialNoShow(AdPlacement::Type placementType, InterstitialDelegate onAdLoaded,
                                 bool showLoading) override;
  void RequestInterstitialRewardedNoShow(AdPlacement::Type placementType,
                                         RewardDelegate onAdLoaded) override;
  void ShowInterstitialRewarded(AdPlacement::Type placementType,
                                RewardDelegate onAdClosed) override;
  void Reward(AdPlacement::Type placementType, RewardDelegate onFinish) override;

  // Own operations.
  void ShowBanner(const std::string& placementId, std::optional<Platform::Ads::AdSize> adSize,
                  Platform::Ads::AdViewPosition adPosition, float delay,
                  InterstitialDelegate onAdLoaded);
  void RequestBanner(const std::string& placementId, Platform::Ads::AdSize adSize,
                     Platform::Ads::AdViewPosition adPosition);
  void DestroyBanner();
  void RequestAdmobInterstitialNoShow(const std::string& newInterstitialId,
                                      InterstitialDelegate onAdLoaded, bool showLoading);
  void RequestInterstitial();
  void DestroyInterstitial();
  void ShowInterstitial(bool showLoading, InterstitialDelegate onAdClosed, bool cacheNextInter,
                        const std::string& logOriginName);
  static void RewardAdmob(RewardDelegate onFinish, const std::string& rewardVideoAdId);
  void ShowRewardBasedVideo(RewardDelegate onVideoCompleted, const std::string& rewardVideoAdId);
  void RequestRewardBasedVideo(const std::string& rewardVideoAdId);

  // What the helper holds, for the debug view and tests.
  bool HasBannerView() const { return bannerView_ != nullptr; }
  bool HasInterstitial() const { return interstitial_ != nullptr; }
  bool IsInterstitialLoaded() const;
  bool HasRewardedVideo() const { return rewardBasedVideo_ != nullptr; }
  bool HasRewardedInterstitial() const { return rewardedInterstitialAd_ != nullptr; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  enum class InterstitialLoadHandler { None, NoShow, ShowWhenLoaded };

  void OnBannerLoaded(std::uint64_t serial);
  void OnBannerFailed(std::uint64_t serial, const std::string& message);
  void ListenInterstitial(std::uint64_t serial);
  void OnInterstitialLoadAnswer(std::uint64_t serial, bool loaded, const std::string& message);
  void NoShowLoaded();
  void NoShowFailed(const CustomLoadAdErrorClient& error);
  void OnInterstitialLoaded(bool isSuccess);
  void OnInterstitialClosed(std::uint64_t serial);
  void OnInterstitialFailedToShow(std::uint64_t serial, const std::string& message);
  void StopLoadTimeout();
  Engine::Coroutine TimeoutLoadInterstitial();
  Engine::Coroutine TimeoutLoadRewarded(std::uint64_t serial);
  Engine::Coroutine CoShowBanner(float delay);
  void OnRewardedLoadAnswer(std::uint64_t serial, bool loaded, const std::string& message);
  void OnRewardedFailed(std::uint64_t serial, const std::string& message);
  void OnRewardedClosed(std::uint64_t serial);
  void FinishRewardFlow();

  static Engine::Ref<AdMobManager> _instance;
  bool isShowBanner_ = false;
  std::unique_ptr<Platform::Ads::BannerView> bannerView_;
  std::unique_ptr<Platform::Ads::InterstitialAd> interstitial_;
  std::unique_ptr<Platform::Ads::RewardedAd> rewardBasedVideo_;
  std::shared_ptr<Platform::Ads::RewardedInterstitialAd> rewardedInterstitialAd_;
  // The rewarded interstitial on screen, kept until it is dismissed so its events arrive.
  std::shared_ptr<Platform::Ads::RewardedInterstitialAd> shownRewardedInterstitial_;
  Engine::CoroutineHandle coTimeoutLoad{};
  Engine::CoroutineHandle coShowBanner_{};
  InterstitialLoadHandler interstitialLoadHandler_ = InterstitialLoadHandler::None;
  // Each new client object gets a serial; answers of an older one are stale.
  std::uint64_t bannerSerial_ = 0, interstitialSerial_ = 0, rewardedSerial_ = 0;
  // The rewarded flow whose callback is waiting, and whether it has reported.
  std::uint64_t rewardFlow_ = 0;
  bool rewardFlowReported_ = true;
  bool rewardedListening_ = false;
};

// The "AdmobManager" template.
void BuildAdMobManager(Engine::GameObject& root);

}  // namespace Corvane::AdMob

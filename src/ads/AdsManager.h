#pragma once
// The one object through which the game shows ads. Screens ask it for a banner, an interstitial
// or a rewarded ad at a placement; it decides whether the placement may show an ad at all, walks
// the placement's ordered list of networks until one succeeds, and reports the outcome through
// the caller's callback. It also keeps the clock that spaces interstitials, and tells the
// onAdLoadFailed subscribers of a failed rewarded flow (the game turns that into an error
// pop-up; this package knows nothing of pop-ups). Remote configuration reaches it only through
// the two hooks.
//
// One instance for the run, made on first use from the "AdsManager" template; main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdPlacement.h"
#include "ads/AdsDelegates.h"
#include "ads/BannerTransform.h"
#include "ads/CustomMediation.h"
#include "ads/IAdsNetworkHelper.h"
#include "ads/RewardResult.h"
#include "engine/core/Component.h"
#include "engine/core/HandlerList.h"
#include "engine/core/Ref.h"

namespace Corvane::AdsMediation {

class AdsManager final : public Engine::Component {
 public:
  using BoolDelegate = AdsMediation::BoolDelegate;
  using InterstitialDelegate = AdsMediation::InterstitialDelegate;
  using ConfigPlacementHideAds = AdsMediation::ConfigPlacementHideAds;
  using ConfigPlacementAdsNetworkPriority = AdsMediation::ConfigPlacementAdsNetworkPriority;
  using HandleOnAdLoadFailed = Engine::HandlerList<std::string, AdPlacement::Type>;
  using AD_NETWORK = CustomMediation::AD_NETWORK;

  static constexpr const char* kTemplateName = "AdsManager";
  static constexpr const char* admobManagerResourcesPath = "AdmobManager";
  static constexpr const char* FANManagerResourcesPath = "FacebookAudienceNetworkHelper";
  static constexpr const char* videoNetworkAdsManagerResourcesPath = "VideoNetworkAdsHelper";
  // Poll intervals of the walks, in real seconds.
  static constexpr float kBannerPoll = 0.3f;
  static constexpr float kInterstitialPoll = 0.05f;
  static constexpr float kRewardPoll = 0.3f;
  static constexpr float kDefaultTimeBetweenAds = 18;

  // A helper held by the manager: reads null once its object is gone.
  struct HelperSlot {
    Engine::Ref<Engine::Component> component;
    IAdsNetworkHelper* helper = nullptr;
    IAdsNetworkHelper* Get() const { return component ? helper : nullptr; }
  };

  HelperSlot _FANHelper;
  HelperSlot _adMobHelper;
  HelperSlot _videoNetworkAdsHelper;
  std::vector<HelperSlot> defaultAdsNetworkHelpers;
  std::vector<HelperSlot> adsNetworkHelpers;
  HelperSlot currentAdsHelper;
  HelperSlot currentRewardInterAdsHelper;
  ConfigPlacementHideAds configPlacementHideAds;
  static HandleOnAdLoadFailed onAdLoadFailed;
  bool isLoadingInterstitial = false;
  // Game time since the manager was made.
  float time = 0;
  float timeLastShowInterstitial = -9999;
  static float TIME_BETWEEN_ADS;
  bool isShowingBanner = false;
  NetworkList defaultAdsNetworkPriority;
  ConfigPlacementAdsNetworkPriority configPlacementAdsNetworkPriority;

  // The live manager, made from the template when there is none (null without a game world).
  static AdsManager* Instance();
  // The live manager or null; never makes one.
  static AdsManager* Existing() { return instance.Get(); }
  static bool HasNoInternet();

  bool DoNotShowAds(AdPlacement::Type placementType) const;
  NetworkList GetAdsNetworkPriority(AdPlacement::Type placementType) const;
  IAdsNetworkHelper* GetAdsNetworkHelper(AD_NETWORK id) const;

  void ShowBanner(AdPlacement::Type placementType, const BannerTransform& bannerTransform,
                  BoolDelegate onAdLoaded);
  [[deprecated("Use ShowBanner(type, position, onAdLoaded) instead.")]] void ShowBanner(
      AdPlacement::Type placementType, BoolDelegate onAdLoaded);
  void HideBanner();
  void RequestInterstitialNoShow(AdPlacement::Type placementType, InterstitialDelegate onAdLoaded,
                                 bool showLoading);
  void ShowInterstitial(AdPlacement::Type placeType, InterstitialDelegate onAdClosed);
  bool HasEnoughTimeBetweenInterstitial() const;
  // `onFinish` must not be null.
  static void Reward(BoolDelegate onFinish, AdPlacement::Type placementType);
  void RequestInterstitialRewardedNoShow(AdPlacement::Type placementType, RewardDelegate onAdLoaded,
                                         bool showLoading);
  void ShowInterstitialRewarded(AdPlacement::Type placeType, RewardDelegate onAdClosed);
  static void ShowError(const std::string& msg, AdPlacement::Type placementType);

  // Forgets the instance, the subscribers and the spacing, as at a fresh start (tests).
  static void ResetForNewRun();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void CreateHelper(AD_NETWORK id, const char* resource, HelperSlot& slot);
  Engine::Coroutine BannerWalk(AdPlacement::Type placement, BannerTransform transform,
                               BoolDelegate onAdLoaded);
  Engine::Coroutine InterstitialWalk(AdPlacement::Type placement, InterstitialDelegate onAdLoaded,
                                     bool showLoading);
  Engine::Coroutine RewardWalk(AdPlacement::Type placement, BoolDelegate onFinish);
  Engine::Coroutine RewardedInterstitialWalk(AdPlacement::Type placement, RewardDelegate onAdLoaded,
                                             bool showLoading);
  HelperSlot SlotOf(AD_NETWORK id) const;

  static Engine::Ref<AdsManager> instance;
};

// The "AdsManager" template and the network helper templates it makes ("AdmobManager"); they
// are registered on the live world's template registry unless a test registered its own.
void BuildAdsManager(Engine::GameObject& root);
void RegisterAdsTemplates(Engine::World& world);

}  // namespace Corvane::AdsMediation

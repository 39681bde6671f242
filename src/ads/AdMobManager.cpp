/*
 * Loads and shows AdMob banners, interstitials, rewarded videos and rewarded interstitials, and
 * reports the outcomes through callbacks. SDK events pass through OnMain, so their handlers change
 * the manager's state on the main thread. Banner, interstitial and rewarded video each have a
 * serial number that their events capture; it steps when the ad is replaced or given up, and
 * handlers drop events with an old number. An interstitial load also records whether its ad is
 * kept or shown on arrival. A rewarded video runs as a numbered flow that covers load, show and
 * close and ends in FinishRewardFlow.
 */
#include "ads/AdMobManager.h"

#include "ads/AdMobConst.h"
#include "ads/AdsManager.h"
#include "ads/CustomLoadAdErrorClient.h"
#include "ads/CustomMediation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/FullScreenAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/device/NetworkReachability.h"
#include "platform/dispatch/MainThreadDispatcher.h"

namespace Corvane::AdMob {

using AdsMediation::AdsManager;
using AdsMediation::CustomMediation;
using Platform::PostToMainThread;
namespace Ads = Platform::Ads;

// The live manager. Awake sets it and OnDestroy clears it.
Engine::Ref<AdMobManager> AdMobManager::_instance;
// Seconds an interstitial or a rewarded video may take before its time limit reports a failure.
float AdMobManager::TIMEOUT_LOADAD = 12;
std::string AdMobManager::appId;
// Starts as the default unit set in Awake, then holds the unit of the banner last requested, which
// ShowBanner compares to decide on reuse.
std::string AdMobManager::bannerId;
std::string AdMobManager::videoId;
std::string AdMobManager::interstitialId;

namespace {
constexpr const char* kTimeoutMessage = "Self Timeout";
constexpr const char* kNoLoadedRewardedInter =
    "Admob Rewarded Inter Ads: No loaded ads. An ads has to be loaded before being showed";
constexpr const char* kRewardedInterFailedToPresent =
    "Rewarded interstitial ad has failed to present.";
constexpr const char* kRewardedInterDismissed = "Rewarded Interstitial Ads was dismissed";
// Used when a load reports success but the ad object says it is not loaded.
constexpr const char* kNotReady = "The ad is not ready.";

// Runs `work` on the main thread with the live helper; nothing once the helper is gone.
template <typename Work>
void OnMain(Engine::Ref<AdMobManager> self, Work work) {
  // The Ref is resolved when the job runs, not when it is posted, so a manager destroyed in
  // between is simply skipped.
  PostToMainThread([self, work = std::move(work)]() mutable {
    if (AdMobManager* helper = self.Get()) work(*helper);
  });
}

// The cast goes by number, so both enums have to number these positions alike. Values 0 to 6 pass
// through; -1 or 7 gives Bottom.
Ads::AdViewPosition ToSdkPosition(AdsMediation::AdPosition position) {
  const int value = static_cast<int>(position);
  // Unset has no SDK position; the game's banners sit at the bottom.
  return value >= 0 && value <= 6 ? static_cast<Ads::AdViewPosition>(value)
                                  : Ads::AdViewPosition::Bottom;
}

void LogLoadFailed(const std::string& message) {
  Engine::Log::Info("{0} load failed, message: {1}", "ad", message);
}
}  // namespace

void BuildAdMobManager(Engine::GameObject& root) {
  root.SetName(AdMobManager::kTemplateName);
  root.AddComponent<AdMobManager>();
}

AdMobManager::~AdMobManager() = default;

AdMobManager* AdMobManager::instance() {
  // Before Awake has run, _instance is empty, so the search below the AdsManager can still find
  // the component. Without an AdsManager the result is null, and callers have to check for it.
  if (AdMobManager* live = _instance.Get()) return live;
  AdsManager* manager = AdsManager::Instance();
  if (!manager) return nullptr;
  return manager->GetGameObject().GetComponentInChildren<AdMobManager>(true);
}

void AdMobManager::Awake() {
  // A second manager destroys its own object and returns before touching the ids, so the first one
  // stays in charge.
  if (_instance && _instance.Get() != this) {
    GetWorld().Destroy(&GetGameObject());
    return;
  }
  appId = AdMobConst::ADMOB_APP_ID;
  bannerId = AdMobConst::BANNER_ID;
  interstitialId = AdMobConst::INTERSTITIAL;
  videoId = AdMobConst::REWARD_ID;
  _instance = this;
}

void AdMobManager::Start() {
  Engine::Ref<AdMobManager> self(this);
  Ads::MobileAds::Initialize().OnCompletion(
      [](const Platform::Future<Ads::AdapterInitializationStatus>& done) {
        // The status becomes a string inside the completion and is copied into the posted job,
        // which then does not depend on the future.
        const std::string status =
            done.Result() ? done.Result()->ToString() : "failed: " + done.ErrorMessage();
        PostToMainThread([status] { Engine::Log::Info("Admob Init: {0}", status); });
      });
  if (!Platform::MainThreadDispatcher::Current())
    Engine::Log::Error("Admob: no main-thread dispatcher; ad events cannot reach the game");
}

void AdMobManager::OnDestroy() {
  // A duplicate destroyed by Awake also comes through here; the check keeps it from clearing the
  // live manager.
  if (_instance.Get() == this) _instance.Reset();
  DestroyBanner();
  DestroyInterstitial();
  if (rewardBasedVideo_) rewardBasedVideo_->Destroy();
}

// --- Banner -----------------------------------------------------------------------------------

void AdMobManager::ShowBanner(AdPlacement::Type placementType,
                              const BannerTransform& bannerTransform,
                              InterstitialDelegate onAdLoaded) {
  // The adaptive banner size is worked out from the current screen width, so a changed width can
  // give a different size and lead the overload below to request a new banner.
  const int width = Engine::Canvas::ScreenSizeOf(GetWorld()).w;
  ShowBanner(CustomMediation::GetAdmobID(placementType, AdMobConst::BANNER_ID),
             Ads::AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSize(width),
             ToSdkPosition(bannerTransform.adPosition), 0, std::move(onAdLoaded));
}

void AdMobManager::ShowBanner(const std::string& placementId, std::optional<Ads::AdSize> adSize,
                              Ads::AdViewPosition adPosition, float delay,
                              InterstitialDelegate onAdLoaded) {
  bannerLoadedDelegate = onAdLoaded;
  if (!adSize) {
    Engine::Log::Info("Admob Banner No AdSize parameter");
    adSize = Ads::AdSize::Banner();
  }
  // Same unit and same size: the existing view is used again without a new load. Anything else
  // destroys it and requests another.
  if (bannerView_ && bannerId == placementId && currentBannerSize == *adSize) {
    if (onAdLoaded) onAdLoaded(true);
    if (delay > 0 && GetWorld().GetTime().TimeScale() > 0) {
      // Restarting the wait means the delay counts from the latest call.
      if (coShowBanner_) StopCoroutine(coShowBanner_);
      coShowBanner_ = StartCoroutine(CoShowBanner(delay));
    } else {
      bannerView_->Show();
    }
  } else {
    DestroyBanner();
    RequestBanner(placementId, *adSize, adPosition);
  }
  // Records the wish to show. OnBannerLoaded checks it, so a banner hidden while still loading
  // stays hidden when its answer comes.
  isShowBanner_ = true;
}

Engine::Coroutine AdMobManager::CoShowBanner(float delay) {
  co_await Engine::WaitSeconds(delay);
  // The wait is over, so the handle is cleared before HideBanner or ShowBanner could try to stop
  // it. The view and the wish to show are checked again because both may have changed during the
  // wait.
  coShowBanner_ = {};
  if (bannerView_ && isShowBanner_) bannerView_->Show();
}

void AdMobManager::RequestBanner(const std::string& placementId, Ads::AdSize adSize,
                                 Ads::AdViewPosition adPosition) {
  // An existing view is left as it is, so ShowBanner calls DestroyBanner first when it wants
  // another.
  if (bannerView_) return;
  bannerId = placementId;
  currentBannerSize = adSize;
  bannerView_ = std::make_unique<Ads::BannerView>();
  bannerView_->Initialize(placementId, adSize, adPosition);
  const std::uint64_t serial = ++bannerSerial_;
  Engine::Ref<AdMobManager> self(this);
  Ads::BannerEvents events;
  events.onLoaded = [self, serial] {
    OnMain(self, [serial](AdMobManager& h) { h.OnBannerLoaded(serial); });
  };
  events.onFailedToLoad = [self, serial](const Ads::AdError& error) {
    OnMain(self, [serial, message = error.message](AdMobManager& h) {
      h.OnBannerFailed(serial, message);
    });
  };
  // The events are set before LoadAd so that an early answer has a listener.
  bannerView_->SetEvents(std::move(events));
  bannerView_->LoadAd(Ads::AdRequest{});
}

void AdMobManager::OnBannerLoaded(std::uint64_t serial) {
  if (serial != bannerSerial_ || !bannerView_) return;
  if (isShowBanner_) bannerView_->Show();
  // Kept: a banner that reloads itself reports again.
  if (bannerLoadedDelegate) bannerLoadedDelegate(true);
}

void AdMobManager::OnBannerFailed(std::uint64_t serial, const std::string& message) {
  if (serial != bannerSerial_) return;
  LogLoadFailed(message);
  // The failed view goes before the callback runs, so the next ShowBanner finds none and loads
  // again.
  DestroyBanner();
  if (bannerLoadedDelegate) bannerLoadedDelegate(false);
}

void AdMobManager::HideBanner() {
  if (coShowBanner_) {
    StopCoroutine(coShowBanner_);
    coShowBanner_ = {};
  }
  // The view is hidden but kept, so showing the same unit and size later needs no new load.
  if (bannerView_) bannerView_->Hide();
  isShowBanner_ = false;
}

void AdMobManager::DestroyBanner() {
  ++bannerSerial_;  // stops listening to the old view
  if (bannerView_) bannerView_->Destroy();
  bannerView_.reset();
}

// --- Interstitial -----------------------------------------------------------------------------

void AdMobManager::RequestInterstitialNoShow(AdPlacement::Type placementType,
                                             InterstitialDelegate onAdLoaded, bool showLoading) {
  RequestAdmobInterstitialNoShow(CustomMediation::GetAdmobID(placementType, interstitialId),
                                 std::move(onAdLoaded), showLoading);
}

bool AdMobManager::IsInterstitialLoaded() const {
  return interstitial_ && interstitial_->IsLoaded();
}

void AdMobManager::RequestAdmobInterstitialNoShow(const std::string& newInterstitialId,
                                                  InterstitialDelegate onAdLoaded,
                                                  bool showLoading) {
  // The time limit starts only if there is a callback and showLoading is set. A call without a
  // callback leaves one that is already waiting in place.
  if (onAdLoaded) {
    interstitialLoadedDelegate = std::move(onAdLoaded);
    if (showLoading) {
      StopLoadTimeout();
      coTimeoutLoad = StartCoroutine(TimeoutLoadInterstitial());
    }
  }
  if (interstitial_) {
    if (interstitial_->IsLoaded()) {
      // A loaded ad needs no request; the callback is answered along the same path as a finished
      // load.
      OnMain(Engine::Ref<AdMobManager>(this),
             [](AdMobManager& h) { h.OnInterstitialLoaded(true); });
      return;
    }
    Engine::Log::Info("Previous Interstitial load is not finished");
    // An ad that exists but is not loaded is dropped, whether its load is pending or has failed.
    // Its serial is then out of date, so a late answer cannot be taken for the new load's.
    DestroyInterstitial();
  }
  interstitial_ = std::make_unique<Ads::InterstitialAd>();
  const std::uint64_t serial = ++interstitialSerial_;
  ListenInterstitial(serial);
  interstitialLoadHandler_ = InterstitialLoadHandler::NoShow;
  Engine::Ref<AdMobManager> self(this);
  interstitial_->LoadAd(newInterstitialId, Ads::AdRequest{})
      .OnCompletion([self, serial](const Platform::Future<Ads::AdResult>& done) {
        const bool loaded = !done.Failed();
        OnMain(self, [serial, loaded, message = done.ErrorMessage()](AdMobManager& h) {
          h.OnInterstitialLoadAnswer(serial, loaded, message);
        });
      });
  // ShowInterstitial gives up at once while this flag is set; a new request lets it load again.
  lastInterstitialRequestIsFailed = false;
}

// Needs the ad object to exist and the serial to be stepped already, and runs before LoadAd.
void AdMobManager::ListenInterstitial(std::uint64_t serial) {
  Engine::Ref<AdMobManager> self(this);
  Ads::FullScreenContentEvents events;
  events.onDismissed = [self, serial] {
    OnMain(self, [serial](AdMobManager& h) { h.OnInterstitialClosed(serial); });
  };
  events.onFailedToShow = [self, serial](const Ads::AdError& error) {
    OnMain(self, [serial, message = error.message](AdMobManager& h) {
      h.OnInterstitialFailedToShow(serial, message);
    });
  };
  interstitial_->SetFullScreenContentEvents(std::move(events));
}

void AdMobManager::OnInterstitialLoadAnswer(std::uint64_t serial, bool loaded,
                                            const std::string& message) {
  if (serial != interstitialSerial_) return;
  // An answer of "loaded" with nothing to show is a failure: showing it would only load again.
  if (loaded && !IsInterstitialLoaded()) {
    // Calls itself with loaded set to false, so this branch cannot be taken twice.
    OnInterstitialLoadAnswer(serial, false, kNotReady);
    return;
  }
  // The handler is taken and cleared before the switch, so one load is answered once, and a
  // callback that starts a new request can set its own handler.
  const InterstitialLoadHandler handler = interstitialLoadHandler_;
  interstitialLoadHandler_ = InterstitialLoadHandler::None;
  switch (handler) {
    case InterstitialLoadHandler::None:
      return;  // no longer listened to (e.g. after a timeout)
    case InterstitialLoadHandler::NoShow:
      if (loaded)
        NoShowLoaded();
      else
        NoShowFailed(CustomLoadAdErrorClient(message));
      return;
    case InterstitialLoadHandler::ShowWhenLoaded:
      if (loaded) {
        OnInterstitialLoaded(true);
        // The null callback keeps the one given to the ShowInterstitial call that started this
        // load; it is heard when the ad closes.
        ShowInterstitial(true, nullptr, false, "");
      } else {
        if (InterstitialDelegate finish = std::exchange(interstitialFinishDelegate, nullptr))
          finish(false);
        lastInterstitialRequestIsFailed = true;
        LogLoadFailed(message);
      }
      return;
  }
}

void AdMobManager::NoShowLoaded() {
  interstitialLoadHandler_ = InterstitialLoadHandler::None;
  OnInterstitialLoaded(true);
}

// Reached from a failed load and from the time limit. In the second case the ad object and its
// serial stay: if the ad arrives after 15 seconds with a limit of 12, its answer finds handler
// None, but the next ShowInterstitial finds it loaded and shows it.
void AdMobManager::NoShowFailed(const CustomLoadAdErrorClient& error) {
  // A late answer of this load is no longer listened to; a late ad stays and can be shown.
  interstitialLoadHandler_ = InterstitialLoadHandler::None;
  OnInterstitialLoaded(false);
  lastInterstitialRequestIsFailed = true;
  LogLoadFailed(error.GetMessage());
}

void AdMobManager::OnInterstitialLoaded(bool isSuccess) {
  // The exchange empties the member before the call, so a callback is told at most once.
  if (InterstitialDelegate loaded = std::exchange(interstitialLoadedDelegate, nullptr))
    loaded(isSuccess);
  StopLoadTimeout();
}

void AdMobManager::StopLoadTimeout() {
  if (coTimeoutLoad) StopCoroutine(coTimeoutLoad);
  coTimeoutLoad = {};
}

Engine::Coroutine AdMobManager::TimeoutLoadInterstitial() {
  co_await Engine::WaitSeconds(TIMEOUT_LOADAD);
  // Cleared first because NoShowFailed leads to StopLoadTimeout, which would otherwise stop the
  // coroutine that is running it.
  coTimeoutLoad = {};
  NoShowFailed(CustomLoadAdErrorClient(kTimeoutMessage));
}

// Loads the default interstitial and shows it on arrival. An ad that is not loaded is replaced; a
// loaded one is left alone and nothing is requested.
void AdMobManager::RequestInterstitial() {
  if (interstitial_ && !interstitial_->IsLoaded()) DestroyInterstitial();
  if (interstitial_) return;
  interstitial_ = std::make_unique<Ads::InterstitialAd>();
  const std::uint64_t serial = ++interstitialSerial_;
  ListenInterstitial(serial);
  interstitialLoadHandler_ = InterstitialLoadHandler::ShowWhenLoaded;
  Engine::Ref<AdMobManager> self(this);
  interstitial_->LoadAd(interstitialId, Ads::AdRequest{})
      .OnCompletion([self, serial](const Platform::Future<Ads::AdResult>& done) {
        const bool loaded = !done.Failed();
        OnMain(self, [serial, loaded, message = done.ErrorMessage()](AdMobManager& h) {
          h.OnInterstitialLoadAnswer(serial, loaded, message);
        });
      });
}

// The finish callback is left untouched, so the close and failure handlers can destroy the ad
// first and report afterwards.
void AdMobManager::DestroyInterstitial() {
  ++interstitialSerial_;
  interstitialLoadHandler_ = InterstitialLoadHandler::None;
  if (interstitial_) interstitial_->Destroy();
  interstitial_.reset();
}

void AdMobManager::ShowInterstitial(AdPlacement::Type placementType,
                                    InterstitialDelegate onAdClosed) {
  ShowInterstitial(true, std::move(onAdClosed), false, placementType.ToString());
}

void AdMobManager::ShowInterstitial(bool, InterstitialDelegate onAdClosed, bool,
                                    const std::string&) {
  // A null callback does not overwrite a waiting one; the show after a load relies on this.
  if (onAdClosed) interstitialFinishDelegate = std::move(onAdClosed);
  if (interstitial_ && interstitial_->IsLoaded()) {
    interstitial_->Show();
    return;
  }
  // Three outcomes: a loaded ad is shown, a missing one is loaded and then shown, and after a
  // failed load the caller hears false straight away. The last holds until
  // RequestAdmobInterstitialNoShow clears the flag, though a late ad that did arrive is still
  // shown.
  if (!lastInterstitialRequestIsFailed) {
    RequestInterstitial();
    return;
  }
  if (InterstitialDelegate finish = std::exchange(interstitialFinishDelegate, nullptr))
    finish(false);
}

void AdMobManager::OnInterstitialClosed(std::uint64_t serial) {
  if (serial != interstitialSerial_) return;
  // Destroying the ad before the callback means a callback that asks for another interstitial does
  // not meet the one just closed.
  DestroyInterstitial();
  if (InterstitialDelegate finish = std::exchange(interstitialFinishDelegate, nullptr))
    finish(true);
  // cacheInterstitial only applies on Android, where the next load starts at once.
}

void AdMobManager::OnInterstitialFailedToShow(std::uint64_t serial, const std::string& message) {
  if (serial != interstitialSerial_) return;
  // Without this the caller waiting to navigate would never hear back.
  Engine::Log::Warning("Admob interstitial failed to show: {}", message);
  DestroyInterstitial();
  if (InterstitialDelegate finish = std::exchange(interstitialFinishDelegate, nullptr))
    finish(false);
}

// --- Rewarded video ---------------------------------------------------------------------------

void AdMobManager::Reward(AdPlacement::Type placementType, RewardDelegate onFinish) {
  RewardAdmob(std::move(onFinish), CustomMediation::GetAdmobID(placementType, videoId));
}

void AdMobManager::RewardAdmob(RewardDelegate onFinish, const std::string& rewardVideoAdId) {
  if (!Platform::Network::IsReachable()) {
    if (onFinish) onFinish({RewardResult::Type::LoadFailed, "No internet connection."});
    return;
  }
  AdMobManager* helper = instance();
  if (!helper) {
    if (onFinish) onFinish({RewardResult::Type::LoadFailed, "No ad network"});
    return;
  }
  // The wrapper is never null even if onFinish is. ShowRewardBasedVideo takes a null callback to
  // mean "go on with the current flow", so passing an empty onFinish directly would not start a
  // new one.
  helper->ShowRewardBasedVideo(
      [onFinish](RewardResult result) {
        if (onFinish) onFinish(std::move(result));
      },
      rewardVideoAdId);
}

void AdMobManager::ShowRewardBasedVideo(RewardDelegate onVideoCompleted,
                                        const std::string& rewardVideoAdId) {
  const bool newFlow = onVideoCompleted != nullptr;
  if (newFlow) {
    // A flow still waiting is given up for this one; it still hears back once.
    if (RewardDelegate previous = std::exchange(adsVideoRewardedCallback, nullptr))
      previous({RewardResult::Type::Canceled, ""});
    adsVideoRewardedCallback = std::move(onVideoCompleted);
    rewardFlowReported_ = false;
    ++rewardFlow_;
  }
  // Canceled is the starting answer: a player who closes the video early gets it, unless the
  // reward event below changes it to Finished before the close arrives.
  rewardResult = {RewardResult::Type::Canceled, ""};
  if (rewardBasedVideo_ && rewardBasedVideo_->IsLoaded()) {
    Engine::Ref<AdMobManager> self(this);
    const std::uint64_t serial = rewardedSerial_;
    // Posted like every event, so the close that follows still sees it.
    rewardBasedVideo_->Show([self, serial](const Ads::AdReward&) {
      OnMain(self, [serial](AdMobManager& h) {
        if (serial == h.rewardedSerial_) h.rewardResult.type = RewardResult::Type::Finished;
      });
    });
    return;
  }
  if (!newFlow) {
    // Reported loaded with nothing to show: loading again would restart the flow's time limit
    // on every answer, and the player would wait under the indicator for good.
    OnRewardedFailed(rewardedSerial_, kNotReady);
    return;
  }
  RequestRewardBasedVideo(rewardVideoAdId);
  // The timer gets the flow's number, not the ad's, so it can tell later whether its own flow is
  // still waiting. A video that was already loaded starts no timer.
  StartCoroutine(TimeoutLoadRewarded(rewardFlow_));
}

void AdMobManager::RequestRewardBasedVideo(const std::string& rewardVideoAdId) {
  if (rewardBasedVideo_) rewardBasedVideo_->Destroy();
  rewardBasedVideo_ = std::make_unique<Ads::RewardedAd>();
  const std::uint64_t serial = ++rewardedSerial_;
  // Lets one load answer in. It is cleared by that answer or by a failure, so a repeated answer
  // does not show the video again.
  rewardedListening_ = true;
  Engine::Ref<AdMobManager> self(this);
  Ads::FullScreenContentEvents events;
  events.onDismissed = [self, serial] {
    OnMain(self, [serial](AdMobManager& h) { h.OnRewardedClosed(serial); });
  };
  events.onFailedToShow = [self, serial](const Ads::AdError& error) {
    OnMain(self, [serial, message = error.message](AdMobManager& h) {
      h.OnRewardedFailed(serial, message);
    });
  };
  rewardBasedVideo_->SetFullScreenContentEvents(std::move(events));
  rewardBasedVideo_->LoadAd(rewardVideoAdId, Ads::AdRequest{})
      .OnCompletion([self, serial](const Platform::Future<Ads::AdResult>& done) {
        const bool loaded = !done.Failed();
        OnMain(self, [serial, loaded, message = done.ErrorMessage()](AdMobManager& h) {
          h.OnRewardedLoadAnswer(serial, loaded, message);
        });
      });
}

void AdMobManager::OnRewardedLoadAnswer(std::uint64_t serial, bool loaded,
                                        const std::string& message) {
  if (serial != rewardedSerial_ || !rewardedListening_) return;
  if (!loaded) {
    OnRewardedFailed(serial, message);
    return;
  }
  rewardedListening_ = false;
  // Null continues the waiting flow. The unit passed here is not used, since a continued flow
  // either shows the loaded video or fails, and does not load.
  ShowRewardBasedVideo(nullptr, videoId);
}

// Common end for a failed load, a failed show, an ad that is not ready and the time limit.
// Stepping the serial drops later events of the same ad, and with the ad gone the next flow has to
// load a new one.
void AdMobManager::OnRewardedFailed(std::uint64_t serial, const std::string& message) {
  if (serial != rewardedSerial_) return;
  rewardResult = {RewardResult::Type::LoadFailed, message};
  FinishRewardFlow();
  rewardedListening_ = false;
  if (rewardBasedVideo_) rewardBasedVideo_->Destroy();
  rewardBasedVideo_.reset();
  ++rewardedSerial_;
  Engine::Log::Info("Admob_RewardLoadFail_{}", message);
}

void AdMobManager::OnRewardedClosed(std::uint64_t serial) {
  if (serial != rewardedSerial_) return;
  // Reports whatever rewardResult holds by now: Finished if the reward event came first, otherwise
  // Canceled.
  FinishRewardFlow();
}

void AdMobManager::FinishRewardFlow() {
  // Set before the callback runs. A callback that starts a new flow resets it to false; setting it
  // afterwards would mark the new flow as reported and disable its time limit.
  rewardFlowReported_ = true;
  if (RewardDelegate callback = std::exchange(adsVideoRewardedCallback, nullptr))
    callback(rewardResult);
}

// Example: flow 1 starts loading and flow 2 replaces it after 5 seconds. At 12 seconds the timer
// of flow 1 compares 1 with 2 and ends without touching flow 2.
Engine::Coroutine AdMobManager::TimeoutLoadRewarded(std::uint64_t flow) {
  co_await Engine::WaitSeconds(TIMEOUT_LOADAD);
  // A flow that has reported (or a newer one) is left alone.
  if (flow != rewardFlow_ || rewardFlowReported_) co_return;
  OnRewardedFailed(rewardedSerial_, CustomLoadAdErrorClient(kTimeoutMessage).GetMessage());
}

// --- Rewarded interstitial --------------------------------------------------------------------

void AdMobManager::RequestInterstitialRewardedNoShow(AdPlacement::Type placementType,
                                                     RewardDelegate onAdLoaded) {
  const std::string unit = CustomMediation::GetAdmobID(placementType, "");
  if (rewardedInterstitialAd_) {
    Engine::Log::Info("Admob Reward Inter: An ads has already been loaded");
    // In this method Finished means that an ad is loaded, not that a reward was earned.
    if (onAdLoaded) onAdLoaded({RewardResult::Type::Finished, ""});
    return;
  }
  Engine::Ref<AdMobManager> self(this);
  Ads::RewardedInterstitialAd::Load(unit, Ads::AdRequest{})
      .OnCompletion(
          [self,
           onAdLoaded](const Platform::Future<std::shared_ptr<Ads::RewardedInterstitialAd>>& done) {
            // The shared pointer is copied into the posted job, which keeps the ad alive until the
            // main thread stores it. A failed load gives null here and is reported as LoadFailed.
            std::shared_ptr<Ads::RewardedInterstitialAd> ad =
                done.Result() ? *done.Result() : nullptr;
            OnMain(self, [ad, onAdLoaded, message = done.ErrorMessage()](AdMobManager& h) {
              if (!ad) {
                if (onAdLoaded) onAdLoaded({RewardResult::Type::LoadFailed, message});
                return;
              }
              h.rewardedInterstitialAd_ = ad;
              Engine::Ref<AdMobManager> helper(h);
              Ads::FullScreenContentEvents events;
              events.onDismissed = [helper] {
                OnMain(helper, [](AdMobManager& m) {
                  Engine::Log::Info("{}", kRewardedInterDismissed);
                  m.shownRewardedInterstitial_.reset();
                  // After an earned reward the callback has already been taken, so the dismissal
                  // finds it empty and reports nothing more. Without a reward the caller hears
                  // Canceled.
                  if (RewardDelegate cb = std::exchange(m.adsInterstitialRewardedCallback, nullptr))
                    cb({RewardResult::Type::Canceled, kRewardedInterDismissed});
                });
              };
              events.onFailedToShow = [helper](const Ads::AdError&) {
                OnMain(helper, [](AdMobManager& m) {
                  Engine::Log::Error("{}", kRewardedInterFailedToPresent);
                  m.shownRewardedInterstitial_.reset();
                  if (RewardDelegate cb = std::exchange(m.adsInterstitialRewardedCallback, nullptr))
                    cb({RewardResult::Type::LoadFailed, kRewardedInterFailedToPresent});
                });
              };
              events.onPaid = [helper](const Ads::AdValue&) {
                OnMain(helper, [](AdMobManager&) {
                  Engine::Log::Info("Rewarded interstitial ad has received a paid event.");
                });
              };
              ad->SetFullScreenContentEvents(std::move(events));
              if (onAdLoaded) onAdLoaded({RewardResult::Type::Finished, ""});
            });
          });
}

void AdMobManager::ShowInterstitialRewarded(AdPlacement::Type, RewardDelegate onAdClosed) {
  if (!rewardedInterstitialAd_) {
    Engine::Log::Error("{}", kNoLoadedRewardedInter);
    if (onAdClosed) onAdClosed({RewardResult::Type::LoadFailed, kNoLoadedRewardedInter});
    return;
  }
  // Stored before Show so that the reward, dismissal and failure events have a callback to take;
  // whichever comes first uses it up.
  adsInterstitialRewardedCallback = std::move(onAdClosed);
  Engine::Ref<AdMobManager> self(this);
  rewardedInterstitialAd_->Show([self](const Ads::AdReward&) {
    OnMain(self, [](AdMobManager& h) {
      Engine::Log::Info("Rewarded Interstitial show userEarnedReward callback");
      if (RewardDelegate cb = std::exchange(h.adsInterstitialRewardedCallback, nullptr))
        cb({RewardResult::Type::Finished, ""});
    });
  });
  // The next show needs a new load; this one lives on until it is dismissed.
  shownRewardedInterstitial_ = std::move(rewardedInterstitialAd_);
}

}  // namespace Corvane::AdMob

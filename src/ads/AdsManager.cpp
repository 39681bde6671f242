/*
 * Finds a network for each ad request and keeps what the later show calls need. Awake builds one
 * helper per network whose template is registered, and each request then starts a coroutine that
 * asks the helpers in priority order. A helper answers through a callback that fills a shared
 * report, which the coroutine polls in real time before it stops or tries the next network.
 * Banners and rewarded videos are finished within their walk, while both interstitial kinds take
 * two steps: a request walk stores the winning helper in a slot, and the matching show call uses
 * that slot.
 */
#include "ads/AdsManager.h"

#include "ads/AdMobManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "platform/device/NetworkReachability.h"
#include "screenstack/Manager.h"
#include "screenstack/TemplateRegistry.h"

namespace Corvane::AdsMediation {

Engine::Ref<AdsManager> AdsManager::instance;
AdsManager::HandleOnAdLoadFailed AdsManager::onAdLoadFailed;
float AdsManager::TIME_BETWEEN_ADS = AdsManager::kDefaultTimeBetweenAds;

namespace {
// What a network reported to a walk; empty until it has.
template <typename T>
using Report = std::shared_ptr<std::optional<T>>;

// Each attempt gets its own heap report, shared by the coroutine and the network's callback. A
// callback that comes late, after the walk has moved on, then writes to its own old report and
// cannot be mistaken for the next network's answer.
template <typename T>
Report<T> NewReport() {
  return std::make_shared<std::optional<T>>();
}
}  // namespace

void BuildAdsManager(Engine::GameObject& root) {
  root.SetName(AdsManager::kTemplateName);
  root.AddComponent<AdsManager>();
}

// Names already present are left alone, so this can run on each Instance() that has to build a
// manager. Only the AdMob helper is registered here; the other two network templates count only if
// something else has registered them.
void RegisterAdsTemplates(Engine::World& world) {
  auto& registry = Ovix::View::TemplateRegistry::Of(world);
  if (!registry.Has(AdsManager::kTemplateName))
    registry.Register(AdsManager::kTemplateName, BuildAdsManager);
  if (!registry.Has(AdsManager::admobManagerResourcesPath))
    registry.Register(AdsManager::admobManagerResourcesPath, AdMob::BuildAdMobManager);
}

// Callers must be ready for null, which comes back when there is no world or the template yields
// no object. The templates have to be registered before Instantiate looks the name up.
AdsManager* AdsManager::Instance() {
  if (AdsManager* live = instance.Get()) return live;
  Engine::World* world = Engine::World::Instance();
  if (!world) {
    Engine::Log::Error("The ads manager needs a running game");
    return nullptr;
  }
  RegisterAdsTemplates(*world);
  Engine::GameObject* root = Ovix::View::TemplateRegistry::Of(*world).Instantiate(kTemplateName);
  if (!root) return nullptr;
  world->DontDestroyOnLoad(*root);
  // Claimed here as well as in Awake: inside a template being built, Awake runs later.
  instance = root->GetComponent<AdsManager>();
  return instance.Get();
}

// These statics outlive any manager object, so without this a second run in the same process would
// start with the first run's subscribers and spacing.
void AdsManager::ResetForNewRun() {
  instance.Reset();
  onAdLoadFailed.Clear();
  TIME_BETWEEN_ADS = kDefaultTimeBetweenAds;
}

bool AdsManager::HasNoInternet() {
  return !Platform::Network::IsReachable();
}

// A second manager destroys its own object and returns before it creates helpers, so the first one
// stays in charge. When Instance() has already claimed this object, the test finds itself and
// setup goes on.
void AdsManager::Awake() {
  if (instance && instance.Get() != this) {
    GetWorld().Destroy(&GetGameObject());
    return;
  }
  instance = this;
  defaultAdsNetworkHelpers.clear();
  defaultAdsNetworkPriority.clear();
  // The order of these three calls is the default network order: AdMob, then FAN, then
  // VideoNetwork. A network without a template drops out and the rest keep their order.
  CreateHelper(AD_NETWORK::GoogleAdmob, admobManagerResourcesPath, _adMobHelper);
  CreateHelper(AD_NETWORK::FAN, FANManagerResourcesPath, _FANHelper);
  CreateHelper(AD_NETWORK::VideoNetwork, videoNetworkAdsManagerResourcesPath,
               _videoNetworkAdsHelper);
  // HideBanner goes through this copy, so it has to be taken after all helpers are created.
  adsNetworkHelpers = defaultAdsNetworkHelpers;
}

void AdsManager::OnDestroy() {
  // A duplicate turned away in Awake is destroyed too, and must not clear the reference to the
  // live manager.
  if (instance.Get() == this) instance.Reset();
}

// Instantiates the template under the manager and takes the first component in it that implements
// the helper interface. The slot stores the component reference next to the interface pointer
// because the reference tells whether the object still lives. Both default lists grow together,
// and only when a helper was found, so the same index in each means the same network.
void AdsManager::CreateHelper(AD_NETWORK id, const char* resource, HelperSlot& slot) {
  auto& registry = Ovix::View::TemplateRegistry::Of(GetWorld());
  if (!registry.Has(resource)) {
    Engine::Log::Info("{} not found in Resources", resource);
    return;
  }
  Engine::GameObject* object = registry.Instantiate(resource, &GetGameObject());
  if (!object) return;
  for (Engine::Component* component : object->GetComponentsInChildren<Engine::Component>(true))
    if (auto* helper = dynamic_cast<IAdsNetworkHelper*>(component)) {
      slot = {Engine::Ref<Engine::Component>(component), helper};
      break;
    }
  if (!slot.Get()) return;
  defaultAdsNetworkHelpers.push_back(slot);
  defaultAdsNetworkPriority.push_back(id);
}

void AdsManager::Update() {
  time += GetWorld().GetTime().DeltaTime();
}

// Returns a copy, and an empty slot for None or an unknown number, so Get() on the result reads
// null there.
AdsManager::HelperSlot AdsManager::SlotOf(AD_NETWORK id) const {
  switch (id) {
    case AD_NETWORK::GoogleAdmob:
      return _adMobHelper;
    case AD_NETWORK::FAN:
      return _FANHelper;
    case AD_NETWORK::VideoNetwork:
      return _videoNetworkAdsHelper;
    default:
      return {};
  }
}

IAdsNetworkHelper* AdsManager::GetAdsNetworkHelper(AD_NETWORK id) const {
  IAdsNetworkHelper* helper = SlotOf(id).Get();
  if (!helper)
    Engine::Log::Error("Reference to ads Helper of {0} is null", CustomMediation::NetworkName(id));
  return helper;
}

// Two layers of optional are unwrapped: the outer is empty when no handler is installed, the inner
// when the handler has no list for this placement. A list that is present but empty is used as it
// is, and then no network is asked.
NetworkList AdsManager::GetAdsNetworkPriority(AdPlacement::Type placementType) const {
  if (auto own = configPlacementAdsNetworkPriority.Invoke(placementType); own && *own) return **own;
  return defaultAdsNetworkPriority;
}

bool AdsManager::DoNotShowAds(AdPlacement::Type placementType) const {
  if (HasNoInternet()) return true;
  // Without a handler the placement counts as visible.
  return configPlacementHideAds.Invoke(placementType).value_or(false);
}

// With the default of 18, a request at time 100 makes this false at 117 (17 passed) and true from
// 118. The starting value of -9999 lets the first interstitial through at once. The request
// methods don't consult this, so callers that want the spacing must ask first.
bool AdsManager::HasEnoughTimeBetweenInterstitial() const {
  return TIME_BETWEEN_ADS <= time - timeLastShowInterstitial;
}

// --- Banner -----------------------------------------------------------------------------------

void AdsManager::ShowBanner(AdPlacement::Type placementType, const BannerTransform& bannerTransform,
                            BoolDelegate onAdLoaded) {
  if (isShowingBanner) {
    Engine::Log::Info("AdsManager: A banner is already being shown");
    return;
  }
  if (DoNotShowAds(placementType)) {
    if (onAdLoaded) onAdLoaded(false);
    return;
  }
  StartCoroutine(BannerWalk(placementType, bannerTransform, std::move(onAdLoaded)));
}

void AdsManager::ShowBanner(AdPlacement::Type placementType, BoolDelegate onAdLoaded) {
  ShowBanner(placementType, BannerTransform::defaultValue, std::move(onAdLoaded));
}

// The transform is taken by value because the coroutine can outlive the reference given to
// ShowBanner. The caller may hear several answers: if AdMob fails and FAN loads, onAdLoaded gets
// false and then true.
Engine::Coroutine AdsManager::BannerWalk(AdPlacement::Type placement, BannerTransform transform,
                                         BoolDelegate onAdLoaded) {
  for (AD_NETWORK id : GetAdsNetworkPriority(placement)) {
    IAdsNetworkHelper* helper = GetAdsNetworkHelper(id);
    if (!helper) continue;
    Report<bool> report = NewReport<bool>();
    // Every report goes on to the caller; the walk acts on the first of this attempt.
    helper->ShowBanner(placement, transform, [report, onAdLoaded](bool loaded) {
      if (onAdLoaded) onAdLoaded(loaded);
      if (!*report) *report = loaded;
    });
    while (!*report) co_await Engine::WaitRealSeconds(kBannerPoll);
    if (**report) {
      isShowingBanner = true;
      co_return;
    }
  }
}

// The walk doesn't record which network shows the banner, so every live helper is told to hide.
// Clearing the flag is what lets the next ShowBanner through.
void AdsManager::HideBanner() {
  for (const HelperSlot& slot : adsNetworkHelpers)
    if (IAdsNetworkHelper* helper = slot.Get()) helper->HideBanner();
  isShowingBanner = false;
}

// --- Interstitial -----------------------------------------------------------------------------

void AdsManager::RequestInterstitialNoShow(AdPlacement::Type placementType,
                                           InterstitialDelegate onAdLoaded, bool showLoading) {
  if (DoNotShowAds(placementType)) {
    if (onAdLoaded) onAdLoaded(false);
    return;
  }
  if (isLoadingInterstitial) {
    Engine::Log::Warning("Previous interstitial request is still loading");
    if (onAdLoaded) onAdLoaded(false);
    return;
  }
  if (showLoading) Ovix::View::Manager::LoadingAnimation(true);
  StartCoroutine(InterstitialWalk(placementType, std::move(onAdLoaded), showLoading));
  // Spacing counts from the accepted request, whatever its outcome; the refusals above leave the
  // clock untouched.
  timeLastShowInterstitial = time;
}

// Unlike the banner walk, this one keeps single failures to itself and calls onAdLoaded once, with
// the final outcome. If no network has a helper, the loop asks nobody and the answer is false.
Engine::Coroutine AdsManager::InterstitialWalk(AdPlacement::Type placement,
                                               InterstitialDelegate onAdLoaded, bool showLoading) {
  isLoadingInterstitial = true;
  bool success = false;
  for (AD_NETWORK id : GetAdsNetworkPriority(placement)) {
    IAdsNetworkHelper* helper = GetAdsNetworkHelper(id);
    if (!helper) continue;
    Report<bool> report = NewReport<bool>();
    helper->RequestInterstitialNoShow(
        placement,
        [report](bool loaded) {
          if (!*report) *report = loaded;
        },
        showLoading);
    while (!*report) co_await Engine::WaitRealSeconds(kInterstitialPoll);
    if (**report) {
      // ShowInterstitial needs this helper later, since only the network that loaded the ad can
      // show it. A walk without a winner leaves the slot as it was.
      currentAdsHelper = SlotOf(id);
      success = true;
      break;
    }
  }
  if (onAdLoaded) onAdLoaded(success);
  // The flag falls only after the callback, so a new request made inside onAdLoaded is still
  // turned away as loading.
  isLoadingInterstitial = false;
  if (showLoading) Ovix::View::Manager::LoadingAnimation(false);
}

void AdsManager::ShowInterstitial(AdPlacement::Type placeType, InterstitialDelegate onAdClosed) {
  if (IAdsNetworkHelper* helper = currentAdsHelper.Get()) {
    helper->ShowInterstitial(placeType, std::move(onAdClosed));
    return;
  }
  Engine::Log::Error("currentAdsHelper is null due to all ads failed to load");
}

// --- Rewarded video ---------------------------------------------------------------------------

void AdsManager::Reward(BoolDelegate onFinish, AdPlacement::Type placementType) {
  AdsManager* self = Instance();
  if (!self) {
    if (onFinish) onFinish(false);
    return;
  }
  Ovix::View::Manager::LoadingAnimation(true);
  self->StartCoroutine(self->RewardWalk(placementType, std::move(onFinish)));
}

// The hook and the connection are tested apart, not through DoNotShowAds, so that each refusal
// carries its own message. The result starts as LoadFailed, which also covers an empty network
// list. For example, LoadFailed from AdMob followed by Finished from FAN gives onFinish(true) and
// no error.
Engine::Coroutine AdsManager::RewardWalk(AdPlacement::Type placement, BoolDelegate onFinish) {
  RewardResult result{RewardResult::Type::LoadFailed, ""};
  if (configPlacementHideAds.Invoke(placement).value_or(false)) {
    result = {RewardResult::Type::LoadFailed, "Disabled"};
  } else if (HasNoInternet()) {
    result = {RewardResult::Type::LoadFailed, "No Internet connection"};
  } else {
    for (AD_NETWORK id : GetAdsNetworkPriority(placement)) {
      IAdsNetworkHelper* helper = GetAdsNetworkHelper(id);
      if (!helper) continue;
      Report<RewardResult> report = NewReport<RewardResult>();
      helper->Reward(placement, [report](RewardResult r) {
        if (!*report) *report = std::move(r);
      });
      while (!*report) co_await Engine::WaitRealSeconds(kRewardPoll);
      result = **report;
      if (result.type == RewardResult::Type::Finished) {
        currentAdsHelper = SlotOf(id);
        break;
      }
      // The player closed it early: no reward, and no other network is asked.
      if (result.type == RewardResult::Type::Canceled) break;
    }
  }
  if (onFinish) onFinish(result.type == RewardResult::Type::Finished);
  Ovix::View::Manager::LoadingAnimation(false);
  // A cancelled ad gives onFinish(false) without an error. After several failed networks, the
  // message is that of the last one asked.
  if (result.type == RewardResult::Type::LoadFailed) ShowError(result.message, placement);
}

// --- Rewarded interstitial --------------------------------------------------------------------

void AdsManager::RequestInterstitialRewardedNoShow(AdPlacement::Type placementType,
                                                   RewardDelegate onAdLoaded, bool showLoading) {
  if (configPlacementHideAds.Invoke(placementType).value_or(false)) {
    if (onAdLoaded) onAdLoaded({RewardResult::Type::LoadFailed, "This Ads has been disabled"});
    return;
  }
  if (showLoading) Ovix::View::Manager::LoadingAnimation(true);
  StartCoroutine(RewardedInterstitialWalk(placementType, std::move(onAdLoaded), showLoading));
  // Shares its timestamp with the plain interstitial, so the two kinds are spaced against each
  // other.
  timeLastShowInterstitial = time;
}

// Finished means loaded here, since the ad itself is shown later by ShowInterstitialRewarded. The
// caller receives the whole result, message included, and onAdLoadFailed is not raised.
Engine::Coroutine AdsManager::RewardedInterstitialWalk(AdPlacement::Type placement,
                                                       RewardDelegate onAdLoaded,
                                                       bool showLoading) {
  RewardResult result{RewardResult::Type::LoadFailed, ""};
  for (AD_NETWORK id : GetAdsNetworkPriority(placement)) {
    IAdsNetworkHelper* helper = GetAdsNetworkHelper(id);
    if (!helper) continue;
    Report<RewardResult> report = NewReport<RewardResult>();
    helper->RequestInterstitialRewardedNoShow(placement, [report](RewardResult r) {
      if (!*report) *report = std::move(r);
    });
    while (!*report) co_await Engine::WaitRealSeconds(kInterstitialPoll);
    result = **report;
    if (result.type == RewardResult::Type::Finished) {
      currentRewardInterAdsHelper = SlotOf(id);
      break;
    }
    if (result.type == RewardResult::Type::Canceled) break;
  }
  if (showLoading) Ovix::View::Manager::LoadingAnimation(false);
  if (onAdLoaded) onAdLoaded(result);
}

void AdsManager::ShowInterstitialRewarded(AdPlacement::Type placeType, RewardDelegate onAdClosed) {
  // This slot is separate from currentAdsHelper, so a loaded interstitial and a loaded rewarded
  // one can wait side by side.
  if (IAdsNetworkHelper* helper = currentRewardInterAdsHelper.Get()) {
    helper->ShowInterstitialRewarded(placeType, std::move(onAdClosed));
    return;
  }
  Engine::Log::Error("currentRewardInterAdsHelper is null due to all ads failed to load");
  if (onAdClosed) onAdClosed({RewardResult::Type::LoadFailed, ""});
}

void AdsManager::ShowError(const std::string& msg, AdPlacement::Type placementType) {
  onAdLoadFailed.Invoke(msg, placementType);
}

}  // namespace Corvane::AdsMediation

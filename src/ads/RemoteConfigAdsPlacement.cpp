/*
 * Feeds the remote placement table into the ads manager's decisions. Awake publishes the
 * configuration key, Start waits for the fetch, and the callback leads through SetupRemoteConfig
 * to Apply, which parses the text and adds two hooks to the manager. From then on the manager's
 * questions arrive at CheckHideAds and GetAdsNetworkPriority, which both look the placement up in
 * configData. The key must be set before the remote helper registers its defaults, so that step is
 * in Awake and not in Start.
 */
#include "ads/RemoteConfigAdsPlacement.h"

#include "ads/AdsManager.h"
#include "ads/FirebaseRemoteConfigHelper.h"
#include "ads/PlacementConfigText.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

using Corvane::AdsMediation::AdPlacement;
using Corvane::AdsMediation::AdsManager;
using Corvane::AdsMediation::NetworkList;

Engine::Ref<RemoteConfigAdsPlacement> RemoteConfigAdsPlacement::instance;

// The first component stays; a later one destroys its own game object and leaves the instance and
// the key untouched.
void RemoteConfigAdsPlacement::Awake() {
  if (instance && instance.Get() != this) {
    GetWorld().Destroy(&GetGameObject());
    return;
  }
  instance = this;
  // The remote helper registers "" as this key's in-app default.
  FirebaseRemoteConfigHelper::placementConfigKey = adsPlacementConfigKey;
}

void RemoteConfigAdsPlacement::OnDestroy() {
  // A rejected duplicate is not the instance, so its destruction must not clear the live one.
  if (instance.Get() == this) instance.Reset();
}

void RemoteConfigAdsPlacement::Start() {
  Engine::Ref<RemoteConfigAdsPlacement> self(this);
  // The callback may run at once or much later, so it holds a Ref and checks it instead of
  // trusting this.
  FirebaseRemoteConfigHelper::CheckAndHandleFetchConfig([self](Engine::Object* sender, bool ok) {
    if (RemoteConfigAdsPlacement* live = self.Get()) live->SetupRemoteConfig(sender, ok);
  });
}

// Both arguments are ignored: whatever the fetch's outcome, the value active now decides, and an
// empty one is handled in Apply.
void RemoteConfigAdsPlacement::SetupRemoteConfig(Engine::Object*, bool) {
  Apply(FirebaseRemoteConfigHelper::GetString(adsPlacementConfigKey, ""));
}

void RemoteConfigAdsPlacement::Apply(const std::string& json) {
  // Built once per run, from the value active now.
  if (hooksInstalled_) return;
  // Empty is the in-app default, so this is the usual path when no remote value was ever
  // activated.
  if (json.empty()) {
    Engine::Log::Error("RemoteConfigAdsPlacement: ads_placement_config is null");
    return;
  }
  std::string error;
  auto table = PlacementConfigText::Parse(json, error);
  if (!table) {
    Engine::Log::Error(
        "RemoteConfigAdsPlacement: the value of {} is refused ({}); every placement keeps the "
        "in-app defaults",
        adsPlacementConfigKey, error);
    return;
  }
  // The table is stored before the hooks are added, so they find it from their first call. Without
  // a manager the table is kept but hooksInstalled_ stays false, and a later Apply can still
  // install.
  configData = std::move(*table);
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  Engine::Ref<RemoteConfigAdsPlacement> self(this);
  // Once this component is gone the hooks answer false and nullopt, which means not hidden and no
  // order of its own.
  ads->configPlacementHideAds.Add([self](AdPlacement::Type placement) {
    RemoteConfigAdsPlacement* live = self.Get();
    return live && live->CheckHideAds(placement);
  });
  ads->configPlacementAdsNetworkPriority.Add(
      [self](AdPlacement::Type placement) -> std::optional<NetworkList> {
        RemoteConfigAdsPlacement* live = self.Get();
        return live ? live->GetAdsNetworkPriority(placement) : std::nullopt;
      });
  hooksInstalled_ = true;
  Engine::Log::Info("RemoteConfigAdsPlacement: {} placement records from {}", configData.size(),
                    adsPlacementConfigKey);
}

// The lookup works only while ToString gives the same decimal text that Parse used as key. The
// pointer leads into configData and ends with the entry.
RemoteConfigAdsPlacementData* RemoteConfigAdsPlacement::GetPlacementConfigData(
    AdPlacement::Type placement) {
  const auto it = configData.find(placement.ToString());
  if (it == configData.end()) {
    Engine::Log::Error("Config for placement {0} not found", placement.ToString());
    return nullptr;
  }
  return &it->second;
}

// A placement without a record is shown; only a record whose show is false hides it.
bool RemoteConfigAdsPlacement::CheckHideAds(AdPlacement::Type placement) {
  const RemoteConfigAdsPlacementData* data = GetPlacementConfigData(placement);
  return data && !data->show;
}

// A record without a priority array gives an empty list, which is not the same answer as the
// nullopt for a missing record.
std::optional<NetworkList> RemoteConfigAdsPlacement::GetAdsNetworkPriority(
    AdPlacement::Type placement) {
  RemoteConfigAdsPlacementData* data = GetPlacementConfigData(placement);
  if (!data) {
    Engine::Log::Error("Config for placement {0} not found. Check Firebase remote config.",
                       placement.ToString());
    return std::nullopt;
  }
  return data->GetAdNetworkPriority();
}

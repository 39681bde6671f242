#pragma once
// Lets remote configuration switch single placements off and give each placement its own order
// of ad networks without a release. It reads one JSON text under `adsPlacementConfigKey` once
// per run, builds the table of placement records, and installs the ads manager's two hooks.
// Without a usable value no hook is installed and every placement keeps the in-app defaults
// (shown, the default network order); a damaged or hostile value is logged and discarded.
//
// One per run, on a persistent object that exists before the remote-configuration helper
// registers its defaults (it reads this key).
#include <map>
#include <optional>
#include <string>

#include "ads/AdPlacement.h"
#include "ads/AdsDelegates.h"
#include "ads/RemoteConfigAdsPlacementData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class RemoteConfigAdsPlacement final : public Engine::Component {
 public:
  static constexpr const char* kDefaultKey = "ads_placement_config_2";

  // Remote Config key set on Firebase.
  std::string adsPlacementConfigKey = kDefaultKey;
  // Keyed by the placement number as decimal text.
  std::map<std::string, RemoteConfigAdsPlacementData> configData;

  static Engine::Ref<RemoteConfigAdsPlacement> instance;

  // The table from the value active now; also the first frame's callback of the fetch.
  void SetupRemoteConfig(Engine::Object* sender, bool isSuccess);
  // Builds the table from a remote text and installs the hooks; a refused text changes nothing.
  void Apply(const std::string& json);
  RemoteConfigAdsPlacementData* GetPlacementConfigData(
      Corvane::AdsMediation::AdPlacement::Type placement);
  bool CheckHideAds(Corvane::AdsMediation::AdPlacement::Type placement);
  std::optional<Corvane::AdsMediation::NetworkList> GetAdsNetworkPriority(
      Corvane::AdsMediation::AdPlacement::Type placement);
  // Whether the hooks are installed (a usable value was read).
  bool HooksInstalled() const { return hooksInstalled_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool hooksInstalled_ = false;
};

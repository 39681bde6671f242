/*
 * Lets a test watch and trigger ads through the automation bridge. A state source reports what the
 * ad presenter shows at that moment, and a command passes one request to the ads manager. Requests
 * report through callbacks, which may run after the command has answered, so the reply only
 * repeats the request and the outcome is written to the log.
 */
#include "app/automation/AdsAutomation.h"

#include <fmt/format.h>

#include <cmath>

#include "ads/AdsManager.h"
#include "app/automation/AutomationBridge.h"
#include "engine/log/Log.h"
#include "platform/ads/HouseAdPresenter.h"
#include "platform/device/AppInfo.h"
#include "screenstack/Manager.h"
#include "screenstack/ManagerState.h"

namespace App {

using nlohmann::json;
using namespace Corvane::AdsMediation;

namespace {
// Both ad entries stay JSON null when there is no presenter or nothing is on show, so a reader
// finds the same keys in each state reply. Without a screen stack, "loading" is false.
json AdsState() {
  json banner = nullptr, fullscreen = nullptr;
  if (const auto* presenter = Platform::Ads::HouseAdPresenter::Instance()) {
    if (auto shown = presenter->CurrentBanner())
      banner = {{"visible", shown->visible},
                {"rect", json::array({shown->rect.x, shown->rect.y, shown->rect.w, shown->rect.h})},
                {"unit", shown->unit}};
    if (auto ad = presenter->CurrentFullScreen())
      fullscreen = {{"kind", Platform::Ads::AdFormatName(ad->format)},
                    {"unit", ad->unit},
                    {"secondsLeft", ad->secondsLeft},
                    {"closable", ad->closable}};
  }
  const Ovix::View::ManagerState* stack = Ovix::View::Manager::Find();
  return {{"banner", banner},
          {"fullscreen", fullscreen},
          {"loading", stack != nullptr && stack->m_LoadingActive}};
}

const char* DefaultPlacementFor(const std::string& op) {
  if (op == "banner" || op == "hide_banner") return "1";
  if (op == "interstitial") return "2";
  return "3";
}

// Outcomes go to the log, where a test reads them with the "logs" command.
void Report(const std::string& op, int placement, const std::string& outcome) {
  Engine::Log::Info("Bridge ad {} at placement {}: {}", op, placement, outcome);
}

json RunAdCommand(const json& command) {
  // The check runs on each call, not at registration: other builds still know the command but
  // answer it with this error, while the "ads" state field keeps working.
  if (!Platform::AppInfo::IsDevelopmentBuild())
    throw AutomationBridge::CommandError("the ad command needs a development build (--dev)");
  const auto op = command.find("op");
  if (op == command.end() || !op->is_string())
    throw AutomationBridge::CommandError(
        "missing text 'op' (banner, hide_banner, interstitial, rewarded, rewarded_interstitial)");
  const std::string name = op->get<std::string>();
  // An unknown op also gets a default here, "3"; the last branch below refuses it before any ad
  // call is made.
  int placement = std::stoi(DefaultPlacementFor(name));
  if (const auto given = command.find("placement"); given != command.end()) {
    // The range is tested on the wide type before the value is narrowed to int, so 3000000000 is
    // refused instead of turning into some other placement. A value such as 2.0 is refused too, as
    // it is not a JSON integer.
    if (!given->is_number_integer() || given->get<long long>() < -1000000 ||
        given->get<long long>() > 1000000)
      throw AutomationBridge::CommandError("'placement' must be a whole number");
    placement = given->get<int>();
  }
  AdsManager* ads = AdsManager::Instance();
  if (!ads) throw AutomationBridge::CommandError("no ads manager in this run");
  const AdPlacement::Type type = placement;
  if (name == "banner") {
    ads->ShowBanner(type, BannerTransform(AdPosition::Bottom), [placement](bool loaded) {
      Report("banner", placement, loaded ? "shown" : "failed");
    });
  } else if (name == "hide_banner") {
    ads->HideBanner();
  } else if (name == "interstitial") {
    ads->RequestInterstitialNoShow(
        type,
        [placement](bool loaded) {
          // Loading and showing are two steps with a log line each: a good run logs "loaded" and
          // later "closed", a failed load logs "not loaded" and stops.
          Report("interstitial", placement, loaded ? "loaded" : "not loaded");
          if (!loaded) return;
          // The manager is looked up again because the load may end after this command has
          // returned; the callback keeps the placement number, not the `ads` pointer.
          if (AdsManager* live = AdsManager::Existing())
            live->ShowInterstitial(placement, [placement](bool shown) {
              Report("interstitial", placement, shown ? "closed" : "not shown");
            });
        },
        true);
  } else if (name == "rewarded") {
    AdsManager::Reward(
        [placement](bool earned) {
          Report("rewarded", placement, earned ? "reward earned" : "no reward");
        },
        type);
  } else if (name == "rewarded_interstitial") {
    ads->RequestInterstitialRewardedNoShow(
        type,
        [placement](RewardResult loaded) {
          Report("rewarded_interstitial", placement,
                 fmt::format("load {} {}", RewardResultTypeName(loaded.type), loaded.message));
          // Any load result other than Finished ends the chain here, so no "show" line follows the
          // "load" line in the log.
          if (loaded.type != RewardResult::Type::Finished) return;
          if (AdsManager* live = AdsManager::Existing())
            live->ShowInterstitialRewarded(placement, [placement](RewardResult shown) {
              Report("rewarded_interstitial", placement,
                     fmt::format("show {} {}", RewardResultTypeName(shown.type), shown.message));
            });
        },
        true);
  } else {
    throw AutomationBridge::CommandError(
        "unknown op '" + name +
        "' (banner, hide_banner, interstitial, rewarded, rewarded_interstitial)");
  }
  // The placement sent back is the one used, default included: "interstitial" without a placement
  // answers 2.
  return {{"op", name}, {"placement", placement}};
}
}  // namespace

void RegisterAdsAutomation(AutomationBridge& bridge, Engine::World&) {
  bridge.AddStateField("ads", AdsState);
  bridge.AddCommand("ad", RunAdCommand);
}

}  // namespace App

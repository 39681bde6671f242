/*
 * Builds a text panel over the game and fills it with the current state of the ad, placement and
 * remote configuration objects. BuildAdsDebugView creates the tree once and gives the view its
 * panel and text. Toggle shows or hides the panel, and Update rewrites the text from Report while
 * the panel is open. Report leaves out the details of a source object that does not exist, so it
 * does not depend on all the services having started.
 */
#include "app/AdsDebugView.h"

#include <SDL_keycode.h>
#include <fmt/format.h>

#include "ads/AdMobManager.h"
#include "ads/AdsManager.h"
#include "ads/FirebaseRemoteConfigHelper.h"
#include "ads/RemoteConfigAdsPlacement.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/ads/DesktopAdNetwork.h"
#include "platform/ads/HouseAdPresenter.h"
#include "platform/device/NetworkReachability.h"
#include "platform/firebase/FirebaseApp.h"
#include "platform/firebase/RemoteConfig.h"
#include "screenstack/Manager.h"
#include "screenstack/ManagerState.h"

namespace App {

using namespace Corvane::AdsMediation;

namespace {
// Real seconds between rewrites of the open panel, so the report is not rebuilt every frame.
constexpr float kRefreshSeconds = 0.25f;

const char* YesNo(bool value) {
  return value ? "yes" : "no";
}

// The limit counts bytes and includes the three dots: with 60, a 75-byte text keeps its first 57
// bytes and gains "...". `most` must be at least 3, or the subtraction wraps round.
std::string Shorten(std::string text, std::size_t most) {
  if (text.size() > most) text = text.substr(0, most - 3).append("...");
  return text;
}

// Keeps the order of the list, which is the order of priority where Report passes one; an empty
// list gives "[]".
std::string Networks(const NetworkList& list) {
  std::string text;
  for (auto id : list) text += (text.empty() ? "" : ", ") + CustomMediation::NetworkName(id);
  return "[" + text + "]";
}
}  // namespace

std::string AdsDebugView::Report() {
  std::string out = "<b>ADS</b>\n";
  const Platform::Ads::DesktopAdNetwork* network = Platform::Ads::DesktopAdNetwork::Current();
  if (network) {
    const auto& rules = network->Rules();
    out += fmt::format("Network: {} · fill {} · latency {:.1f} s · {} unit rules\n",
                       rules.offline ? "offline" : "online", YesNo(rules.defaults.fill),
                       rules.defaults.latencySeconds, rules.units.size());
  }
  out += fmt::format("Reachable: {}\n", YesNo(Platform::Network::IsReachable()));
  if (const auto* presenter = Platform::Ads::HouseAdPresenter::Instance()) {
    if (auto banner = presenter->CurrentBanner())
      out +=
          fmt::format("Banner: {} at {:.0f},{:.0f} {:.0f}x{:.0f} · unit …{}\n",
                      banner->visible ? "shown" : "hidden", banner->rect.x, banner->rect.y,
                      banner->rect.w, banner->rect.h, banner->unit.substr(banner->unit.size() - 2));
    if (auto ad = presenter->CurrentFullScreen())
      out += fmt::format("Full-screen: {} · {:.1f} s left · {}\n",
                         Platform::Ads::AdFormatName(ad->format), ad->secondsLeft,
                         ad->closable ? "closable" : "not closable yet");
  }
  // Without a screen stack the pointer is null and the indicator reads "off".
  const Ovix::View::ManagerState* stack = Ovix::View::Manager::Find();
  out += fmt::format("Loading indicator: {}\n", stack && stack->m_LoadingActive ? "on" : "off");
  if (const AdsManager* ads = AdsManager::Existing()) {
    // Both times come from the manager's own clock: with time at 130.5 and the last show at 100,
    // the spacing reads 30.5. A last show below -9000 counts as no show at all and reads "none
    // yet" in place of a huge number.
    const float since = ads->time - ads->timeLastShowInterstitial;
    out += fmt::format("Manager: banner {} · interstitial loading {} · spacing {} of {:.0f} s\n",
                       ads->isShowingBanner ? "on" : "off", YesNo(ads->isLoadingInterstitial),
                       ads->timeLastShowInterstitial < -9000 ? std::string("none yet")
                                                             : fmt::format("{:.1f}", since),
                       AdsManager::TIME_BETWEEN_ADS);
    out += "Default order: " + Networks(ads->defaultAdsNetworkPriority) + "\n";
  }
  // Loaded is tested before mere presence, so an interstitial that exists but is not loaded reads
  // "loading".
  if (const auto* admob = Corvane::AdMob::AdMobManager::instance()) {
    out +=
        fmt::format("AdMob: banner view {} · interstitial {} · rewarded {} · rewarded inter {}\n",
                    YesNo(admob->HasBannerView()),
                    admob->IsInterstitialLoaded() ? "loaded"
                    : admob->HasInterstitial()    ? "loading"
                                                  : "none",
                    YesNo(admob->HasRewardedVideo()), YesNo(admob->HasRewardedInterstitial()));
  }
  if (auto* placements = RemoteConfigAdsPlacement::instance.Get()) {
    out += fmt::format("Placements ({}): {}\n", placements->adsPlacementConfigKey,
                       placements->HooksInstalled() ? "remote table" : "in-app defaults");
    for (auto& [key, record] : placements->configData)
      out += fmt::format("  {}: {} {}\n", key, record.show ? "shown" : "hidden",
                         Networks(record.GetAdNetworkPriority()));
  }
  out += fmt::format("\n<b>REMOTE CONFIG</b>  fetched {}\n",
                     YesNo(FirebaseRemoteConfigHelper::FetchCompleted()));
  // With no default application the heading above stands alone, without keys.
  if (auto* app = Platform::Firebase::FirebaseApp::DefaultInstance()) {
    const Platform::Firebase::RemoteConfig& config = app->GetRemoteConfig();
    for (const std::string& key : config.GetKeys()) {
      const auto value = config.GetValue(key);
      // The cut at 60 bytes keeps one long value from filling the panel.
      out += fmt::format("  {} = {} ({})\n", key, Shorten(value.AsString(), 60),
                         Platform::Firebase::ValueSourceName(value.Source()));
    }
  }
  return out;
}

void AdsDebugView::Toggle() {
  if (Engine::GameObject* open = panel.Get()) {
    open->SetActive(!open->ActiveSelf());
    // Starts the counter at the full interval, so the next Update with the panel open rewrites the
    // text at once instead of showing old text for up to 0.25 s.
    sinceRefresh_ = kRefreshSeconds;
  }
}

void AdsDebugView::Update() {
  // The key is read before the test for a closed panel, or F8 could never open it. An opening here
  // is also refreshed in this same call.
  if (Engine::Input::Of(GetWorld()).KeyPressed(SDLK_F8)) Toggle();
  Engine::GameObject* open = panel.Get();
  if (!open || !open->ActiveSelf()) return;
  // Adds up time, not frames, so the pace does not follow the frame rate: at 60 frames a second a
  // rewrite comes about every 15 frames.
  sinceRefresh_ += GetWorld().GetTime().RealDeltaTime();
  if (sinceRefresh_ < kRefreshSeconds) return;
  // Back to zero, not down by one interval, so a long frame brings one rewrite and no catching up.
  sinceRefresh_ = 0;
  if (Engine::Text* text = report.Get()) text->SetText(Report());
}

void BuildAdsDebugView(Engine::GameObject& root) {
  root.SetName("AdsDebugView");
  root.AddComponent<Engine::RectTransform>();
  auto& scaler = root.AddComponent<Engine::CanvasScaler>();
  scaler.matchWidthOrHeight = 0.5f;
  root.AddComponent<Engine::Canvas>().sortingOrder = AdsDebugView::kSortingOrder;
  // The view sits on the root, not on the panel, so hiding the panel does not switch off the
  // Update that listens for F8.
  AdsDebugView& view = root.AddComponent<AdsDebugView>();

  Engine::GameObject& tab = root.CreateChild("AdsDebugTab");
  auto& tabRect = tab.AddComponent<Engine::RectTransform>();
  // Equal anchors pin the tab to one point of the left edge, so sizeDelta is its full size.
  tabRect.SetAnchors({0, 0.42f}, {0, 0.42f});
  tabRect.pivot = {0, 1};
  tabRect.anchoredPosition = {0, -60};
  tabRect.sizeDelta = {96, 72};
  tab.AddComponent<Engine::Image>().color = {0.05f, 0.07f, 0.16f, 0.8f};
  // The click handler holds a Ref and tests it, so a click after the view is gone does nothing.
  Engine::Ref<AdsDebugView> owner(view);
  tab.AddComponent<Engine::Button>().onClick.Add([owner] {
    if (owner) owner->Toggle();
  });
  Engine::GameObject& tabLabel = tab.CreateChild("Label");
  auto& tabLabelRect = tabLabel.AddComponent<Engine::RectTransform>();
  // Anchors at opposite corners with a zero sizeDelta make the label fill the tab.
  tabLabelRect.SetAnchors({0, 0}, {1, 1});
  tabLabelRect.sizeDelta = {0, 0};
  auto& tabText = tabLabel.AddComponent<Engine::Text>();
  tabText.SetText("ADS");
  tabText.bold = true;
  tabText.fontSize = 28;
  tabText.alignment = Engine::TextAnchor::MiddleCenter;

  Engine::GameObject& sheet = root.CreateChild("AdsDebugPanel");
  auto& sheetRect = sheet.AddComponent<Engine::RectTransform>();
  sheetRect.SetAnchors({0, 0}, {1, 1});
  // The left inset of 110 clears the 96-wide tab, which stays free to close the panel again.
  sheetRect.SetOffsetMin({110, 220});
  sheetRect.SetOffsetMax({-20, -220});
  sheet.AddComponent<Engine::Image>().color = {0.04f, 0.06f, 0.14f, 0.88f};
  Engine::GameObject& body = sheet.CreateChild("AdsDebugReport");
  auto& bodyRect = body.AddComponent<Engine::RectTransform>();
  bodyRect.SetAnchors({0, 0}, {1, 1});
  bodyRect.SetOffsetMin({20, 20});
  bodyRect.SetOffsetMax({-20, -20});
  auto& text = body.AddComponent<Engine::Text>();
  text.fontSize = 26;
  text.color = {0.85f, 0.95f, 1, 1};
  text.raycastTarget = false;
  // Toggle and Update work through these two links; without the panel both do nothing to the
  // display.
  view.panel = sheet;
  view.report = text;
  sheet.SetActive(false);
}

}  // namespace App

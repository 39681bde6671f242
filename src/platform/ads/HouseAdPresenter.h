#pragma once
// Draws the desktop network's house ads: the banner of the banner view that is shown, at its
// position, and one full-screen ad at a time over everything, taking all input. While a
// full-screen ad is up the game is paused as a phone pauses an app under an ad (time scale 0,
// music paused); closing it restores both. An interstitial's close button ("AdCloseButton")
// appears after the network's delay; a rewarded ad counts down to its reward and can be closed
// early without it. The back key closes a full-screen ad once it can be closed and never reaches
// the screens under it.
//
// Main thread. One per world, on the persistent scene.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/HandlerList.h"
#include "engine/core/Ref.h"
#include "engine/render/Geometry.h"
#include "platform/ads/AdTypes.h"
#include "platform/ads/DesktopAdNetwork.h"

namespace Engine {
class GameObject;
class Image;
class Text;
class RectTransform;
}  // namespace Engine

namespace Platform::Ads {

class HouseAdPresenter final : public Engine::Component {
 public:
  static constexpr int kBannerSortingOrder = 29000;
  static constexpr int kFullScreenSortingOrder = 32000;
  static constexpr const char* kCloseButtonName = "AdCloseButton";

  // The house creatives; the generator draws each as a banner and as portrait and landscape
  // full-screen art under "Ads/".
  static constexpr const char* kCreatives[] = {"DailyStages", "StoryMap", "FindThemAll"};
  static std::string BannerArtPath(int creative);
  static std::string BannerBackPath(int creative);
  static std::string FullScreenArtPath(int creative, bool landscape);

  struct FullScreenRequest {
    AdFormat format = AdFormat::Interstitial;
    std::string unit;
    int creative = 0;
    // Main thread, once each.
    std::function<void()> onEarned;
    std::function<void()> onDismissed;
  };
  struct BannerInfo {
    std::string unit;
    Engine::RectF rect;  // screen pixels, origin top-left
    bool visible = false;
  };
  struct FullScreenInfo {
    AdFormat format;
    std::string unit;
    double secondsLeft;
    bool closable;
    bool earned;
  };

  explicit HouseAdPresenter(DesktopAdNetwork& network) : network_(network) {}
  static HouseAdPresenter* Instance() { return instance.Get(); }

  void ShowBanner(int id, const std::string& unit, AdSize size, AdViewPosition position,
                  int creative);
  void HideBanner(int id);
  void RemoveBanner(int id);
  void SetBannerCreative(int id, int creative);
  bool IsBannerShown(int id) const;

  // False when another full-screen ad is up.
  bool PresentFullScreen(FullScreenRequest request);
  // Closes the full-screen ad if it can be closed now; false otherwise.
  bool CloseFullScreen();

  // The banner on screen (or the last one shown, hidden), for the bridge and debug view.
  std::optional<BannerInfo> CurrentBanner() const;
  std::optional<FullScreenInfo> CurrentFullScreen() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void LateUpdate() override;

 private:
  struct BannerSlot {
    std::string unit;
    AdSize size;
    AdViewPosition position = AdViewPosition::Bottom;
    int creative = 0;
    bool visible = false;
  };
  struct Showing {
    FullScreenRequest request;
    double elapsed = 0;
    bool earned = false;
    float savedTimeScale = 1;
    bool pausedMusic = false;
  };

  Engine::RectF BannerRect(const BannerSlot& slot) const;
  void BuildBannerView();
  void PlaceBanner();
  void BuildFullScreenView();
  void LayoutFullScreen();
  void RefreshFullScreenTexts();
  void HandleBackKey();
  bool Closable() const;
  double SecondsLeft() const;
  void Finish();

  static Engine::Ref<HouseAdPresenter> instance;
  DesktopAdNetwork& network_;
  std::map<int, BannerSlot> banners_;
  int shownBanner_ = 0;  // id of the banner on screen, 0 for none
  int lastBanner_ = 0;
  std::optional<Showing> showing_;
  Engine::HandlerId backSystem_ = 0;

  Engine::Ref<Engine::GameObject> bannerRoot_;
  Engine::Ref<Engine::RectTransform> bannerRect_;
  Engine::Ref<Engine::Image> bannerArt_;
  Engine::Ref<Engine::Image> bannerBack_;
  Engine::Ref<Engine::Text> bannerFallback_;
  int bannerArtFor_ = -1;
  Engine::SizeI bannerLaidFor_{0, 0};

  Engine::Ref<Engine::GameObject> fullRoot_;
  Engine::Ref<Engine::Image> fullArt_;
  Engine::Ref<Engine::Text> fullFallback_;
  Engine::Ref<Engine::RectTransform> artRect_;
  Engine::Ref<Engine::RectTransform> badgeRect_;
  Engine::Ref<Engine::RectTransform> countdownRect_;
  Engine::Ref<Engine::Text> countdownText_;
  Engine::Ref<Engine::GameObject> closeButton_;
  Engine::Ref<Engine::RectTransform> closeRect_;
  Engine::SizeI fullLaidFor_{0, 0};
};

}  // namespace Platform::Ads

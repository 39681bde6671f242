/*
 * Puts house ads on the engine's UI: a banner strip and one full-screen ad, each on its own canvas
 * that is built on first need, then kept and switched on and off. Banner calls edit slots in
 * banners_, and PlaceBanner redraws from the slot that shownBanner_ names. A full-screen ad runs
 * from PresentFullScreen, through Update for its clock, reward and texts, to Finish; showing_
 * holds its state and is also the test for "an ad is up". LateUpdate lays both out again when the
 * screen size changes.
 */
#include "platform/ads/HouseAdPresenter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Platform::Ads {

// Set by the first presenter to wake and cleared by that same one in OnDestroy, so a duplicate
// being destroyed leaves it alone.
Engine::Ref<HouseAdPresenter> HouseAdPresenter::instance;

namespace {
constexpr const char* kUiAtlas = "UI/UiAtlas";
constexpr int kCreativeCount = static_cast<int>(std::size(HouseAdPresenter::kCreatives));
const Engine::Color kBannerBand{0.11f, 0.14f, 0.25f, 1};
const Engine::Color kBackdrop{0.07f, 0.09f, 0.18f, 1};

// Brings any index into 0..2. The second step is for negative input, where % keeps the sign: -1
// gives -1, then +3 and % 3 give 2; 4 gives 1.
int Wrap(int creative) {
  return ((creative % kCreativeCount) + kCreativeCount) % kCreativeCount;
}

// Null when there is no open graphics service; callers then take the same text fallback as for
// missing art.
Engine::SpritePtr LoadArt(Engine::World& world, const std::string& path) {
  Engine::Graphics* graphics = world.FindService<Engine::Graphics>();
  if (!graphics || !graphics->IsOpen()) return nullptr;
  return graphics->LoadSprite(path);
}

// A null result makes the builder use a flat colour or a letter, so the view works without the
// atlas.
Engine::SpritePtr UiSprite(Engine::World& world, const char* name) {
  Engine::Graphics* graphics = world.FindService<Engine::Graphics>();
  if (!graphics || !graphics->IsOpen()) return nullptr;
  return graphics->FindAtlasSprite(kUiAtlas, name);
}

// Elements here are placed in screen pixels from the top-left (the canvases are unscaled).
void Place(Engine::RectTransform& rect, const Engine::RectF& pixels, Engine::SizeI screen) {
  // UI y grows upwards from the bottom-left anchor, so y is flipped: on a 1920 high screen a 50
  // high box at y 0 gets 1920 - 0 - 50 = 1870 for its lower edge.
  rect.SetAnchors({0, 0}, {0, 0});
  rect.pivot = {0, 0};
  rect.anchoredPosition = {pixels.x, static_cast<float>(screen.h) - pixels.y - pixels.h};
  rect.sizeDelta = {pixels.w, pixels.h};
}

Engine::RectTransform& Stretch(Engine::GameObject& object) {
  auto& rect = object.AddComponent<Engine::RectTransform>();
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
  return rect;
}

// Scale factor 1 keeps one canvas unit equal to one screen pixel, which the arithmetic in Place
// and the layout methods relies on.
Engine::GameObject& PixelCanvas(Engine::GameObject& parent, const char* name, int order) {
  Engine::GameObject& root = parent.CreateChild(name);
  root.AddComponent<Engine::RectTransform>();
  auto& scaler = root.AddComponent<Engine::CanvasScaler>();
  scaler.uiScaleMode = Engine::ScaleMode::ConstantPixelSize;
  scaler.scaleFactor = 1;
  root.AddComponent<Engine::Canvas>().sortingOrder = order;
  return root;
}

// The creative's own lettering stands in when its art is missing from the package.
const char* FallbackText(int creative) {
  // Wrapped first, so the default case is index 2 alone and an out-of-range creative gets the text
  // that matches its art path.
  switch (Wrap(creative)) {
    case 0:
      return "Double Take\nA new stage every day";
    case 1:
      return "Double Take\n60 stages on the story map";
    default:
      return "Double Take\nMake your own stages";
  }
}
}  // namespace

std::string HouseAdPresenter::BannerArtPath(int creative) {
  return fmt::format("Ads/HouseBanner_{}", kCreatives[Wrap(creative)]);
}

std::string HouseAdPresenter::BannerBackPath(int creative) {
  return fmt::format("Ads/HouseBannerBack_{}", kCreatives[Wrap(creative)]);
}

// Creative 4 in landscape wraps to 1 and gives "Ads/HouseFull_StoryMap_Landscape".
std::string HouseAdPresenter::FullScreenArtPath(int creative, bool landscape) {
  return fmt::format("Ads/HouseFull_{}_{}", kCreatives[Wrap(creative)],
                     landscape ? "Landscape" : "Portrait");
}

void HouseAdPresenter::Awake() {
  // A second presenter removes its own object and returns before it registers a back-key system,
  // so one handler at most consumes the key.
  if (instance && instance.Get() != this) {
    GetWorld().Destroy(&GetGameObject());
    return;
  }
  instance = this;
  // Before the screens' Update, so the back key under an ad never reaches them.
  backSystem_ = GetWorld().AddSystem(Engine::FramePhase::UiEvents, [this] { HandleBackKey(); });
}

void HouseAdPresenter::OnDestroy() {
  // A duplicate that left Awake early has no system (0) and is not the instance, so these guards
  // make its teardown do nothing.
  if (backSystem_) GetWorld().RemoveSystem(backSystem_);
  if (instance.Get() == this) instance.Reset();
  // If the presenter goes while an ad is up, Finish will not run, and the world would stay at time
  // scale 0.
  if (showing_) GetWorld().GetTime().SetTimeScale(showing_->savedTimeScale);
}

// --- Banner ---------------------------------------------------------------------------------

void HouseAdPresenter::ShowBanner(int id, const std::string& unit, AdSize size,
                                  AdViewPosition position, int creative) {
  // Creates the slot on first use and overwrites it on a repeat. The id must not be 0, which
  // shownBanner_ and lastBanner_ use for "none".
  BannerSlot& slot = banners_[id];
  slot.unit = unit;
  slot.size = size;
  slot.position = position;
  slot.creative = creative;
  slot.visible = true;
  // One banner slot on screen: the latest shown banner view takes it.
  if (shownBanner_ && shownBanner_ != id) banners_[shownBanner_].visible = false;
  // lastBanner_ outlives a hide, so CurrentBanner can still report the banner after shownBanner_
  // has gone back to 0.
  shownBanner_ = lastBanner_ = id;
  PlaceBanner();
}

void HouseAdPresenter::HideBanner(int id) {
  const auto it = banners_.find(id);
  if (it == banners_.end()) return;
  it->second.visible = false;
  // Hiding a view that has already lost the screen to another must not take the newer banner down.
  if (shownBanner_ == id) shownBanner_ = 0;
  PlaceBanner();
}

void HouseAdPresenter::RemoveBanner(int id) {
  // Hide first, while the slot still exists: HideBanner returns early for an unknown id, and
  // shownBanner_ would keep naming the erased slot.
  HideBanner(id);
  banners_.erase(id);
  if (lastBanner_ == id) lastBanner_ = 0;
}

void HouseAdPresenter::SetBannerCreative(int id, int creative) {
  // A hidden banner just remembers the creative; its art is loaded when it is next shown.
  if (const auto it = banners_.find(id); it != banners_.end()) it->second.creative = creative;
  if (id == shownBanner_) PlaceBanner();
}

bool HouseAdPresenter::IsBannerShown(int id) const {
  // The test for 0 matters, since with nothing shown shownBanner_ is 0 too and would match.
  return id != 0 && shownBanner_ == id;
}

// Computed afresh from the current screen size on each call, so a hidden banner's rectangle is
// also up to date.
Engine::RectF HouseAdPresenter::BannerRect(const BannerSlot& slot) const {
  const Engine::SizeI screen = Engine::Canvas::ScreenSizeOf(GetWorld());
  const float sw = static_cast<float>(screen.w), sh = static_cast<float>(screen.h);
  float w = static_cast<float>(slot.size.width());
  float h = static_cast<float>(slot.size.height());
  // An adaptive banner takes its height from the network's function for the slot's width, or 50 if
  // none is set. Other sizes use their own height.
  if (slot.size.type() == AdSize::Type::AnchoredAdaptive && network_.adaptiveBannerHeight)
    h = network_.adaptiveBannerHeight(slot.size.width());
  else if (slot.size.type() == AdSize::Type::AnchoredAdaptive)
    h = 50;
  // The inner max keeps the upper bound at 1 or more, because std::clamp is undefined when the
  // bounds cross, as they would on a screen of size 0.
  w = std::clamp(w, 1.f, std::max(1.f, sw));
  h = std::clamp(h, 1.f, std::max(1.f, sh));
  // Starts as bottom centre and the cases change just what differs. On a 1080 x 1920 screen a 320
  // x 50 banner gets x (1080 - 320) / 2 = 380 and y 1870. Floor keeps centred edges on whole
  // pixels.
  float x = std::floor((sw - w) / 2), y = sh - h;
  switch (slot.position) {
    case AdViewPosition::Top:
      y = 0;
      break;
    case AdViewPosition::TopLeft:
      x = 0, y = 0;
      break;
    case AdViewPosition::TopRight:
      x = sw - w, y = 0;
      break;
    case AdViewPosition::BottomLeft:
      x = 0;
      break;
    case AdViewPosition::BottomRight:
      x = sw - w;
      break;
    case AdViewPosition::Center:
      y = std::floor((sh - h) / 2);
      break;
    case AdViewPosition::Bottom:
      break;
  }
  return {x, y, w, h};
}

// Builds a band that carries the back picture, with the art and the fallback text stretched over
// it. Only the band is positioned later; its children follow.
void HouseAdPresenter::BuildBannerView() {
  Engine::GameObject& root = PixelCanvas(GetGameObject(), "AdBanner", kBannerSortingOrder);
  bannerRoot_ = root;
  Engine::GameObject& band = root.CreateChild("AdBannerView");
  bannerRect_ = band.AddComponent<Engine::RectTransform>();
  bannerBack_ = band.AddComponent<Engine::Image>();
  bannerBack_->color = kBannerBand;
  Engine::GameObject& art = band.CreateChild("AdBannerArt");
  Stretch(art);
  auto& image = art.AddComponent<Engine::Image>();
  image.preserveAspect = true;
  // The art and the text let taps through, so the band behind them is what receives a tap on the
  // banner.
  image.raycastTarget = false;
  bannerArt_ = image;
  Engine::GameObject& fallback = band.CreateChild("AdBannerText");
  Stretch(fallback);
  auto& text = fallback.AddComponent<Engine::Text>();
  text.alignment = Engine::TextAnchor::MiddleCenter;
  text.bestFit = true;
  text.maxSize = 40;
  text.raycastTarget = false;
  bannerFallback_ = text;
}

void HouseAdPresenter::PlaceBanner() {
  // With no banner shown the id is 0, which finds no slot, so hide and remove end in this branch
  // as well.
  const auto it = banners_.find(shownBanner_);
  if (it == banners_.end() || !it->second.visible) {
    if (Engine::GameObject* root = bannerRoot_.Get()) root->SetActive(false);
    return;
  }
  if (!bannerRoot_) BuildBannerView();
  bannerRoot_->SetActive(true);
  const BannerSlot& slot = it->second;
  const Engine::SizeI screen = Engine::Canvas::ScreenSizeOf(GetWorld());
  // Remembered so that LateUpdate can tell when the screen has changed since this layout.
  bannerLaidFor_ = screen;
  Place(*bannerRect_, BannerRect(slot), screen);
  // Sprites are reloaded only when the wrapped creative changes; a move or a resize reuses them.
  // bannerArtFor_ starts at -1, which Wrap never returns, so the first placement loads.
  if (bannerArtFor_ != Wrap(slot.creative)) {
    bannerArtFor_ = Wrap(slot.creative);
    Engine::SpritePtr art = LoadArt(GetWorld(), BannerArtPath(slot.creative));
    // The back picture is used only together with the art; the fallback text gets the plain band.
    Engine::SpritePtr back = art ? LoadArt(GetWorld(), BannerBackPath(slot.creative)) : nullptr;
    bannerBack_->SetSprite(back);
    // White leaves the sprite's own colours untinted. Without a sprite the colour itself is what
    // shows.
    bannerBack_->color = back ? Engine::Color{1, 1, 1, 1} : kBannerBand;
    bannerArt_->SetSprite(art);
    bannerArt_->GetGameObject().SetActive(art != nullptr);
    bannerFallback_->SetText(art ? "" : FallbackText(slot.creative));
  }
}

std::optional<HouseAdPresenter::BannerInfo> HouseAdPresenter::CurrentBanner() const {
  // Falls back to the last banner after a hide; after RemoveBanner of that banner both ids are 0
  // and nothing is reported.
  const int id = shownBanner_ ? shownBanner_ : lastBanner_;
  const auto it = banners_.find(id);
  if (it == banners_.end()) return std::nullopt;
  return BannerInfo{it->second.unit, BannerRect(it->second), it->second.visible};
}

// --- Full-screen ads --------------------------------------------------------------------------

bool HouseAdPresenter::PresentFullScreen(FullScreenRequest request) {
  // Refused before anything is changed, so the request's callbacks are not called and the running
  // ad keeps its saved time scale.
  if (showing_) return false;
  Showing show;
  show.request = std::move(request);
  Engine::Time& time = GetWorld().GetTime();
  // Must be read before the scale is set to 0, as Finish puts this value back.
  show.savedTimeScale = time.TimeScale();
  time.SetTimeScale(0);
  // Music that is silent or already paused is left alone and not marked, so closing the ad does
  // not start music the game had stopped.
  if (Engine::Audio* audio = GetWorld().FindService<Engine::Audio>();
      audio && audio->Music().playing && !audio->Music().paused) {
    audio->PauseMusic();
    show.pausedMusic = true;
  }
  // Set before the layout and text calls below, which read the request and the time left from it.
  showing_ = std::move(show);
  if (!fullRoot_) BuildFullScreenView();
  fullRoot_->SetActive(true);
  // The orientation is chosen once, when the ad opens; a square screen counts as portrait. A later
  // resize moves the elements but keeps this picture.
  const bool landscape = [&] {
    const Engine::SizeI s = Engine::Canvas::ScreenSizeOf(GetWorld());
    return s.w > s.h;
  }();
  Engine::SpritePtr art =
      LoadArt(GetWorld(), FullScreenArtPath(showing_->request.creative, landscape));
  fullArt_->SetSprite(art);
  fullArt_->GetGameObject().SetActive(art != nullptr);
  fullFallback_->SetText(art ? "" : FallbackText(showing_->request.creative));
  // No real screen is 0 x 0, so this forces a full layout even if the size is the same as for the
  // previous ad.
  fullLaidFor_ = {0, 0};
  LayoutFullScreen();
  // Sets the countdown and the close button now, so the first frame does not show what the
  // previous ad left there.
  RefreshFullScreenTexts();
  Engine::Log::Info("House ad: {} {} shown", AdFormatName(showing_->request.format),
                    showing_->request.unit);
  return true;
}

void HouseAdPresenter::BuildFullScreenView() {
  // Its sorting order, 32000, is above the banner's 29000, so the ad covers the banner too.
  Engine::GameObject& root = PixelCanvas(GetGameObject(), "AdFullScreen", kFullScreenSortingOrder);
  fullRoot_ = root;
  // The backdrop takes every tap that is not the close button's.
  Engine::GameObject& backdrop = root.CreateChild("AdBackdrop");
  Stretch(backdrop);
  backdrop.AddComponent<Engine::Image>().color = kBackdrop;

  Engine::GameObject& art = root.CreateChild("AdCreative");
  artRect_ = art.AddComponent<Engine::RectTransform>();
  auto& image = art.AddComponent<Engine::Image>();
  image.preserveAspect = true;
  // Taps on the picture fall through to the backdrop, which swallows them.
  image.raycastTarget = false;
  fullArt_ = image;
  Engine::GameObject& fallback = root.CreateChild("AdCreativeText");
  Stretch(fallback);
  auto& fallbackText = fallback.AddComponent<Engine::Text>();
  fallbackText.alignment = Engine::TextAnchor::MiddleCenter;
  fallbackText.fontSize = 64;
  fallbackText.raycastTarget = false;
  fullFallback_ = fallbackText;

  Engine::GameObject& badge = root.CreateChild("AdBadge");
  badgeRect_ = badge.AddComponent<Engine::RectTransform>();
  auto& badgeImage = badge.AddComponent<Engine::Image>();
  // The sliced sprite keeps its corners when the badge is resized; the flat colour stands in
  // without the atlas.
  if (Engine::SpritePtr tag = UiSprite(GetWorld(), "Button_Yellow")) {
    badgeImage.SetSprite(tag);
    badgeImage.type = Engine::ImageType::Sliced;
    badgeImage.pixelsPerUnitMultiplier = 2.5f;
  } else {
    badgeImage.color = {1, 0.8f, 0.2f, 1};
  }
  Engine::GameObject& badgeLabel = badge.CreateChild("Label");
  Stretch(badgeLabel);
  auto& badgeText = badgeLabel.AddComponent<Engine::Text>();
  badgeText.SetText("Ad");
  badgeText.bold = true;
  badgeText.bestFit = true;
  badgeText.maxSize = 60;
  badgeText.color = {0.11f, 0.14f, 0.25f, 1};
  badgeText.alignment = Engine::TextAnchor::MiddleCenter;

  Engine::GameObject& countdown = root.CreateChild("AdCountdown");
  countdownRect_ = countdown.AddComponent<Engine::RectTransform>();
  auto& pill = countdown.AddComponent<Engine::Image>();
  if (Engine::SpritePtr panel = UiSprite(GetWorld(), "Panel_Dark")) {
    pill.SetSprite(panel);
    pill.type = Engine::ImageType::Sliced;
    pill.pixelsPerUnitMultiplier = 1.6f;
  } else {
    pill.color = {0.07f, 0.09f, 0.18f, 0.78f};
  }
  Engine::GameObject& countdownLabel = countdown.CreateChild("Label");
  Engine::RectTransform& countdownInset = Stretch(countdownLabel);
  // Fixed insets, not scaled with the screen: at the 430 x 84 reference size the text gets 374 x
  // 68.
  countdownInset.SetOffsetMin({28, 8});
  countdownInset.SetOffsetMax({-28, -8});
  auto& countdownText = countdownLabel.AddComponent<Engine::Text>();
  countdownText.bold = true;
  countdownText.bestFit = true;
  countdownText.maxSize = 56;
  countdownText.wrap = false;
  countdownText.alignment = Engine::TextAnchor::MiddleCenter;
  countdownText_ = countdownText;

  Engine::GameObject& close = root.CreateChild(kCloseButtonName);
  closeButton_ = close;
  closeRect_ = close.AddComponent<Engine::RectTransform>();
  auto& closeImage = close.AddComponent<Engine::Image>();
  if (Engine::SpritePtr round = UiSprite(GetWorld(), "ButtonRound_Grey"))
    closeImage.SetSprite(round);
  else
    closeImage.color = {0.3f, 0.33f, 0.42f, 1};
  // The handler holds a Ref and tests it, so a click that comes after the presenter is gone does
  // nothing.
  Engine::Ref<HouseAdPresenter> self(this);
  close.AddComponent<Engine::Button>().onClick.Add([self] {
    if (self) self->CloseFullScreen();
  });
  Engine::GameObject& glyph = close.CreateChild("Glyph");
  auto& glyphRect = Stretch(glyph);
  // The insets add up to 36 both ways, leaving 96 x 96 of a 132 pixel button; 22 below and 14
  // above lift the glyph 4 pixels from the centre.
  glyphRect.SetOffsetMin({18, 22});
  glyphRect.SetOffsetMax({-18, -14});
  if (Engine::SpritePtr cross = UiSprite(GetWorld(), "Close")) {
    auto& glyphImage = glyph.AddComponent<Engine::Image>();
    glyphImage.SetSprite(cross);
    glyphImage.preserveAspect = true;
    glyphImage.raycastTarget = false;
  } else {
    auto& glyphText = glyph.AddComponent<Engine::Text>();
    glyphText.SetText("X");
    glyphText.bold = true;
    glyphText.bestFit = true;
    glyphText.alignment = Engine::TextAnchor::MiddleCenter;
    glyphText.raycastTarget = false;
  }
}

void HouseAdPresenter::LayoutFullScreen() {
  const Engine::SizeI screen = Engine::Canvas::ScreenSizeOf(GetWorld());
  // LateUpdate calls this each frame while an ad is up, so an unchanged size has to cost nothing.
  if (screen.w == fullLaidFor_.w && screen.h == fullLaidFor_.h) return;
  fullLaidFor_ = screen;
  const float sw = static_cast<float>(screen.w), sh = static_cast<float>(screen.h);
  // Controls keep a phone's proportions: 1080 pixels of the short side is the reference.
  const float unit = std::min(sw, sh) / 1080.f;
  // At 1080 x 1920 the unit is 1: the close button's left edge is 1080 - 36 - 132 = 912 and the
  // countdown's is 912 - 24 - 430 = 458. At 720 wide all of these shrink by a third.
  const float margin = 36 * unit;
  Place(*artRect_, {0, 0, sw, sh}, screen);
  Place(*badgeRect_, {margin, margin, 96 * unit, 64 * unit}, screen);
  const float close = 132 * unit;
  Place(*closeRect_, {sw - margin - close, margin, close, close}, screen);
  const float countW = 430 * unit, countH = 84 * unit;
  // Adding half the height difference, (132 - 84) / 2 = 24, centres the countdown on the close
  // button's row.
  Place(*countdownRect_,
        {sw - margin - close - 24 * unit - countW, margin + (close - countH) / 2, countW, countH},
        screen);
}

// Both rewarded formats share one duration. The result stops at 0, so callers can test for the end
// without meeting a negative time.
double HouseAdPresenter::SecondsLeft() const {
  if (!showing_) return 0;
  const AdNetworkRules& rules = network_.Rules();
  const double total = showing_->request.format == AdFormat::Interstitial
                           ? rules.interstitialCloseDelay
                           : rules.rewardedSeconds;
  return std::max(0.0, total - showing_->elapsed);
}

bool HouseAdPresenter::Closable() const {
  if (!showing_) return false;
  // A rewarded ad can be left at any time, without its reward.
  if (showing_->request.format != AdFormat::Interstitial) return true;
  // An interstitial has to run out its delay; both the close button and the back key go through
  // this test.
  return SecondsLeft() <= 0;
}

void HouseAdPresenter::RefreshFullScreenTexts() {
  if (!showing_) return;
  // Rounded up, so 4.2 seconds reads 5 and 0 appears only when the time is really over, on the
  // same refresh that shows the close button.
  const int seconds = static_cast<int>(std::ceil(SecondsLeft()));
  std::string text;
  if (showing_->request.format == AdFormat::Interstitial)
    text = seconds > 0 ? fmt::format("Close in {}", seconds) : "";
  else
    text = showing_->earned ? "Reward earned!" : fmt::format("Reward in {} s", seconds);
  countdownText_->SetText(text);
  // An empty text hides the whole pill, not just its label.
  countdownRect_->GetGameObject().SetActive(!text.empty());
  closeButton_->SetActive(Closable());
}

void HouseAdPresenter::Update() {
  if (showing_) {
    // Real time: the game's own clock stands still under the ad.
    showing_->elapsed += GetWorld().GetTime().RealDeltaTime();
    if (showing_->request.format != AdFormat::Interstitial && !showing_->earned &&
        SecondsLeft() <= 0) {
      // Set before the callback, so the reward is given once even though the time left stays at 0
      // on later frames.
      showing_->earned = true;
      if (showing_->request.onEarned) showing_->request.onEarned();
    }
    // The reward callback may have closed the ad; the refresh checks showing_ again for that
    // reason.
    RefreshFullScreenTexts();
  }
}

void HouseAdPresenter::LateUpdate() {
  const Engine::SizeI screen = Engine::Canvas::ScreenSizeOf(GetWorld());
  // Catches a window resize or a rotation, which no banner call would announce.
  if (shownBanner_ && (screen.w != bannerLaidFor_.w || screen.h != bannerLaidFor_.h)) PlaceBanner();
  if (showing_) LayoutFullScreen();
}

void HouseAdPresenter::HandleBackKey() {
  if (!showing_) return;
  Engine::Input& input = Engine::Input::Of(GetWorld());
  if (!input.BackPressed()) return;
  // Consumed even while the ad cannot be closed yet, so an early press is lost and does not reach
  // the screen below.
  input.ConsumeBack();
  CloseFullScreen();
}

bool HouseAdPresenter::CloseFullScreen() {
  // Also false when no ad is up, which protects Finish: it reads showing_ without a test.
  if (!Closable()) return false;
  Finish();
  return true;
}

void HouseAdPresenter::Finish() {
  // Moved out and cleared first, because the dismissal callback at the end may present the next
  // ad, and that is refused while showing_ is set.
  Showing show = std::move(*showing_);
  showing_.reset();
  if (Engine::GameObject* root = fullRoot_.Get()) root->SetActive(false);
  // The picture (8 MB for a phone's screen) goes with the ad, not with the session.
  if (Engine::Image* art = fullArt_.Get()) art->SetSprite(nullptr);
  // Restored before the callback as well; otherwise an ad opened from it would save 0 as the
  // game's time scale.
  GetWorld().GetTime().SetTimeScale(show.savedTimeScale);
  if (Engine::Audio* audio = GetWorld().FindService<Engine::Audio>(); audio && show.pausedMusic)
    audio->ResumeMusic();
  Engine::Log::Info("House ad: {} {} closed{}", AdFormatName(show.request.format),
                    show.request.unit, show.earned ? " after its reward" : "");
  // Runs last, when the view is hidden and time and music are back, so the callback finds the game
  // as it was before the ad.
  if (show.request.onDismissed) show.request.onDismissed();
}

std::optional<HouseAdPresenter::FullScreenInfo> HouseAdPresenter::CurrentFullScreen() const {
  if (!showing_) return std::nullopt;
  return FullScreenInfo{showing_->request.format, showing_->request.unit, SecondsLeft(), Closable(),
                        showing_->earned};
}

}  // namespace Platform::Ads

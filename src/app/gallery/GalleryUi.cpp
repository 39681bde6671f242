/*
 * Builds the gallery's canvas: a bottom panel with a page scroller, a tab bar and a page label,
 * plus a hint band over the pictures. Tabs and pages are tied only by index, and the scroller's
 * page event updates the label. After the build, a layout component on the canvas root runs each
 * frame, moves the panel when the screen turns and hands the remaining screen area to the two
 * picture cameras, which it finds by name.
 */
#include "app/gallery/GalleryUi.h"

#include <fmt/format.h>

#include <array>

#include "app/gallery/GalleryPages.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectMask2D.h"
#include "menus/UiKit.h"

namespace App::Gallery {

using namespace Engine;
using namespace UiKit;

namespace {

constexpr float kPanelHeight = 860;  // canvas units, portrait

// Gives the picture cameras whatever the panel leaves: above it in portrait, beside it in
// landscape; each camera gets half.
class GalleryLayout : public Component {
 public:
  // BuildUi fills both references after adding the component; without a panel LateUpdate does
  // nothing, and without a band only the band's resizing is skipped.
  Ref<RectTransform> panel;
  Ref<RectTransform> band;

 protected:
  void LateUpdate() override {
    RectTransform* p = panel.Get();
    if (!p) return;
    const SizeI screen = Graphics::Of(GetWorld()).ScreenSize();
    if (screen.w <= 0 || screen.h <= 0) return;
    const bool landscape = screen.w > screen.h;
    // The stored orientation starts empty, which differs from both true and false, so the first
    // frame with a valid screen size applies the anchors too. A square screen counts as portrait.
    if (landscape != landscape_) {
      landscape_ = landscape;
      // Portrait keeps the reference width; landscape the reference height, so the pages'
      // fixed layout always has room.
      if (auto* scaler = GetGameObject().GetComponent<CanvasScaler>())
        scaler->matchWidthOrHeight = landscape ? 1.f : 0.f;
      // In landscape the hint band shrinks to the left half, where the pictures are, so it does
      // not cover the panel.
      if (RectTransform* b = band.Get()) b->anchorMax = {landscape ? 0.5f : 1.f, 1};
      if (landscape) {
        p->SetAnchors({0.5f, 0}, {1, 1});
        p->SetOffsetMin({0, 0});
        p->SetOffsetMax({0, 0});
      } else {
        p->SetAnchors({0, 0}, {1, 0});
        p->SetOffsetMin({0, 0});
        p->SetOffsetMax({0, kPanelHeight});
      }
    }
    // Worked out each frame, not just on a turn, so the viewports follow a resized window and
    // cameras that appear later.
    const RectF r = p->ScreenRect();
    Camera* top = FindCamera("TopCamera");
    Camera* bottom = FindCamera("BottomCamera");
    if (!top || !bottom) return;
    if (landscape) {
      const float w = r.x / static_cast<float>(screen.w);
      top->viewportRect = {0, 0.5f, w, 0.5f};
      bottom->viewportRect = {0, 0, w, 0.5f};
    } else {
      // Viewports are fractions of the screen measured from the bottom. On a 1080x1920 screen the
      // panel is 860 pixels high, so free is about 0.55: the top camera starts at 0.72, the bottom
      // one at 0.45, and each is 0.28 high.
      const float free = 1 - r.h / static_cast<float>(screen.h);
      top->viewportRect = {0, 1 - free / 2, 1, free / 2};
      bottom->viewportRect = {0, 1 - free, 1, free / 2};
    }
  }

 private:
  // Returns the first camera whose object has this exact name, or null, so renaming a camera
  // object stops the viewport updates.
  Camera* FindCamera(const char* name) const {
    for (Camera* c : Graphics::Of(GetWorld()).Cameras())
      if (c->GetGameObject().Name() == name) return c;
    return nullptr;
  }
  std::optional<bool> landscape_;
};

}  // namespace

void BuildUi(Scene& scene) {
  World& world = scene.GetWorld();
  Graphics& graphics = Graphics::Of(world);
  EventSystem::Of(world);

  GameObject& root = scene.CreateObject("GalleryCanvas");
  root.AddComponent<RectTransform>();
  root.AddComponent<Canvas>();
  auto& scaler = root.AddComponent<CanvasScaler>();
  scaler.referenceResolution = {1080, 1920};
  scaler.matchWidthOrHeight = 0;
  graphics.clearColor = {0.96f, 0.91f, 0.80f, 1};

  RectTransform& panel = Rect(root, "Panel", {0, 0}, {1, 0}, {0, 0}, {0, kPanelHeight});
  AddImage(panel, "Panel_Cream", Color{0.98f, 0.94f, 0.86f, 1});

  // The insets leave 110 units below for the page label and 140 above for the tabs, so a page is
  // 610 units high in portrait.
  RectTransform& pagesRect =
      Rect(panel.GetGameObject(), "Pages", {0, 0}, {1, 1}, {10, 110}, {-10, -140});
  pagesRect.GetGameObject().AddComponent<RectMask2D>();
  // Almost transparent, but still a graphic that pointer hits can land on, so a drag can begin
  // between the widgets.
  AddImage(pagesRect, nullptr, {1, 1, 1, 0.001f});
  auto& pager = pagesRect.GetGameObject().AddComponent<PageScroller>();
  RectTransform& content = Rect(pagesRect.GetGameObject(), "Content", {0, 0}, {1, 1});
  pager.content = &content;

  // The order must match the tabs below, since a tab opens the page with its own index.
  const std::array<std::pair<const char*, void (*)(GameObject&)>, 4> pages = {{
      {"WidgetsPage", BuildWidgetsPage},
      {"TextPage", BuildTextPage},
      {"ListPage", BuildListPage},
      {"TweenPage", BuildTweenPage},
  }};
  for (const auto& [name, build] : pages) {
    RectTransform& page = Rect(content.GetGameObject(), name, {0, 0}, {1, 1});
    build(page.GetGameObject());
  }

  // The tab bar over the pages.
  const std::array<std::pair<const char*, const char*>, 4> tabs = {{{"TabWidgets", "Widgets"},
                                                                    {"TabText", "Text"},
                                                                    {"TabList", "Lists"},
                                                                    {"TabTweens", "Tweens"}}};
  Ref<PageScroller> pagerRef = &pager;
  // Each tab is centred on a quarter of the panel's width: 0.125, 0.375, 0.625 and 0.875. In
  // portrait a quarter is 270 units, which leaves 30 between the 240-wide tabs.
  for (int i = 0; i < 4; ++i) {
    Button& tab =
        MakeButton(panel.GetGameObject(), tabs[i].first, {0.125f + 0.25f * i, 1}, {0, -82},
                   {240, 100}, tabs[i].second, "Button_Blue", {}, kCompactButton);
    if (Text* caption = tab.GetGameObject().Find("Label")->GetComponent<Text>())
      caption->maxSize = 38;
    tab.onClick.Add([pagerRef, i] {
      if (pagerRef) pagerRef->GoToPage(i);
    });
  }
  Text& pageLabel =
      Label(panel.GetGameObject(), "PageLabel", {0.5f, 0}, {0, 78}, {600, 56}, "Page 1 of 4", 32);
  Ref<Text> pageLabelRef = &pageLabel;
  // Page numbers count from 0 here and from 1 on screen, so page 0 reads "Page 1 of 4", the text
  // the label starts with.
  pager.onSelectionPageChanged.Add([pageLabelRef](int page) {
    if (pageLabelRef) pageLabelRef->SetText(fmt::format("Page {} of 4", page + 1));
    Log::Info("Gallery page {}", page + 1);
  });

  // A caption over the pictures, on a dark band so it reads on any picture.
  RectTransform& band = Rect(root, "HintBand", {0, 1}, {1, 1}, {0, -74}, {0, 0});
  // Neither the band nor its text takes pointer hits, so pinches and drags that start there still
  // reach the pictures.
  AddImage(band, nullptr, {0.12f, 0.14f, 0.22f, 0.55f}).raycastTarget = false;
  Text& hint = AddText(Rect(band.GetGameObject(), "Hint", {0, 0}, {1, 1}),
                       "<b>Engine Gallery</b>: pinch, drag or tap the pictures", 34, kWhite,
                       TextAnchor::MiddleCenter, false);
  hint.raycastTarget = false;

  // Music, and a soft tap on every button of the gallery.
  Audio& audio = Audio::Of(world);
  audio.PlayMusic("Sounds/Bgm/THEME_MUSIC_1");
  // Must come after the pages and tabs are built, because a button added later would stay silent.
  // The handlers hold the world by reference, so they must not outlive it.
  for (Button* button : root.GetComponentsInChildren<Button>(true))
    button->onClick.Add([&world] {
      Audio& a = Audio::Of(world);
      a.Player("UiTap").PlayOneShot(a.LoadClip("Sounds/Sfx/sfx_button_tap"));
    });

  auto& layout = root.AddComponent<GalleryLayout>();
  layout.panel = &panel;
  layout.band = &band;
}

}  // namespace App::Gallery

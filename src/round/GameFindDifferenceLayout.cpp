/*
 * Asks RoundLayout::Compute for the rectangles that fit the screen, the picture and the wanted
 * list, then writes them to the cameras and the UI. Apply stores the inputs it ran with, and
 * LateUpdate compares these with the current ones every frame and applies again on a difference.
 * The computed rectangles are in screen pixels with y growing downwards, while the UI's positions
 * are in canvas units growing upwards, so the Place methods flip y and divide by uiScale. Parts
 * whose reference is unset are passed over.
 */
#include "round/GameFindDifferenceLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/PinchZoomCamera.h"
#include "engine/ui/Canvas.h"
#include "menus/AccessibilityOptions.h"
#include "screenstack/Banner.h"
#include "screenstack/Screen.h"

namespace QuarvFindDifference::Gameplay {

using Engine::RectF;
using Engine::Vec2;

// The size, hand and wanted count are stored before anything is placed: LateUpdate compares
// against them, and PlaceBar and PlaceHud read appliedFor_ to flip y and to find the right edge.
void GameFindDifferenceLayout::Apply() {
  const Engine::SizeI size = Engine::Canvas::ScreenSizeOf(GetWorld());
  appliedFor_ = size;
  appliedLeftHanded_ = leftHanded;
  wantedCount_ = WantedCount();
  const Vec2 screen{static_cast<float>(size.w), static_cast<float>(size.h)};
  RoundLayout::Inputs in;
  in.screen = screen;
  in.density = Ovix::Utils::Screen::GetDensity();
  if (const Engine::SpriteRenderer* main = mainPicture.Get(); main && main->sprite) {
    in.pictureUnits = main->sprite->SizeInUnits();
    in.pictureTexels = {static_cast<float>(main->sprite->rect.w),
                        static_cast<float>(main->sprite->rect.h)};
  }
  const Vec2 picture = in.pictureUnits;
  // The banner's room is kept from the first frame, so nothing moves when a banner arrives.
  in.bannerHeight = Ovix::Utils::Banner::GetBannerHeight();
  in.wantedCount = wantedCount_;
  in.leftHanded = leftHanded;
  layout_ = RoundLayout::Compute(in);
  const float scale = layout_.uiScale;
  // With a constant pixel size one canvas unit covers `scale` pixels, which the divisions in the
  // Place methods rely on: at scale 2 a bar 300 pixels wide gets a width of 150.
  if (Engine::CanvasScaler* canvasScaler = scaler.Get()) {
    canvasScaler->uiScaleMode = Engine::ScaleMode::ConstantPixelSize;
    canvasScaler->scaleFactor = scale;
  }

  for (int i = 0; i < 2; ++i)
    if (Engine::Camera* camera = pictureCameras[i].Get())
      camera->viewportRect = RoundLayout::ToViewport(layout_.pictures[i], screen);
  if (CameraScreenResolution* fit = screenFit.Get()) {
    // The reference is the picture itself: the whole picture is the widest view.
    fit->referenceAspectRatio = picture;
    // An orthographic size is half the visible height, so a picture 7.2 units high gives 3.6.
    fit->referenceOrthographicSize = picture.y / 2;
    fit->maintainWidth = true;
    fit->Init();
    // Only the first camera carries the zoom component. A smaller orthographic size is a closer
    // view, so the deepest zoom is the smaller number: a ZoomMax of 3.6 gives a ZoomMin of 1.2.
    if (Engine::Camera* camera = pictureCameras[0].Get())
      if (auto* zoom = camera->GetGameObject().GetComponent<Engine::PinchZoomCamera>())
        zoom->ZoomMin = zoom->ZoomMax / kMaxZoomIn;
  }
  PlaceBar(topBar.Get(), layout_.topBar);
  PlaceBar(bottomBar.Get(), layout_.bottomBar);
  PlaceHud();
  PlaceWanted();
  // Effects fly at about the pictures' scale: 150 pixels per unit on the reference screen.
  if (Engine::Camera* camera = effectCamera.Get())
    camera->orthographicSize = screen.y / (2 * 150 * scale);
}

// Anchors and pivot go to the bottom left corner. On a screen 2000 pixels high at scale 2, a bar
// at y 0 with height 200 lands at (2000 - 0 - 200) / 2 = 900 with height 100.
void GameFindDifferenceLayout::PlaceBar(Engine::RectTransform* bar, const RectF& pixels) const {
  const float scale = layout_.uiScale;
  if (!bar || scale <= 0) return;
  bar->SetAnchors({0, 0}, {0, 0});
  bar->pivot = {0, 0};
  bar->anchoredPosition = {pixels.x / scale,
                           (static_cast<float>(appliedFor_.h) - pixels.y - pixels.h) / scale};
  bar->sizeDelta = {pixels.w / scale, pixels.h / scale};
}

// Both rectangles are in screen pixels; the result counts from the panel's bottom left corner to
// the child's centre. At scale 2, a child at x 100, y 50, sized 80 by 100, in a panel at the
// origin 200 high, is put at (70, 50).
void GameFindDifferenceLayout::PlaceIn(Engine::RectTransform* child, const RectF& pixels,
                                       const RectF& panel) const {
  const float scale = layout_.uiScale;
  if (!child || scale <= 0) return;
  child->SetAnchors({0, 0}, {0, 0});
  child->pivot = {0.5f, 0.5f};
  child->anchoredPosition = {(pixels.x + pixels.w / 2 - panel.x) / scale,
                             (panel.Bottom() - pixels.y - pixels.h / 2) / scale};
  child->sizeDelta = {pixels.w / scale, pixels.h / scale};
}

void GameFindDifferenceLayout::PlaceHud() {
  const RoundLayout::Hud& hud = layout_.hud;
  const RectF& panel = layout_.topBar;
  PlaceIn(homeButton.Get(), hud.home, panel);
  PlaceIn(levelName.Get(), hud.level, panel);
  PlaceIn(timerBox.Get(), hud.timer, panel);
  PlaceIn(settingButton.Get(), hud.setting, panel);
  PlaceIn(hintButton.Get(), hud.hint, panel);
  if (Engine::Text* text = levelText.Get()) {
    using Engine::TextAnchor;
    text->alignment = layout_.arrangement == RoundLayout::Arrangement::SideColumns
                          ? TextAnchor::MiddleCenter
                      : leftHanded ? TextAnchor::MiddleRight
                                   : TextAnchor::MiddleLeft;
  }
  // The prompt's pointer is near its right end: it hangs from the hint button towards the
  // screen's middle, and stays on the screen.
  if (Engine::RectTransform* prompt = hintPrompt.Get()) {
    const float scale = layout_.uiScale;
    const float w = prompt->sizeDelta.x * scale;
    const float margin = RoundLayout::kMargin * scale;
    // Keeps both ends of the prompt a margin inside the screen. With scale 1, width 400, margin 20
    // and a screen 1000 wide, the range is 420 to 980, so a hint button ending at 990 gives 980.
    // std::clamp needs the lower bound not to exceed the upper one.
    const float right = std::clamp(hud.hint.Right() + 2 * scale, margin + w,
                                   static_cast<float>(appliedFor_.w) - margin);
    const float top = hud.hint.Bottom() + 9 * scale;
    prompt->SetAnchors({0, 0}, {0, 0});
    prompt->pivot = {1, 1};
    prompt->anchoredPosition = {(right - panel.x) / scale, (panel.Bottom() - top) / scale};
  }
}

// Counts by the same test PlaceWanted uses to hand out boxes, so the count given to Compute
// matches the children placed.
int GameFindDifferenceLayout::WantedCount() const {
  const Engine::RectTransform* list = wantedList.Get();
  if (!list) return 0;
  int count = 0;
  for (const auto& child : list->GetGameObject().Children())
    if (child->GetComponent<Engine::RectTransform>()) ++count;
  return count;
}

void GameFindDifferenceLayout::PlaceWanted() {
  if (Engine::Image* panel = wantedPanel.Get())
    panel->SetEnabled(layout_.arrangement != RoundLayout::Arrangement::OneBar);
  Engine::RectTransform* list = wantedList.Get();
  if (!list) return;
  std::size_t i = 0;
  for (const auto& child : list->GetGameObject().Children())
    if (auto* rect = child->GetComponent<Engine::RectTransform>();
        rect && i < layout_.wanted.size())
      PlaceIn(rect, layout_.wanted[i++], layout_.bottomBar);
}

// wantedCount_ starts at -1, which no count equals, so the first call here applies the layout if
// nothing has done so before. The hand is read before the comparison so that Apply already works
// with the new one.
void GameFindDifferenceLayout::LateUpdate() {
  leftHanded = AccessibilityOptions::LeftHanded();
  const Engine::SizeI size = Engine::Canvas::ScreenSizeOf(GetWorld());
  // The round fills the wanted list after the layout first ran.
  if (size.w != appliedFor_.w || size.h != appliedFor_.h || leftHanded != appliedLeftHanded_ ||
      WantedCount() != wantedCount_)
    Apply();
}

}  // namespace QuarvFindDifference::Gameplay

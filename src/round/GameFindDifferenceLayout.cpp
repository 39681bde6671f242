/*
 * Fits the round's screen to the current window size. Apply gathers the screen, density, picture
 * and banner sizes, lets RoundLayout::Compute turn them into pixel rectangles and one UI scale,
 * and hands these to the canvas scaler, cameras and bars. LateUpdate watches for a changed screen
 * size or wanted row and reruns Apply or just the row fitting. PlaceBar and FitWantedRow work from
 * appliedFor_ and layout_, so Apply sets both before it calls them.
 */
#include "round/GameFindDifferenceLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/PinchZoomCamera.h"
#include "engine/ui/Canvas.h"
#include "screenstack/Banner.h"
#include "screenstack/Screen.h"

namespace QuarvFindDifference::Gameplay {

using Engine::Vec2;

void GameFindDifferenceLayout::Apply() {
  const Engine::SizeI size = Engine::Canvas::ScreenSizeOf(GetWorld());
  // Stored before the rest because PlaceBar takes the screen height from it; it also keeps
  // LateUpdate from applying the same size again.
  appliedFor_ = size;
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
  layout_ = RoundLayout::Compute(in);
  const float scale = layout_.uiScale;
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
    fit->referenceOrthographicSize = picture.y / 2;
    fit->maintainWidth = true;
    fit->Init();
    // ZoomMin comes from the ZoomMax that stands after Init: a ZoomMax of 5.4 gives 1.8.
    if (Engine::Camera* camera = pictureCameras[0].Get())
      if (auto* zoom = camera->GetGameObject().GetComponent<Engine::PinchZoomCamera>())
        zoom->ZoomMin = zoom->ZoomMax / kMaxZoomIn;
  }
  PlaceBar(topBar.Get(), layout_.topBar, scale);
  PlaceBar(bottomBar.Get(), layout_.bottomBar, scale);
  FitWantedRow();
  // Effects fly at about the pictures' scale: 150 pixels per unit on the reference screen.
  if (Engine::Camera* camera = effectCamera.Get())
    camera->orthographicSize = screen.y / (2 * 150 * scale);
}

void GameFindDifferenceLayout::PlaceBar(Engine::RectTransform* bar, const Engine::RectF& pixels,
                                        float scale) const {
  if (!bar || scale <= 0) return;
  const Engine::SizeI size = appliedFor_;
  bar->SetAnchors({0, 0}, {0, 0});
  bar->pivot = {0, 0};
  // Layout rectangles count pixels down from the top, while the bar is anchored at the bottom left
  // in scaled units. At scale 2 on a 1920 pixel high screen, a bar with y 0 and height 160 gets
  // (1920 - 0 - 160) / 2 = 880.
  bar->anchoredPosition = {pixels.x / scale,
                           (static_cast<float>(size.h) - pixels.y - pixels.h) / scale};
  bar->sizeDelta = {pixels.w / scale, pixels.h / scale};
}

void GameFindDifferenceLayout::FitWantedRow() {
  Engine::HorizontalLayoutGroup* row = wantedRow.Get();
  if (!row || layout_.uiScale <= 0) return;
  std::size_t count = 0;
  float boxes = 0;
  for (const auto& child : row->GetGameObject().Children())
    if (child->ActiveSelf())
      if (const auto* rect = child->GetComponent<Engine::RectTransform>()) {
        ++count;
        boxes += rect->sizeDelta.x;
      }
  // Inactive children count here, unlike in the loop, because LateUpdate compares with the full
  // number of children.
  wantedCount_ = row->GetGameObject().Children().size();
  const float room = layout_.bottomBar.w / layout_.uiScale - 2 * RoundLayout::kMargin;
  // Five boxes of 190 in a room of 1000 get (1000 - 950) / 4 = 12.5; boxes wider than the room get
  // 0. wantedSpacing must not be negative, since clamp needs ordered bounds.
  row->spacing =
      count > 1 ? std::clamp((room - boxes) / static_cast<float>(count - 1), 0.f, wantedSpacing)
                : wantedSpacing;
}

void GameFindDifferenceLayout::LateUpdate() {
  const Engine::SizeI size = Engine::Canvas::ScreenSizeOf(GetWorld());
  if (size.w != appliedFor_.w || size.h != appliedFor_.h) Apply();
  // The round fills the wanted row after the layout first ran.
  if (Engine::HorizontalLayoutGroup* row = wantedRow.Get();
      row && row->GetGameObject().Children().size() != wantedCount_)
    FitWantedRow();
}

}  // namespace QuarvFindDifference::Gameplay

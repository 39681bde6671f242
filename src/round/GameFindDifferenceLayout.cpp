#include "round/GameFindDifferenceLayout.h"

#include "engine/core/GameObject.h"
#include "engine/input/PinchZoomCamera.h"
#include "engine/ui/Canvas.h"
#include "screenstack/Banner.h"

namespace QuarvFindDifference::Gameplay {

using Engine::Vec2;

void GameFindDifferenceLayout::Apply() {
  const Engine::SizeI size = Engine::Canvas::ScreenSizeOf(GetWorld());
  appliedFor_ = size;
  const Vec2 screen{static_cast<float>(size.w), static_cast<float>(size.h)};
  float scale = 1;
  if (Engine::CanvasScaler* canvasScaler = scaler.Get()) {
    // Portrait screens keep the reference width, landscape ones its height.
    canvasScaler->matchWidthOrHeight = size.w > size.h ? 1.f : 0.f;
    scale = canvasScaler->ScaleFactorFor(size);
  }
  Vec2 picture{10.8f, 7.2f};
  if (const Engine::SpriteRenderer* main = mainPicture.Get(); main && main->sprite)
    picture = main->sprite->SizeInUnits();
  // The banner's room is kept from the first frame, so nothing moves when a banner arrives.
  layout_ = RoundLayout::Compute(screen, scale, picture, Ovix::Utils::Banner::GetBannerHeight());

  for (int i = 0; i < 2; ++i)
    if (Engine::Camera* camera = pictureCameras[i].Get())
      camera->viewportRect = RoundLayout::ToViewport(layout_.pictures[i], screen);
  if (CameraScreenResolution* fit = screenFit.Get()) {
    // The reference is the picture itself: the whole picture is the widest view.
    fit->referenceAspectRatio = picture;
    fit->referenceOrthographicSize = picture.y / 2;
    fit->maintainWidth = true;
    fit->Init();
    if (Engine::Camera* camera = pictureCameras[0].Get())
      if (auto* zoom = camera->GetGameObject().GetComponent<Engine::PinchZoomCamera>())
        zoom->ZoomMin = zoom->ZoomMax / kMaxZoomIn;
  }
  PlaceBar(topBar.Get(), layout_.topBar, scale);
  PlaceBar(bottomBar.Get(), layout_.bottomBar, scale);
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
  bar->anchoredPosition = {pixels.x / scale,
                           (static_cast<float>(size.h) - pixels.y - pixels.h) / scale};
  bar->sizeDelta = {pixels.w / scale, pixels.h / scale};
}

void GameFindDifferenceLayout::LateUpdate() {
  const Engine::SizeI size = Engine::Canvas::ScreenSizeOf(GetWorld());
  if (size.w != appliedFor_.w || size.h != appliedFor_.h) Apply();
}

}  // namespace QuarvFindDifference::Gameplay

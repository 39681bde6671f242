/*
 * Ties a UI tree to the screen: while enabled, the canvas is registered as an overlay and in the
 * canvas registry. Screen size and scale factor are recomputed on each call, and the canvas size,
 * root frame and drawing all derive from them. Drawing first runs the layout groups, then walks
 * the tree with one callback entering a node and another leaving it. World conversions use the
 * camera if one is set, else a plain y flip.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiWalk.h"

namespace Engine {

void Canvas::Awake() {
  EnsureRectTransform(GetGameObject());
}

void Canvas::OnEnable() {
  Graphics::Of(GetWorld()).AddOverlay(this);
  CanvasRegistry::Of(GetWorld()).Add(this);
}

void Canvas::OnDisable() {
  // Looked up with a null check, unlike in OnEnable, because either service may be absent by now.
  if (Graphics* g = GetWorld().FindService<Graphics>()) g->RemoveOverlay(this);
  if (CanvasRegistry* r = GetWorld().FindService<CanvasRegistry>()) r->Remove(this);
}

SizeI Canvas::ScreenSizeOf(const World& world) {
  if (const Graphics* g = world.FindService<Graphics>(); g && g->IsOpen()) {
    const SizeI s = g->ScreenSize();
    if (s.w > 0 && s.h > 0) return s;
  }
  return kFallbackScreen;
}

float Canvas::ScaleFactor() const {
  const CanvasScaler* scaler = GetGameObject().GetComponent<CanvasScaler>();
  if (!scaler || !scaler->Enabled()) return 1;
  const float s = scaler->ScaleFactorFor(ScreenSize());
  // The floor keeps the divisions in Size and RootFrame finite when the scaler yields zero, a
  // negative or NaN.
  return s > 1e-4f ? s : 1e-4f;
}

Vec2 Canvas::Size() const {
  const SizeI screen = ScreenSize();
  const float s = ScaleFactor();
  return {static_cast<float>(screen.w) / s, static_cast<float>(screen.h) / s};
}

// With a 1080x1920 screen and scale 0.5 the canvas is 2160x3840 units; its top-left corner (-1080,
// 1920) maps to pixel (0, 0).
UiFrame Canvas::RootFrame() const {
  const SizeI screen = ScreenSize();
  const float s = ScaleFactor();
  const Vec2 size{static_cast<float>(screen.w) / s, static_cast<float>(screen.h) / s};
  // Canvas units are y-up from the centre; screen pixels are y-down from the top-left.
  return {{-size.x / 2, -size.y / 2, size.x, size.y},
          {s, 0, 0, -s, static_cast<float>(screen.w) / 2, static_cast<float>(screen.h) / 2}};
}

UiFrame Canvas::ScreenFrame(const World& world) {
  const SizeI screen = ScreenSizeOf(world);
  const Vec2 size{static_cast<float>(screen.w), static_cast<float>(screen.h)};
  return {{-size.x / 2, -size.y / 2, size.x, size.y}, {1, 0, 0, -1, size.x / 2, size.y / 2}};
}

// One world unit per pixel, origin at the bottom-left: on a screen 1920 high, pixel y 100 becomes
// world y 1820.
Vec3 Canvas::ScreenToWorldWithoutCamera(const World& world, Vec2 screen) {
  return {screen.x, static_cast<float>(ScreenSizeOf(world).h) - screen.y, 0};
}

Vec2 Canvas::WorldToScreenWithoutCamera(const World& world, Vec3 world3) {
  return {world3.x, static_cast<float>(ScreenSizeOf(world).h) - world3.y};
}

Vec3 Canvas::ScreenToWorldPoint(Vec2 screen) const {
  if (const Camera* camera = worldCamera.Get()) return camera->ScreenToWorldPoint(screen);
  return ScreenToWorldWithoutCamera(GetWorld(), screen);
}

Vec2 Canvas::WorldToScreenPoint(Vec3 world) const {
  if (const Camera* camera = worldCamera.Get()) return camera->WorldToScreenPoint(world);
  return WorldToScreenWithoutCamera(GetWorld(), world);
}

void Canvas::UpdateLayout() {
  LayoutGroup::ApplyAll(GetGameObject(), layoutGroups_);
}

void Canvas::DrawOverlay(Painter& painter) {
  UpdateLayout();
  const float scale = ScaleFactor();
  WalkCanvas(
      *this,
      [&](const UiNode& node) {
        if (node.alpha <= 0) return false;
        if (node.mask) {
          // Must return before PushClip: the clip stack stays balanced only if the leaving
          // callback is not run for refused nodes.
          if (node.clip->w <= 0 || node.clip->h <= 0) return false;
          painter.PushClip(*node.clip);
        }
        // Hides only the mask's own graphics; returning true still lets the children draw inside
        // the clip.
        if (node.mask && !node.mask->showMaskGraphic) return true;
        const UiDrawContext context{painter, node, scale};
        for (const auto& component : node.object.Components())
          if (component->IsActiveAndEnabled())
            if (auto* g = dynamic_cast<Graphic*>(component.get())) g->Draw(context);
        return true;
      },
      [&](const UiNode& node) {
        if (node.mask) painter.PopClip();
      });
}

}  // namespace Engine

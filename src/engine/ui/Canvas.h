#pragma once
// The root of a UI tree: covers the whole screen in canvas units (screen pixels divided by the
// scale factor of a CanvasScaler on the same object), draws its subtree depth first in sibling
// order after every camera, by sorting order, and is registered with the graphics service and
// the canvas registry while live.
//
// The optional world camera (the game's "UI camera") only serves conversions between the UI and
// world space; the UI itself is always drawn in screen space. A canvas below another canvas is
// drawn on its own (its own sorting order, the whole screen), and the outer one skips it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Geometry.h"
#include "engine/render/Renderable.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Camera;
class LayoutGroup;
class World;

class Canvas final : public Component, public OverlayRenderable {
 public:
  // Used when no graphics service is open, so layouts still work in logic-only worlds.
  static constexpr SizeI kFallbackScreen{1080, 1920};

  int sortingOrder = 0;
  Ref<Camera> worldCamera;

  void DrawOverlay(Painter& painter) override;
  int OverlaySortingOrder() const override { return sortingOrder; }

  // Canvas units to screen pixels.
  float ScaleFactor() const;
  SizeI ScreenSize() const { return ScreenSizeOf(GetWorld()); }
  // The canvas's size in canvas units.
  Vec2 Size() const;
  // The canvas's own rectangle (pivot at its centre) and its map onto the screen.
  UiFrame RootFrame() const;

  Vec3 ScreenToWorldPoint(Vec2 screen) const;
  Vec2 WorldToScreenPoint(Vec3 world) const;

  // Lets the layout groups of this canvas place their children now.
  void UpdateLayout();

  static SizeI ScreenSizeOf(const World& world);
  // The frame of elements outside any canvas: screen pixels, one unit per pixel.
  static UiFrame ScreenFrame(const World& world);
  static Vec3 ScreenToWorldWithoutCamera(const World& world, Vec2 screen);
  static Vec2 WorldToScreenWithoutCamera(const World& world, Vec3 world3);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<LayoutGroup*> layoutGroups_;  // room for UpdateLayout, kept between frames
};

}  // namespace Engine

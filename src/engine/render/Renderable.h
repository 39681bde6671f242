#pragma once
// What the graphics service draws each frame. World renderables (sprites, particles) are drawn
// by every camera whose culling mask holds their object's layer, in sorting order; overlays
// (UI canvases) are drawn after all cameras, by sorting order. Components register while live.
namespace Engine {

class Camera;
class Painter;

class WorldRenderable {
 public:
  virtual ~WorldRenderable() = default;
  // Called once per frame for each camera that sees the object.
  virtual void DrawWorld(Painter& painter, const Camera& camera) = 0;
  // Lower orders draw first; ties keep the order of registration.
  virtual int SortingOrder() const { return 0; }
  virtual int RenderLayer() const = 0;
};

class OverlayRenderable {
 public:
  virtual ~OverlayRenderable() = default;
  // Called once per frame after every camera has drawn.
  virtual void DrawOverlay(Painter& painter) = 0;
  virtual int OverlaySortingOrder() const = 0;
};

}  // namespace Engine

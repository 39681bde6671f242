#pragma once
// Draws a sprite at its object's transform (position, rotation, lossy scale), at the sprite's
// pixels-per-unit and pivot, in every camera that sees the object's layer.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Geometry.h"
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"

namespace Engine {

class SpriteRenderer : public Component, public WorldRenderable {
 public:
  SpritePtr sprite;
  Color color{1, 1, 1, 1};
  bool flipX = false;
  bool flipY = false;
  int sortingOrder = 0;

  // World-space axis-aligned bounds of what is drawn (x, y = min corner); empty without a sprite.
  RectF Bounds() const;

  void DrawWorld(Painter& painter, const Camera& camera) override;
  int SortingOrder() const override { return sortingOrder; }
  int RenderLayer() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine

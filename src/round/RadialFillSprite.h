#pragma once
// A world sprite drawn as a pie that fills clockwise from the top (the found ring around a
// difference): fill 0 draws nothing, 1 the whole sprite. Tween it with DoFillAmount.
// Rotation is ignored: markers stand upright.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"

class RadialFillSprite : public Engine::Component, public Engine::WorldRenderable {
 public:
  Engine::SpritePtr sprite;
  Engine::Color color{1, 1, 1, 1};
  int sortingOrder = 0;

  // Tween hooks (DoFillAmount); clamped to 0..1.
  float GetFillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

  void DrawWorld(Engine::Painter& painter, const Engine::Camera& camera) override;
  int SortingOrder() const override { return sortingOrder; }
  int RenderLayer() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float fillAmount_ = 0;
};

/*
 * Draws part of a sprite as triangles in screen space. The component registers itself with
 * Graphics while enabled; DrawWorld builds the pie in world units around the object, passes each
 * vertex through the camera and hands the list to the painter.
 */
#include "round/RadialFillSprite.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"
#include "engine/ui/ImageMesh.h"

void RadialFillSprite::SetFillAmount(float amount) {
  fillAmount_ = std::clamp(amount, 0.f, 1.f);
}

void RadialFillSprite::OnEnable() {
  Engine::Graphics::Of(GetWorld()).AddRenderable(this);
}

void RadialFillSprite::OnDisable() {
  // Graphics was given a raw pointer to this component, so it must be taken back here.
  Engine::Graphics::Of(GetWorld()).RemoveRenderable(this);
}

int RadialFillSprite::RenderLayer() const {
  return GetGameObject().Layer();
}

void RadialFillSprite::DrawWorld(Engine::Painter& painter, const Engine::Camera& camera) {
  // These checks guard the texture access and the size in units below.
  if (!sprite || !sprite->texture || sprite->pixelsPerUnit <= 0 || fillAmount_ <= 0) return;
  const Engine::Transform& t = GetTransform();
  const Engine::Vec3 scale = t.LossyScale();
  const Engine::Vec2 size = sprite->SizeInUnits();
  // A negative scale counts by its size alone, so it does not mirror the sprite; a zero scale
  // draws nothing.
  const float w = size.x * std::abs(scale.x), h = size.y * std::abs(scale.y);
  if (w <= 0 || h <= 0) return;
  // Local space in world units, y up, relative to the object's position.
  const Engine::UiRect local{-sprite->pivot.x * w, -sprite->pivot.y * h, w, h};
  const auto& texture = *sprite->texture;
  const float tw = static_cast<float>(texture.Width()), th = static_cast<float>(texture.Height());
  // The sprite's pixel rectangle becomes texture fractions: 64 pixels from x = 128 in a 512-wide
  // texture run from u = 0.25 to 0.375.
  const Engine::Vec2 uvMin{sprite->rect.x / tw, sprite->rect.y / th};
  const Engine::Vec2 uvMax{(sprite->rect.x + sprite->rect.w) / tw,
                           (sprite->rect.y + sprite->rect.h) / th};
  const auto mesh =
      Engine::RadialFill(local, uvMin, uvMax, fillAmount_, Engine::FillOrigin::Top, true);
  const Engine::Vec3 at = t.Position();
  std::vector<Engine::PaintVertex> vertices;
  vertices.reserve(mesh.size());
  for (const Engine::UiVertex& v : mesh)
    vertices.push_back(
        {camera.WorldToScreenPoint({at.x + v.position.x, at.y + v.position.y, at.z}), color, v.uv});
  painter.DrawTriangles(&texture, vertices);
}

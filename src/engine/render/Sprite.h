#pragma once
// A named region of a texture with its pivot, pixels-per-unit and nine-slice borders.
#include <array>
#include <memory>
#include <string>

#include "engine/render/Geometry.h"
#include "engine/render/SpritePatches.h"
#include "engine/render/Texture.h"

namespace Engine {

struct Sprite {
  std::string name;
  TexturePtr texture;
  RectI rect;              // pixels in the texture, origin top-left
  Vec2 pivot{0.5f, 0.5f};  // 0..1 of the sprite, origin bottom-left
  float pixelsPerUnit = 100;
  std::array<int, 4> border{0, 0, 0, 0};  // nine-slice: left, top, right, bottom, in pixels
  SpritePatchesPtr patches;               // drawn over the rect; none for most sprites

  Vec2 SizeInUnits() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
  bool HasBorder() const { return border[0] || border[1] || border[2] || border[3]; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace Engine

#pragma once
// Pieces drawn over a sprite's rect: a picture's second copy kept as the first one's texture
// plus what differs, instead of a whole second texture. Each piece is copied over (not blended
// with) what is under it, its top-left `dx`, `dy` pixels from the sprite rect's top-left.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Geometry.h"
#include "engine/render/Texture.h"

namespace Engine {

struct SpritePatch {
  TexturePtr texture;
  RectI src;  // pixels in `texture`
  int dx = 0, dy = 0;
};

class SpritePatches {
 public:
  explicit SpritePatches(std::vector<SpritePatch> pieces);
  // Unique for the life of the process: a scaled copy made with these pieces is kept apart
  // from one made without them.
  std::uint64_t Id() const { return id_; }
  const std::vector<SpritePatch>& Pieces() const { return pieces_; }

 private:
  std::uint64_t id_;
  std::vector<SpritePatch> pieces_;
};

using SpritePatchesPtr = std::shared_ptr<const SpritePatches>;

}  // namespace Engine

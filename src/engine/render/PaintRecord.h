#pragma once
// One frame's drawing kept as a list of commands, so the next frame can be drawn only where it
// differs: each command carries everything that decides its pixels (texture, rectangles, colour,
// viewport and clip) and the screen rectangle it can touch.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Geometry.h"
#include "engine/render/SpritePatches.h"
#include "engine/render/Texture.h"

namespace Engine {

// One vertex of textured triangles: screen pixels, colour, texture coordinates 0..1.
struct PaintVertex {
  Vec2 position;
  Color color;
  Vec2 uv;
  bool operator==(const PaintVertex&) const = default;
};

struct PaintCommand {
  enum class Kind : std::uint8_t { Texture, Triangles, Fill, Clear };
  Kind kind = Kind::Fill;
  const Texture* texture = nullptr;
  std::shared_ptr<const Texture> keepAlive;  // until the command has been drawn
  std::uint64_t textureId = 0;               // what the texture shows; pointers get reused
  SpritePatchesPtr patches;                  // copied over `src` (see SpritePatches)
  std::uint64_t patchesId = 0;
  RectI src;
  RectF dst;
  Color color;
  float degrees = 0;
  Vec2 pivot;
  bool flipX = false, flipY = false;
  std::vector<PaintVertex> vertices;
  std::vector<int> indices;
  std::optional<RectI> viewport;
  std::optional<RectF> clip;  // screen pixels
  RectI bounds;               // screen pixels the command can change
  // Drawn for now in a way the next frame does better (a patched picture scaled directly, in
  // pieces, before its scaled copy is made): the next frame draws it again.
  mutable bool provisional = false;
  // Scaled by our own scaler, in tiles: drawn in part it gives the pixels it gives drawn whole.
  bool scaledInTiles = false;
  // Stretched from pixels of one value: any part of it is the same wherever the cut falls.
  bool uniformSource = false;

  // Same pixels when drawn over the same frame.
  bool SameAs(const PaintCommand& o) const;
  // Drawn cut by a clip it would not give the same pixels as drawn whole (a resampled, turned
  // or flipped picture, triangles): redrawn, it is redrawn whole.
  bool DrawsWholeOnly() const;
};

struct PaintRecord {
  SizeI screen;
  std::vector<PaintCommand> commands;
};

// Where `now` may draw other pixels than `before` did: the rectangles of commands added,
// removed or changed, grown to hold whole every command from `drawnFrom` on that cannot be drawn
// in part (those before it are not drawn again), merged into a few. Empty when the frames are
// the same.
std::vector<RectI> DamageBetween(const PaintRecord& before, const PaintRecord& now,
                                 std::size_t drawnFrom = 0);

RectI IntersectRect(RectI a, RectI b);
bool Overlaps(RectI a, RectI b);

}  // namespace Engine

/*
 * Numbers each set of pieces from 1, since Texture takes id 0 for no patches.
 */
#include "engine/render/SpritePatches.h"

#include <atomic>

namespace Engine {

SpritePatches::SpritePatches(std::vector<SpritePatch> pieces) : pieces_(std::move(pieces)) {
  static std::atomic<std::uint64_t> next{1};
  id_ = next++;
}

}  // namespace Engine

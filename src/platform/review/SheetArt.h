#pragma once
// The review sheet's own flat art, drawn in code so that it looks like the system's, not the
// game's: a white rounded card (nine-sliced), a pill, and a five-pointed star. White, to be
// tinted by the images that show them. Null when no graphics are open (tests): images then fall
// back to their plain colour.
#include "engine/render/Sprite.h"

namespace Engine {
class Graphics;
}

namespace Platform::Review::SheetArt {

Engine::SpritePtr RoundedRect(Engine::Graphics& graphics, int radius);
Engine::SpritePtr Star(Engine::Graphics& graphics, int size);

}  // namespace Platform::Review::SheetArt

#include "engine/render/Texture.h"

#include <SDL_render.h>

namespace Engine {

Texture::Texture(SDL_Texture* native, int width, int height)
    : native_(native), width_(width), height_(height) {}

Texture::~Texture() {
  if (native_) SDL_DestroyTexture(native_);
}

void Texture::ReleaseNative() {
  native_ = nullptr;
}

}  // namespace Engine

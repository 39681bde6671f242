#pragma once
// A GPU (or software) texture owned by the graphics service's caches; shared by the sprites cut
// from it.
#include <memory>

#include "engine/render/Geometry.h"

struct SDL_Texture;

namespace Engine {

class Texture {
 public:
  Texture(SDL_Texture* native, int width, int height);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  SDL_Texture* Native() const { return native_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The renderer that made it is gone (it destroyed the texture with itself): forget the handle
  // so nothing draws with or frees it again. Called by the graphics service on close.
  void ReleaseNative();

 private:
  SDL_Texture* native_;
  int width_, height_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace Engine

/*
 * Decodes pictures from the packaged resources and judges from a surface's format, without reading
 * its pixels, whether it can be see-through.
 */
#include "engine/render/SurfacePtr.h"

#include <SDL_image.h>

#include "engine/log/Log.h"
#include "engine/storage/Resources.h"

namespace Engine {

bool FullyOpaqueFormat(SDL_Surface& surface) {
  if (SDL_HasColorKey(&surface)) return false;
  const SDL_PixelFormat* format = surface.format;
  if (format->palette) {
    // One see-through entry is enough for false, even if no pixel uses it.
    for (int i = 0; i < format->palette->ncolors; ++i)
      if (format->palette->colors[i].a != 255) return false;
    return true;
  }
  // An alpha channel gives false even when every pixel in it is opaque.
  return format->Amask == 0;
}

SurfacePtr DecodeImageAsIs(const Resources* resources, const std::string& path) {
  if (!resources) {
    Log::Warning("Image '{}' cannot be loaded: no packaged resources are set", path);
    return nullptr;
  }
  Resources::OpenFile file = resources->OpenResource(path, ResourceKind::Image);
  if (!file) return nullptr;  // the resources logged the absence
  // The 0 tells SDL_image not to close the stream, which stays with `file`.
  SurfacePtr decoded(IMG_Load_RW(file.get(), 0));
  if (!decoded) Log::Warning("Image '{}' could not be decoded: {}", path, IMG_GetError());
  return decoded;
}

}  // namespace Engine

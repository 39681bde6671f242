#pragma once
// Owning handle of an SDL surface, and image decoding through the packaged resources.
#include <SDL_surface.h>

#include <memory>
#include <string>

namespace Engine {

class Resources;

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Decodes the image resource at `path` (no extension) into a 32-bit ARGB surface. Null, with a
// warning naming the file, when it is missing or cannot be decoded.
SurfacePtr DecodeImage(const Resources* resources, const std::string& path);

}  // namespace Engine

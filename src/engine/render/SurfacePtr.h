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

// Decodes the image resource at `path` (no extension) in the layout the file gave (an 8-bit
// palette picture stays 8-bit: a quarter of the memory, and no conversion before it becomes a
// texture). Null, with a warning naming the file, when it is missing or cannot be decoded.
SurfacePtr DecodeImageAsIs(const Resources* resources, const std::string& path);
// Every pixel is opaque (no colour key, no see-through palette entry or alpha channel value).
bool FullyOpaqueFormat(SDL_Surface& surface);

}  // namespace Engine

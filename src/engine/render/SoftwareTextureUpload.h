#pragma once
// Making a software renderer's texture from a surface: the pages of stage pictures, UI art.
#include <SDL_render.h>
#include <SDL_surface.h>

namespace Engine {

// A texture in the format of the frame it is drawn into (`frameFormat`; the same layout with
// alpha for a surface that needs it and a frame without), filled by converting the surface
// straight into the texture's own pixels. SDL would keep a 32-bit surface's own channel order,
// and then every draw converts each pixel and every scaled draw scales into a temporary as
// large as what it covers; and it converts a palette surface into a full-size temporary copy
// first (for a stage's pictures, made while the first frame waits, a third of the work).
// Null where this does not apply (a renderer that is not the software one, a colour key); the
// caller then uses SDL's own way.
SDL_Texture* UploadToSoftwareTexture(SDL_Renderer* renderer, SDL_Surface* surface,
                                     Uint32 frameFormat);

}  // namespace Engine

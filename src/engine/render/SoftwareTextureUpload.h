#pragma once
// Making a software renderer's texture from a palette surface (the pages of stage pictures).
#include <SDL_render.h>
#include <SDL_surface.h>

namespace Engine {

// A texture of the format SDL_CreateTextureFromSurface would choose, filled by converting the
// surface straight into the texture's own pixels. SDL's own way converts into a full-size
// temporary copy first and then copies that; for a stage's pictures, made while the first frame
// waits, the copy was a third of the work. Null where this does not apply (a renderer that is
// not the software one, a surface without a palette, a colour key); the caller then uses SDL's
// own way.
SDL_Texture* UploadToSoftwareTexture(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace Engine

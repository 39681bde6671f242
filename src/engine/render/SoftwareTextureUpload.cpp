#include "engine/render/SoftwareTextureUpload.h"

namespace Engine {

namespace {

bool PaletteHasAlpha(const SDL_Palette* palette) {
  if (!palette) return false;
  for (int i = 0; i < palette->ncolors; ++i)
    if (palette->colors[i].a != SDL_ALPHA_OPAQUE) return true;
  return false;
}

bool Supports(const SDL_RendererInfo& info, Uint32 format) {
  for (Uint32 i = 0; i < info.num_texture_formats; ++i)
    if (info.texture_formats[i] == format) return true;
  return false;
}

// The frame's format where it holds what the surface needs; else the surface's own format where
// the renderer has it, else the first of the renderer's formats with alpha exactly when the
// surface has some, as SDL chooses; zero when none fits.
Uint32 TextureFormatFor(const SDL_RendererInfo& info, const SDL_Surface& surface,
                        Uint32 frameFormat) {
  const bool needAlpha = surface.format->Amask != 0 || PaletteHasAlpha(surface.format->palette);
  if (Supports(info, frameFormat) && (SDL_ISPIXELFORMAT_ALPHA(frameFormat) || !needAlpha))
    return frameFormat;
  if (frameFormat == SDL_PIXELFORMAT_RGB888 && Supports(info, SDL_PIXELFORMAT_ARGB8888))
    return SDL_PIXELFORMAT_ARGB8888;
  if (Supports(info, surface.format->format)) return surface.format->format;
  for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
    const Uint32 format = info.texture_formats[i];
    if (!SDL_ISPIXELFORMAT_FOURCC(format) && SDL_ISPIXELFORMAT_ALPHA(format) == needAlpha)
      return format;
  }
  return 0;
}

}  // namespace

SDL_Texture* UploadToSoftwareTexture(SDL_Renderer* renderer, SDL_Surface* surface,
                                     Uint32 frameFormat) {
  SDL_RendererInfo info{};
  if (!renderer || !surface || SDL_GetRendererInfo(renderer, &info) != 0 ||
      !(info.flags & SDL_RENDERER_SOFTWARE) || SDL_HasColorKey(surface))
    return nullptr;
  const Uint32 format = TextureFormatFor(info, *surface, frameFormat);
  // A surface already in that format is copied all the same: a streaming texture's pixels can
  // be read back (see Texture::UniformIn), a static one's cannot.
  if (format == 0) return nullptr;
  // A software renderer's streaming texture is its surface: locking hands out its own pixels.
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
  if (!texture) return nullptr;
  SDL_Surface* pixels = nullptr;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetSurfaceBlendMode(surface, &blend);
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);  // a copy, not a blend over zeros
  const bool copied = SDL_LockTextureToSurface(texture, nullptr, &pixels) == 0 &&
                      SDL_BlitSurface(surface, nullptr, pixels, nullptr) == 0;
  if (pixels) SDL_UnlockTexture(texture);
  SDL_SetSurfaceBlendMode(surface, blend);
  if (!copied) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  return texture;
}

}  // namespace Engine

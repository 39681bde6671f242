/*
 * Has libpng decode a PNG from memory directly into the locked pixels of a new streaming texture.
 * The first function says whether the renderer and frame format allow this, and the second repeats
 * that check itself before it touches the bytes. Built without DT_DIRECT_PNG_UPLOAD, both simply
 * decline.
 */
#include "engine/render/PngTextureUpload.h"

#if DT_DIRECT_PNG_UPLOAD
#include <png.h>
#endif

namespace Engine {

bool DecodesPngIntoSoftwareTextures(SDL_Renderer* renderer, Uint32 frameFormat) {
#if DT_DIRECT_PNG_UPLOAD
  SDL_RendererInfo info{};
  // ARGB8888 and RGB888 words are blue, green, red, alpha bytes on a little-endian machine.
  return SDL_BYTEORDER == SDL_LIL_ENDIAN && renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
         (info.flags & SDL_RENDERER_SOFTWARE) &&
         (frameFormat == SDL_PIXELFORMAT_ARGB8888 || frameFormat == SDL_PIXELFORMAT_RGB888);
#else
  (void)renderer;
  (void)frameFormat;
  return false;
#endif
}

std::optional<DecodedPngTexture> DecodePngIntoSoftwareTexture(SDL_Renderer* renderer,
                                                              std::span<const std::uint8_t> bytes,
                                                              Uint32 frameFormat) {
#if DT_DIRECT_PNG_UPLOAD
  // The size test comes first because the signature check reads eight bytes.
  if (!DecodesPngIntoSoftwareTextures(renderer, frameFormat) || bytes.size() < 8 ||
      png_sig_cmp(bytes.data(), 0, 8) != 0)
    return std::nullopt;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  // Read before image.format is overwritten below with the layout asked of libpng.
  const bool hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  // A transparent pixel needs a format that keeps its alpha.
  const Uint32 format = hasAlpha ? static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888) : frameFormat;
  // Four bytes per pixel for both texture formats; in RGB888 the fourth byte is unused.
  image.format = PNG_FORMAT_BGRA;
  const int w = static_cast<int>(image.width), h = static_cast<int>(image.height);
  SDL_Texture* texture =
      w > 0 && h > 0 ? SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, w, h)
                     : nullptr;
  void* pixels = nullptr;
  int pitch = 0;
  // From the begin call on, `image` holds libpng's memory, so this early exit frees it too.
  if (!texture || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
    if (texture) SDL_DestroyTexture(texture);
    png_image_free(&image);
    return std::nullopt;
  }
  // With one byte per channel libpng's row stride equals SDL's pitch in bytes.
  const bool read = png_image_finish_read(&image, nullptr, pixels, pitch, nullptr) != 0;
  SDL_UnlockTexture(texture);
  png_image_free(&image);
  if (!read) {
    SDL_DestroyTexture(texture);
    return std::nullopt;
  }
  return DecodedPngTexture{texture, w, h, hasAlpha};
#else
  (void)renderer;
  (void)bytes;
  (void)frameFormat;
  return std::nullopt;
#endif
}

}  // namespace Engine

#pragma once
// Decoding a PNG file straight into a software renderer's texture, so a large picture (an ad's
// 1080 x 1920) is never held decoded beside the texture it becomes.
#include <SDL_render.h>

#include <cstdint>
#include <optional>
#include <span>

namespace Engine {

struct DecodedPngTexture {
  SDL_Texture* texture = nullptr;  // streaming, in the frame's format; the caller owns it
  int w = 0, h = 0;
  bool hasAlpha = false;  // the file has an alpha channel or a transparent colour
};

// Whether PNGs can be decoded straight into `renderer`'s textures (see below), before the file
// is read for it.
bool DecodesPngIntoSoftwareTextures(SDL_Renderer* renderer, Uint32 frameFormat);

// Empty where this does not apply (not a PNG, a renderer that is not the software one, a frame
// whose bytes are not blue, green, red, alpha in memory, a build without libpng) or when the
// file cannot be decoded: the caller then decodes it its usual way, which reports the damage.
std::optional<DecodedPngTexture> DecodePngIntoSoftwareTexture(SDL_Renderer* renderer,
                                                              std::span<const std::uint8_t> bytes,
                                                              Uint32 frameFormat);

}  // namespace Engine

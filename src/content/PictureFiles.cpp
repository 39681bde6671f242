/*
 * Moves pictures between image files and PicturePixels, where a pixel is one 32-bit 0xAARRGGBB
 * value and rows lie packed one after another. Reading decodes the file, converts it to that one
 * format and copies it row by row. Writing goes the other way through an SDL surface, encodes the
 * PNG into a string and hands the finished bytes to the file layer. Cropping and thumbnails work
 * on pixels in memory and touch no file.
 */
#include "content/PictureFiles.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "engine/storage/FileSystem.h"

namespace QuarvFindDifference::Common {

namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// An SDL stream that appends to a string, so a PNG is encoded in memory and then written by the
// file layer like every other file that must survive.
size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  // Holds the address of the caller's string, set in EncodePng, so that string must outlive the
  // stream.
  auto* out = static_cast<std::string*>(stream->hidden.unknown.data1);
  out->append(static_cast<const char*>(data), size * count);
  // SDL expects the number of items written, not bytes; a smaller number would count as a failed
  // write.
  return count;
}

// Frees only the stream itself; the string belongs to the caller of EncodePng.
int CloseStringStream(SDL_RWops* stream) {
  SDL_FreeRW(stream);
  return 0;
}

bool EncodePng(SDL_Surface* surface, std::string& out) {
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) return false;
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->write = AppendToString;
  stream->close = CloseStringStream;
  stream->hidden.unknown.data1 = &out;
  // The 1 hands the stream over: SDL_image closes it through CloseStringStream, so freeing it here
  // as well would free it twice.
  return IMG_SavePNG_RW(surface, stream, 1) == 0;
}

}  // namespace

bool ReadPictureFile(const std::filesystem::path& file, PicturePixels& out, std::string& error) {
  if (!Engine::FileSystem::FileExists(file)) {
    error = "'" + file.filename().string() + "' was not found";
    return false;
  }
  Surface loaded(IMG_Load(file.string().c_str()));
  if (!loaded) {
    error = "'" + file.filename().string() + "' is not a picture that can be read (" +
            IMG_GetError() + ")";
    return false;
  }
  // Palette, grey and 24-bit files all become 32-bit pixels here, which lets the loop below read a
  // row as whole integers.
  Surface argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) {
    error = "'" + file.filename().string() + "' cannot be converted: " + SDL_GetError();
    return false;
  }
  // Replaced only once decoding and conversion have worked, so a failed read leaves the caller's
  // picture as it was.
  out = PicturePixels(argb->w, argb->h);
  SDL_LockSurface(argb.get());
  for (int y = 0; y < argb->h; ++y) {
    // The pitch is in bytes and may exceed width * 4, so the row is found by byte offset before
    // the cast.
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                               static_cast<std::ptrdiff_t>(y) * argb->pitch);
    for (int x = 0; x < argb->w; ++x) out.At(x, y) = row[x] | 0xff000000u;  // opaque
  }
  SDL_UnlockSurface(argb.get());
  return true;
}

bool WritePngFile(const std::filesystem::path& file, const PicturePixels& picture,
                  std::string& error) {
  if (picture.Empty()) {
    error = "nothing to write to " + file.filename().string();
    return false;
  }
  // In this format the top byte of each 32-bit pixel is unused, so rows can be copied unchanged
  // and the PNG carries no transparency.
  Surface surface(
      SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, SDL_PIXELFORMAT_RGB888));
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  SDL_LockSurface(surface.get());
  for (int y = 0; y < picture.height; ++y)
    std::memcpy(static_cast<std::uint8_t*>(surface->pixels) +
                    static_cast<std::ptrdiff_t>(y) * surface->pitch,
                &picture.px[static_cast<std::size_t>(y) * picture.width],
                static_cast<std::size_t>(picture.width) * 4);
  SDL_UnlockSurface(surface.get());
  std::string png;
  if (!EncodePng(surface.get(), png)) {
    error = "cannot encode " + file.string() + ": " + IMG_GetError();
    return false;
  }
  if (!Engine::FileSystem::WriteAllBytes(file, png)) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

PicturePixels CropPicture(const PicturePixels& picture, const PixelRect& area) {
  const PixelRect r = area.Intersect({0, 0, picture.width, picture.height});
  PicturePixels out(r.w, r.h);
  for (int y = 0; y < r.h; ++y)
    for (int x = 0; x < r.w; ++x) out.At(x, y) = picture.At(r.x + x, r.y + y);
  return out;
}

PicturePixels Thumbnail(const PicturePixels& picture, int w, int h) {
  PicturePixels out(w, h, 0xffffffffu);
  if (picture.Empty() || w <= 0 || h <= 0) return out;
  // The largest middle part with the thumbnail's aspect.
  int cw = picture.width, ch = picture.width * h / w;
  // Full width is tried first. A 1000 x 800 picture for a 100 x 100 thumbnail gives ch = 1000, too
  // tall, so the part becomes 800 x 800 with ox = 100 and oy = 0.
  if (ch > picture.height) {
    ch = picture.height;
    cw = picture.height * w / h;
  }
  const int ox = (picture.width - cw) / 2, oy = (picture.height - ch) / 2;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The block of source pixels behind one thumbnail pixel. When enlarging, the block could be
      // empty: with cw = 2 and w = 4, x = 0 gives 0 to 0. The max widens it to one pixel, which
      // also keeps n above zero for the division.
      const int x0 = ox + x * cw / w, x1 = std::max(x0 + 1, ox + (x + 1) * cw / w);
      const int y0 = oy + y * ch / h, y1 = std::max(y0 + 1, oy + (y + 1) * ch / h);
      std::uint64_t r = 0, g = 0, b = 0, n = 0;
      for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) {
          const std::uint32_t p = picture.At(xx, yy);
          r += (p >> 16) & 0xff, g += (p >> 8) & 0xff, b += p & 0xff, ++n;
        }
      out.At(x, y) = 0xff000000u | static_cast<std::uint32_t>((r / n) << 16) |
                     static_cast<std::uint32_t>((g / n) << 8) | static_cast<std::uint32_t>(b / n);
    }
  return out;
}

}  // namespace QuarvFindDifference::Common

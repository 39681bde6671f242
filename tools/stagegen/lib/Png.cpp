/*
 * Converts between packed RGB pixels and 8-bit PNG files. Both writers lay out their bytes, build
 * a table of pointers to the row starts and pass it to WriteRows, which handles the file and the
 * libpng structs; the buffers behind those pointers must live until it returns. ReadPng goes the
 * other way and turns what it decodes into three bytes per pixel before packing. Each call reports
 * failure by returning false with a message in error.
 */
#include "Png.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace StageGen {
namespace {

// Closes the file on every return path, the one taken after a libpng error included.
struct FileCloser {
  void operator()(FILE* f) const {
    if (f) std::fclose(f);
  }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

// libpng reports errors by longjmp; everything that owns memory lives outside the setjmp scope.
bool WriteRows(const std::filesystem::path& file, int width, int height, int colourType,
               const std::vector<png_color>* palette, const std::vector<png_bytep>& rows,
               std::string& error) {
  FilePtr f(std::fopen(file.string().c_str(), "wb"));
  if (!f) {
    error = "cannot open " + file.string() + " for writing";
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    // libpng accepts null structs here, so this one call covers a failure of either create step.
    png_destroy_write_struct(&png, &info);
    error = "libpng could not start";
    return false;
  }
  // A later libpng error jumps back to this point with a nonzero value, so the branch cleans up
  // for all the calls below it.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    error = "libpng failed writing " + file.string();
    return false;
  }
  png_init_io(png, f.get());
  png_set_compression_level(png, 9);
  png_set_compression_mem_level(png, 9);
  // Neighbouring palette indices are not related as numbers, so row filters seldom help there; for
  // RGB rows libpng may choose among all of them.
  png_set_filter(png, 0, colourType == PNG_COLOR_TYPE_PALETTE ? PNG_FILTER_NONE : PNG_ALL_FILTERS);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (palette)
    png_set_PLTE(png, info, const_cast<png_colorp>(palette->data()),
                 static_cast<int>(palette->size()));
  png_write_info(png, info);
  png_write_image(png, const_cast<png_bytepp>(rows.data()));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may reach the disk only now, so a full disk can first show up here.
  if (std::fflush(f.get()) != 0) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace

bool WriteIndexedPng(const std::filesystem::path& file, int width, int height,
                     const std::vector<uint8_t>& indices, const std::vector<uint32_t>& palette,
                     std::string& error) {
  std::vector<png_color> plte;
  for (uint32_t c : palette)
    plte.push_back(
        {static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8), static_cast<png_byte>(c)});
  // A palette image must have at least one entry, so an empty palette gets a single black one.
  if (plte.empty()) plte.push_back({0, 0, 0});
  std::vector<png_bytep> rows(static_cast<size_t>(height));
  // Row y starts at y * width, so indices must hold width * height bytes. The cast drops const
  // only because libpng's row type asks for it; writing does not change the rows.
  for (int y = 0; y < height; ++y)
    rows[static_cast<size_t>(y)] =
        const_cast<png_bytep>(indices.data() + static_cast<size_t>(y) * width);
  return WriteRows(file, width, height, PNG_COLOR_TYPE_PALETTE, &plte, rows, error);
}

// The top byte of each pixel is dropped and the rest is stored as R, G, B: pixel 2 fills bytes 6
// to 8.
bool WriteRgbPng(const std::filesystem::path& file, const Image& image, std::string& error) {
  std::vector<uint8_t> bytes(static_cast<size_t>(image.width) * image.height * 3);
  for (size_t i = 0; i < image.px.size(); ++i) {
    bytes[i * 3] = R8(image.px[i]);
    bytes[i * 3 + 1] = G8(image.px[i]);
    bytes[i * 3 + 2] = B8(image.px[i]);
  }
  std::vector<png_bytep> rows(static_cast<size_t>(image.height));
  for (int y = 0; y < image.height; ++y)
    rows[static_cast<size_t>(y)] = bytes.data() + static_cast<size_t>(y) * image.width * 3;
  return WriteRows(file, image.width, image.height, PNG_COLOR_TYPE_RGB, nullptr, rows, error);
}

bool ReadPng(const std::filesystem::path& file, Image& out, std::string& error) {
  FilePtr f(std::fopen(file.string().c_str(), "rb"));
  if (!f) {
    error = "cannot open " + file.string();
    return false;
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_read_struct(&png, &info, nullptr);
    error = "libpng could not start";
    return false;
  }
  std::vector<uint8_t> bytes;
  std::vector<png_bytep> rows;
  png_uint_32 w = 0, h = 0;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    error = "damaged PNG " + file.string();
    return false;
  }
  png_init_io(png, f.get());
  png_read_info(png, info);
  w = png_get_image_width(png, info);
  h = png_get_image_height(png, info);
  // Together these bring palette, grey, low-depth and 16-bit files to 8-bit RGB. Alpha is dropped,
  // not blended, so transparent pixels show their stored colour.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_strip_alpha(png);
  // Must follow the transforms, since only then does the row size below describe the converted
  // rows.
  png_read_update_info(png, info);
  // The buffer is sized for three bytes per pixel while libpng writes rows of its own size, so the
  // two must agree before reading.
  if (png_get_rowbytes(png, info) != w * 3) {
    png_destroy_read_struct(&png, &info, nullptr);
    error = "unexpected PNG layout " + file.string();
    return false;
  }
  bytes.resize(static_cast<size_t>(w) * h * 3);
  rows.resize(h);
  for (png_uint_32 y = 0; y < h; ++y) rows[y] = bytes.data() + static_cast<size_t>(y) * w * 3;
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  // The caller's image is replaced only after the whole file has decoded; on failure it keeps its
  // old content.
  out = Image(static_cast<int>(w), static_cast<int>(h));
  for (size_t i = 0; i < out.px.size(); ++i)
    out.px[i] = Pack(bytes[i * 3], bytes[i * 3 + 1], bytes[i * 3 + 2]);
  return true;
}

}  // namespace StageGen

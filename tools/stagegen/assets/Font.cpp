#include "Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <cairo-ft.h>
#include <fmt/core.h>

#include <mutex>

#include "AssetFiles.h"
#include "AssetGenerators.h"

namespace StageGen {
namespace {

// Installed by the fonts-quicksand package; CMake finds the paths.
constexpr const char* kBoldFile = STAGEGEN_FONT_BOLD;
constexpr const char* kRegularFile = STAGEGEN_FONT_REGULAR;
constexpr const char* kLicenceFile = STAGEGEN_FONT_LICENCE;

bool CopyOne(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code ec;
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) {
    return Assets::Fail(
        fmt::format("cannot copy {} to {}: {}", from.string(), to.string(), ec.message()));
  }
  return true;
}

}  // namespace

bool CopyFont(const std::filesystem::path& resourcesDir) {
  const auto fontDir = resourcesDir / "Fonts";
  return Assets::EnsureDirectory(fontDir) && CopyOne(kBoldFile, fontDir / "Quicksand-Bold.ttf") &&
         CopyOne(kRegularFile, fontDir / "Quicksand-Regular.ttf") &&
         CopyOne(kLicenceFile, fontDir / "Quicksand-OFL.txt");
}

namespace Assets {
namespace {

// FreeType's library object must not create or free faces from two threads at once.
std::mutex& FreeTypeMutex() {
  static std::mutex mutex;
  return mutex;
}

// One library for the process, never freed: cairo may keep a face cached until exit.
FT_Library FreeTypeLibrary() {
  static FT_Library library = [] {
    FT_Library l = nullptr;
    return FT_Init_FreeType(&l) == 0 ? l : nullptr;
  }();
  return library;
}

const cairo_user_data_key_t kFaceKey{};

void ReleaseFace(void* face) {
  const std::lock_guard lock(FreeTypeMutex());
  FT_Done_Face(static_cast<FT_Face>(face));
}

}  // namespace

FontFace::FontFace(FontWeight weight) {
  const char* file = weight == FontWeight::Bold ? kBoldFile : kRegularFile;
  FT_Face face = nullptr;
  {
    const std::lock_guard lock(FreeTypeMutex());
    FT_Library library = FreeTypeLibrary();
    if (!library || FT_New_Face(library, file, 0, &face) != 0) face = nullptr;
  }
  if (!face) {
    Fail(fmt::format("cannot load the font {}", file));
    return;
  }
  face_ = cairo_ft_font_face_create_for_ft_face(face, 0);
  // The FreeType face lives as long as cairo holds the font face, which may be past this object.
  if (cairo_font_face_set_user_data(face_, &kFaceKey, face, ReleaseFace) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(face_);
    face_ = nullptr;
    ReleaseFace(face);
    Fail(fmt::format("cannot use the font {}", file));
  }
}

FontFace::~FontFace() {
  if (face_) cairo_font_face_destroy(face_);
}

}  // namespace Assets
}  // namespace StageGen

#pragma once
// The game's font for cairo drawing (title lettering, clip captions), loaded from the same files
// that are copied into the resources, so art and game show one typeface.
#include <cairo.h>

namespace StageGen::Assets {

enum class FontWeight { Regular, Bold };

// A cairo font face over its own FreeType face; null face when the file cannot be read. Use one
// object per thread: cairo draws with a FreeType face from one thread at a time.
class FontFace {
 public:
  explicit FontFace(FontWeight weight);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;
  cairo_font_face_t* Get() const { return face_; }

 private:
  cairo_font_face_t* face_ = nullptr;
};

}  // namespace StageGen::Assets

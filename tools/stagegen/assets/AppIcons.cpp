// The app's icon for a phone's home screen and a browser's install prompt: two picture cards,
// one with a changed sun, under the game's magnifier, on its navy ground. The maskable icon
// keeps its art inside the circle a launcher may cut it to.
#include <fmt/format.h>

#include <cstdio>
#include <fstream>

#include "AssetGenerators.h"
#include "UiArt.h"

namespace StageGen {
namespace {

using namespace Assets;

// Opens its own sub-path, so that cairo draws no line from the current point to the start of the
// arc when a path is already begun.
void Circle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
}

// One picture card in a 100 x 100 design space, centred on (cx, cy): sky, hill, sun.
void Card(cairo_t* cr, double cx, double cy, double angle, bool changed) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  const auto frame = [](cairo_t* k) { RoundedRectPath(k, -21, -17, 42, 34, 4); };
  // The outline goes down first; the white fill then covers its inner half.
  StrokeOutline(cr, frame, GlyphOutline(), 2.4);
  cairo_new_path(cr);
  frame(cr);
  SetColor(cr, Color::Hex(0xFFFFFF));
  cairo_fill(cr);
  // The inner save bounds the clip below to the picture. The clip lies 3 units inside the frame on
  // every side (-21 to -18, -17 to -14), which leaves the white border.
  cairo_save(cr);
  RoundedRectPath(cr, -18, -14, 36, 28, 2.5);
  cairo_clip(cr);
  SetVerticalGradient(cr, -14, 14, Color::Hex(0x9FDBFF), Color::Hex(0xD9F1FF));
  cairo_paint(cr);
  // The hill runs past the clip on purpose, to 20 against 18 at the sides and 16 against 14 below,
  // so its cut edges never show.
  cairo_move_to(cr, -20, 14);
  cairo_curve_to(cr, -10, 0, 4, 2, 20, 8);
  cairo_line_to(cr, 20, 16);
  cairo_line_to(cr, -20, 16);
  cairo_close_path(cr);
  SetColor(cr, Color::Hex(0x5CC94A));
  cairo_fill(cr);
  Circle(cr, 8, -5, changed ? 6.5 : 4.5);
  SetColor(cr, changed ? Color::Hex(0xFF8A3D) : Color::Hex(0xFFD23F));
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_restore(cr);
}

void Magnifier(cairo_t* cr, double cx, double cy) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  const auto handle = [](cairo_t* k) { CapsulePath(k, 9, 9, 22, 22, 4.6); };
  // Two circles wound in opposite directions: the band between radius 10.5 and 14 is filled and
  // the middle stays open for the glass.
  const auto ring = [](cairo_t* k) {
    Circle(k, 0, 0, 14);
    cairo_new_sub_path(k);
    cairo_arc_negative(k, 0, 0, 10.5, 2 * kPi, 0);
  };
  StrokeOutline(cr, handle, Swatches::Orange.outline, 2);
  cairo_new_path(cr);
  handle(cr);
  SetVerticalGradient(cr, 9, 22, Swatches::Orange.light, Swatches::Orange.base);
  cairo_fill(cr);
  // The glass is slightly wider than the ring's hole (10.8 against 10.5), so the ring, painted
  // later, covers its edge and no gap shows.
  Circle(cr, 0, 0, 10.8);
  SetColor(cr, Color{0.85, 0.95, 1.0, 0.55});
  cairo_fill(cr);
  // Angles grow clockwise on cairo's downward y axis, so this glint sits at the upper left.
  cairo_arc(cr, 0, 0, 7, kPi * 1.05, kPi * 1.45);
  cairo_set_line_width(cr, 2.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, Color{1, 1, 1, 0.95});
  cairo_stroke(cr);
  StrokeOutline(cr, ring, Swatches::Blue.outline, 2);
  cairo_new_path(cr);
  ring(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  SetVerticalGradient(cr, -14, 14, Swatches::Blue.light, Swatches::Blue.base);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_restore(cr);
}

// `size` pixels square; `maskable` fills the whole square and keeps the art in its middle 70 %.
SurfacePtr DrawIcon(int size, bool maskable) {
  Canvas canvas(size, size);
  cairo_t* cr = canvas.Cr();
  // All art below uses 100 units a side; at 192 pixels one unit is 1.92 pixels.
  cairo_scale(cr, size / 100.0, size / 100.0);
  const auto ground = [maskable](cairo_t* k) {
    if (maskable)
      cairo_rectangle(k, 0, 0, 100, 100);
    else
      RoundedRectPath(k, 4, 4, 92, 92, 20);
  };
  cairo_new_path(cr);
  ground(cr);
  SetVerticalGradient(cr, 0, 100, Color::Hex(0x34508F), Color::Hex(0x1D2B4F));
  cairo_fill(cr);
  if (maskable) {
    // Shrinks about the centre (50, 50), so 36 becomes 39.08. It follows the ground fill, which
    // must still reach the edges.
    cairo_translate(cr, 50, 50);
    cairo_scale(cr, 0.78, 0.78);
    cairo_translate(cr, -50, -50);
  }
  // Painted back to front. The changed card's sun lands near (66.5, 53.8), about 5 units from the
  // glass's centre at (62, 56), so the magnifier points at the difference.
  Card(cr, 36, 36, -0.12, false);
  Card(cr, 58, 58, 0.1, true);
  Magnifier(cr, 62, 56);
  return canvas.Take();
}

}  // namespace

bool GenerateAppIcons(const std::filesystem::path& iconsDir) {
  std::error_code ec;
  // The error code is not read here: without the folder, opening the first file fails and is
  // reported below.
  std::filesystem::create_directories(iconsDir, ec);
  const struct {
    const char* name;
    int size;
    bool maskable;
  } icons[] = {{"icon-192.png", 192, false},
               {"icon-512.png", 512, false},
               {"icon-maskable-512.png", 512, true}};
  for (const auto& icon : icons) {
    SurfacePtr image = DrawIcon(icon.size, icon.maskable);
    const std::vector<std::uint8_t> png = EncodePng(image.get());
    const std::filesystem::path file = iconsDir / icon.name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Catches a failed encoding, which gives no bytes, and a file that did not open, since writing
    // to it sets the stream's fail state. Icons finished earlier stay on disk.
    if (png.empty() || !out) {
      std::fprintf(stderr, "%s\n", fmt::format("cannot write the icon {}", file.string()).c_str());
      return false;
    }
  }
  return true;
}

}  // namespace StageGen

// Lettering drawn with the game's own font: the title and the "missed" stamp.
#include <cmath>
#include <string>
#include <vector>

#include "UiArt.h"

namespace StageGen::Assets {
namespace {

// One glyph to draw: x and y are the start of its baseline, angle is in radians. Title first fills
// x and y in measuring coordinates starting at 0 and shifts them onto the canvas afterwards. The
// word number picks the fill colour.
struct Letter {
  std::string text;
  double x, y, angle;
  int word;
};

// Font options belong to one cairo context, so each context that measures or draws letters has to
// come through here. With metrics hinting off, advances stay fractional and the widths measured on
// the scratch surface hold for the final canvas.
void UseFont(cairo_t* cr, const FontFace& font, double size) {
  cairo_set_font_face(cr, font.Get());
  cairo_set_font_size(cr, size);
  // Unhinted outlines: the art must not depend on a hinting setting of the machine.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

// Adds the outlines to the current path and paints nothing; the caller strokes or fills. Restoring
// the state undoes the move and the turn but keeps the path, so the letters gather into one path.
// A word of -1 takes them all.
void LettersPath(cairo_t* cr, const std::vector<Letter>& letters, int word = -1) {
  for (const Letter& l : letters) {
    if (word >= 0 && l.word != word) continue;
    cairo_save(cr);
    cairo_translate(cr, l.x, l.y);
    cairo_rotate(cr, l.angle);
    cairo_move_to(cr, 0, 0);
    cairo_text_path(cr, l.text.c_str());
    cairo_restore(cr);
  }
}

// A four-pointed star. Both control points of each side coincide close to the centre, which pulls
// the sides inward: for r = 24 they lie 2.88 px from it on each axis.
void Sparkle(cairo_t* cr, double x, double y, double r) {
  cairo_move_to(cr, x, y - r);
  cairo_curve_to(cr, x + r * 0.12, y - r * 0.12, x + r * 0.12, y - r * 0.12, x + r, y);
  cairo_curve_to(cr, x + r * 0.12, y + r * 0.12, x + r * 0.12, y + r * 0.12, x, y + r);
  cairo_curve_to(cr, x - r * 0.12, y + r * 0.12, x - r * 0.12, y + r * 0.12, x - r, y);
  cairo_curve_to(cr, x - r * 0.12, y - r * 0.12, x - r * 0.12, y - r * 0.12, x, y - r);
  cairo_close_path(cr);
}

void Title(AtlasWriter& atlas, const FontFace& font) {
  constexpr double kSize = 170;
  const std::string words[] = {"Double", "Take"};
  // Lay the letters out once on a scratch surface to measure them.
  std::vector<Letter> letters;
  double x = 0;
  {
    // Measuring draws nothing, so the size of this surface does not matter.
    Canvas scratch(8, 8);
    UseFont(scratch.Cr(), font, kSize);
    int index = 0;
    for (int w = 0; w < 2; ++w) {
      for (char ch : words[w]) {
        // Takes one byte per letter, so the words must stay plain ASCII; a multi-byte UTF-8 letter
        // would be cut into invalid text.
        const std::string s(1, ch);
        cairo_text_extents_t e;
        cairo_text_extents(scratch.Cr(), s.c_str(), &e);
        // A gentle bounce: letters alternately lifted and tilted.
        const double lift = index % 2 == 0 ? 0.0 : -9.0;
        // The index runs on across the words: "Double" uses 0 to 5, so the T of "Take" has index
        // 6, sits on the baseline and tilts by -0.045 rad, about 2.6 degrees.
        const double tilt = (index % 2 == 0 ? -1.0 : 1.0) * 0.045;
        letters.push_back({s, x, lift, tilt, w});
        x += e.x_advance + 2;
        ++index;
      }
      x += kSize * 0.22;
    }
    // Takes off what the last letter and the last word added behind them, 37.4 + 2 px, so that x
    // is the bare width of the lettering.
    x -= kSize * 0.22 + 2;
  }
  const double margin = 44;
  const int width = static_cast<int>(std::ceil(x + 2 * margin));
  const int height = 270;
  const double baseline = 186;
  for (Letter& l : letters) {
    l.x += margin;
    l.y += baseline;
  }
  Canvas c(width, height);
  cairo_t* cr = c.Cr();
  UseFont(cr, font, kSize);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  auto all = [&](cairo_t* k) { LettersPath(k, letters); };
  // Sets the font and strokes by itself, so it relies on nothing but the context handed to it.
  auto thick = [&](cairo_t* k) {
    UseFont(k, font, kSize);
    LettersPath(k, letters);
    cairo_set_line_width(k, 34);
    cairo_set_line_join(k, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(k);
  };
  SoftShadow(cr, width, height, thick, 0, 12, 10, ShadowColor(0.28));
  const Color outline = GlyphOutline();
  // Depth: the outline repeated a little lower.
  cairo_save(cr);
  // Drawn before the main outline, which then covers all but a 10 px lip at the lower edge. A
  // stroke consumes the path, hence the new call of all() for each pass.
  cairo_translate(cr, 0, 10);
  all(cr);
  cairo_set_line_width(cr, 34);
  SetColor(cr, outline.Darker(0.25));
  cairo_stroke(cr);
  cairo_restore(cr);
  all(cr);
  cairo_set_line_width(cr, 34);
  SetColor(cr, outline);
  cairo_stroke(cr);
  all(cr);
  // Half of a stroke falls outside the letter: 7 px of white here against 17 px of outline leave a
  // dark rim 10 px wide.
  cairo_set_line_width(cr, 14);
  SetColor(cr, Color::Hex(0xFFFFFF));
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  const double top = baseline - kSize * 0.78, bottom = baseline + 8;
  const std::pair<Color, Color> fills[] = {
      {Color::Hex(0xFFE866), Color::Hex(0xFF9330)},  // Double: warm
      {Color::Hex(0x86E6FF), Color::Hex(0x2F86F2)},  // Take: cool
  };
  // Both words share one gradient range, y 53.4 to 194, so their shading lines up. The fills must
  // stay in the order of the words.
  for (int w = 0; w < 2; ++w) {
    LettersPath(cr, letters, w);
    SetVerticalGradient(cr, top, bottom, fills[w].first, fills[w].second);
    cairo_fill(cr);
  }
  cairo_save(cr);
  all(cr);
  // The clip keeps the sheen inside the letters; it ends at y 124.8. The restore below lifts the
  // clip, without which the sparkles would be cut off.
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 0, width, baseline - kSize * 0.36);
  SetVerticalGradient(cr, top, baseline - kSize * 0.36, Color{1, 1, 1, 0.55}, Color{1, 1, 1, 0.12});
  cairo_fill(cr);
  cairo_restore(cr);
  // Two sparkles are placed from the right edge, so they follow the measured width. The larger
  // star underneath becomes the rim.
  for (auto [sx, sy, r] :
       {std::tuple{width - 38.0, 58.0, 24.0}, {width - 66.0, 24.0, 11.0}, {34.0, 40.0, 14.0}}) {
    Sparkle(cr, sx, sy, r + 5);
    SetColor(cr, outline);
    cairo_fill(cr);
    Sparkle(cr, sx, sy, r);
    SetColor(cr, Color::Hex(0xFFF7C8));
    cairo_fill(cr);
  }
  atlas.Add(AtlasSprite{.name = "Title", .image = c.Take()});
}

// The stamp on a daily tile whose day passed unplayed.
void MissedStamp(AtlasWriter& atlas, const FontFace& font) {
  Canvas c(272, 128);
  cairo_t* cr = c.Cr();
  // The origin moves to the middle of the canvas, so the tag is described around 0,0 and turns
  // about its own centre. Turned by 0.1 rad it reaches at most about 119 px sideways and 51 px up
  // or down, within the 136 and 64 available.
  cairo_translate(cr, 136, 64);
  cairo_rotate(cr, -0.1);
  auto tag = [](cairo_t* k) { RoundedRectPath(k, -116, -40, 232, 80, 24); };
  SoftShadow(cr, c.Width(), c.Height(), tag, 0, 5, 10, ShadowColor(0.35));
  StrokeOutline(cr, tag, Color{1, 1, 1, 1}, 6);
  StrokeOutline(cr, tag, Swatches::Red.outline, 3);
  tag(cr);
  SetVerticalGradient(cr, -40, 40, Swatches::Red.light, Swatches::Red.base);
  cairo_fill(cr);
  Gloss(cr, tag, -40, 0, 0.35);
  UseFont(cr, font, 52);
  const char* text = "MISSED";
  cairo_text_extents_t e;
  cairo_text_extents(cr, text, &e);
  // Centres the ink, not the advance. With x_bearing 3 and width 180 the text starts at -93 and
  // its ink spans -90 to 90; the y_bearing does the same from the baseline.
  cairo_move_to(cr, -e.x_bearing - e.width / 2, -e.y_bearing - e.height / 2);
  cairo_text_path(cr, text);
  cairo_set_line_width(cr, 8);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColor(cr, Swatches::Red.outline);
  cairo_stroke_preserve(cr);
  SetColor(cr, Color::Hex(0xFFFFFF));
  cairo_fill(cr);
  atlas.Add(AtlasSprite{.name = "Missed", .image = c.Take()});
}

}  // namespace

void AddTitleSprites(AtlasWriter& atlas, const FontFace& bold) {
  Title(atlas, bold);
  MissedStamp(atlas, bold);
}

}  // namespace StageGen::Assets

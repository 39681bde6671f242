// The desktop ad network's house ads: three creatives advertising the game's own features, each
// drawn as a banner (1280 x 160) and as full-screen art in portrait (1080 x 1920) and landscape
// (1920 x 1080), in the game's look: pastel gradients, chunky outlined shapes, the game's font.
#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "AssetFiles.h"
#include "AssetGenerators.h"
#include "CairoKit.h"
#include "Font.h"
#include "UiArt.h"

namespace StageGen {
namespace {

using namespace Assets;

// Draws the creative's picture centred on (cx, cy), `size` pixels across.
using Illustration = std::function<void(cairo_t*, double cx, double cy, double size)>;

// One advert, laid out by both BannerArt and FullScreen. `name` becomes part of the output file
// names. The full-screen art stacks the headline entries, while the banner joins them with spaces
// into a single line.
struct Creative {
  const char* name;
  std::vector<std::string> headline;  // one line per entry
  std::string subline;
  std::string action;
  Color top, bottom;  // the background gradient
  Swatch button;
  Illustration draw;
};

// Hinting is off so that glyph widths grow in proportion to the size, which the shrink step in
// Lettering relies on. Font and size stay set on the context afterwards.
void UseFont(cairo_t* cr, const FontFace& font, double size) {
  cairo_set_font_face(cr, font.Get());
  cairo_set_font_size(cr, size);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

// A line of lettering centred on (cx, baseline), shrunk to fit `maxWidth`; white face, navy rim.
void Lettering(cairo_t* cr, const FontFace& font, const std::string& text, double cx,
               double baseline, double size, double maxWidth, Color face = {1, 1, 1, 1},
               double rim = 0) {
  UseFont(cr, font, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  // Width is proportional to size, so one correction is enough: text 900 wide at size 90 with a
  // limit of 600 is set at size 60. Short text is never enlarged. The extents are measured again
  // because the centring below uses them.
  if (ext.x_advance > maxWidth) {
    size *= maxWidth / ext.x_advance;
    UseFont(cr, font, size);
    cairo_text_extents(cr, text.c_str(), &ext);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, cx - ext.x_advance / 2, baseline);
  cairo_text_path(cr, text.c_str());
  // The rim is stroked first and the face filled over it, so half of `rim` stays visible outside
  // the letters: 14 shows as 7. The path is preserved for that fill.
  if (rim > 0) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, rim);
    SetColor(cr, GlyphOutline());
    cairo_stroke_preserve(cr);
  }
  SetColor(cr, face);
  cairo_fill(cr);
}

// A shadow that is just the shape again, offset and translucent (cheap on big canvases).
void DropShadow(cairo_t* cr, const PathFn& path, double dy, double alpha) {
  // Cairo fixes path points with the matrix in force when they are added, so the translation has
  // to come before path(). The fill uses up the path, so the caller must add the shape again to
  // draw it.
  cairo_save(cr);
  cairo_translate(cr, 0, dy);
  path(cr);
  SetColor(cr, ShadowColor(alpha));
  cairo_fill(cr);
  cairo_restore(cr);
}

// The game's chunky button: outline, a darker lip below, a gradient face and a gloss band.
void ChunkyButton(cairo_t* cr, const FontFace& bold, double x, double y, double w, double h,
                  const Swatch& s, const std::string& label) {
  // Face and lip are both h - depth high, with the lip `depth` lower, so together they fill
  // exactly h. For h = 170 that is two 153-pixel shapes offset by 17; the outline and shadow
  // extend beyond that.
  const double radius = h * 0.42, depth = h * 0.1;
  auto face = [=](cairo_t* k) { RoundedRectPath(k, x, y, w, h - depth, radius); };
  auto lip = [=](cairo_t* k) { RoundedRectPath(k, x, y + depth, w, h - depth, radius); };
  // Painted from back to front: the face and its outline must come after the lip to cover all but
  // its lower edge.
  DropShadow(cr, lip, h * 0.06, 0.28);
  StrokeOutline(cr, lip, s.outline, h * 0.06);
  lip(cr);
  SetColor(cr, s.dark);
  cairo_fill(cr);
  StrokeOutline(cr, face, s.outline, h * 0.06);
  face(cr);
  SetVerticalGradient(cr, y, y + h - depth, s.light, s.base);
  cairo_fill(cr);
  Gloss(cr, face, y, y + (h - depth) * 0.45, 0.45);
  // The baseline sits 0.15 h below the middle of the face, not of the whole button, so the
  // capitals look centred above the lip. Long labels shrink to 86% of the width.
  Lettering(cr, bold, label, x + w / 2, y + (h - depth) * 0.5 + h * 0.15, h * 0.42, w * 0.86,
            {1, 1, 1, 1}, h * 0.07);
}

void Background(cairo_t* cr, double w, double h, const Creative& c) {
  SetVerticalGradient(cr, 0, h, c.top, c.bottom);
  cairo_paint(cr);
  // Soft bubbles and sparkles, the same for every run.
  const double unit = std::min(w, h);
  // Each row is x as a share of the width, y as a share of the height, and radius as a share of
  // the shorter side, so the circles keep their size when the canvas is turned. On 1080 x 1920 the
  // first is at (86, 230) with radius 173.
  const double bubbles[][3] = {{0.08, 0.12, 0.16},
                               {0.92, 0.2, 0.22},
                               {0.15, 0.85, 0.2},
                               {0.86, 0.9, 0.14},
                               {0.5, 0.05, 0.1}};
  for (const auto& b : bubbles) {
    cairo_arc(cr, b[0] * w, b[1] * h, b[2] * unit, 0, 2 * kPi);
    SetColor(cr, Color{1, 1, 1, 0.10});
    cairo_fill(cr);
  }
  const double sparks[][3] = {{0.2, 0.3, 0.025},
                              {0.8, 0.42, 0.02},
                              {0.3, 0.62, 0.018},
                              {0.72, 0.12, 0.022},
                              {0.9, 0.66, 0.016}};
  for (const auto& s : sparks) {
    StarPath(cr, s[0] * w, s[1] * h, s[2] * unit, s[2] * unit * 0.4, 4);
    SetColor(cr, Color{1, 1, 1, 0.55});
    cairo_fill(cr);
  }
}

// --- Illustrations -------------------------------------------------------------------------------

void Calendar(cairo_t* cr, const FontFace& bold, double cx, double cy, double size) {
  // All measures derive from `size`, so the same drawing serves the small banner and the
  // full-screen art.
  const double w = size * 0.78, h = size * 0.8, x = cx - w / 2, y = cy - h / 2;
  const double r = size * 0.09;
  auto card = [=](cairo_t* k) { RoundedRectPath(k, x, y, w, h, r); };
  DropShadow(cr, card, size * 0.03, 0.3);
  StrokeOutline(cr, card, GlyphOutline(), size * 0.025);
  card(cr);
  SetVerticalGradient(cr, y, y + h, Color::Hex(0xFFFFFF), Color::Hex(0xE4EAF6));
  cairo_fill(cr);
  // The red band on top, clipped to the card.
  cairo_save(cr);
  // The band is a plain rectangle whose square corners would stick out past the card's rounded
  // ones. The clip is lifted before the rings are drawn, since those rise above the card's top
  // edge.
  card(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, x, y, w, h * 0.26);
  SetVerticalGradient(cr, y, y + h * 0.26, Swatches::Red.light, Swatches::Red.base);
  cairo_fill(cr);
  cairo_restore(cr);
  for (int i = 0; i < 2; ++i) {
    const double rx = x + w * (0.3 + 0.4 * i);
    CapsulePath(cr, rx, y - size * 0.06, rx, y + size * 0.06, size * 0.03);
    SetColor(cr, Swatches::Steel.dark);
    cairo_fill(cr);
  }
  Lettering(cr, bold, "DAILY", cx, y + h * 0.19, size * 0.11, w * 0.8, {1, 1, 1, 1});
  Lettering(cr, bold, "25", cx, y + h * 0.78, size * 0.42, w * 0.8, Swatches::Blue.dark);
  // A gold star sticker on the corner.
  const double sx = x + w * 0.95, sy = y + h * 0.9, sr = size * 0.17;
  auto star = [=](cairo_t* k) { StarPath(k, sx, sy, sr, sr * 0.5); };
  StrokeOutline(cr, star, Swatches::Gold.outline, size * 0.025);
  star(cr);
  SetVerticalGradient(cr, sy - sr, sy + sr, Swatches::Gold.light, Swatches::Gold.base);
  cairo_fill(cr);
}

void StoryPath(cairo_t* cr, const FontFace& bold, double cx, double cy, double size) {
  // A winding road of stage nodes up a hill, the last one with a flag.
  const double pts[][2] = {{-0.38, 0.36},  {0.0, 0.3},   {0.3, 0.12},
                           {-0.05, -0.05}, {-0.3, -0.2}, {0.05, -0.34}};
  // Node positions are offsets from the centre in units of `size`: at 640 the first node lies 243
  // left of and 230 below it. The road is a callback because it is stroked twice, and each stroke
  // clears the path.
  auto road = [&](cairo_t* k) {
    cairo_move_to(k, cx + pts[0][0] * size, cy + pts[0][1] * size);
    for (int i = 1; i < 6; ++i) {
      const double mx = (pts[i - 1][0] + pts[i][0]) / 2 * size + cx;
      const double my = (pts[i - 1][1] + pts[i][1]) / 2 * size + cy;
      cairo_curve_to(k, cx + pts[i - 1][0] * size, cy + pts[i - 1][1] * size, mx, my,
                     cx + pts[i][0] * size, cy + pts[i][1] * size);
    }
  };
  // The hill under it.
  cairo_arc(cr, cx, cy + size * 0.62, size * 0.62, kPi, 2 * kPi);
  // The arc is the upper half of a circle centred 0.62 size below cy with that same radius, so the
  // hilltop just touches cy.
  SetVerticalGradient(cr, cy, cy + size * 0.6, Swatches::Green.light, Swatches::Green.base);
  cairo_fill(cr);
  road(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, size * 0.07);
  SetColor(cr, Color::Hex(0xFFF1D0));
  cairo_stroke(cr);
  road(cr);
  // The round caps set for the wide stroke still apply and lengthen each dash by the line width.
  // At size 640 the 19.2 dash shows as 28.8 and the 32 gap as 22.4.
  const double dash[] = {size * 0.03, size * 0.05};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, size * 0.015);
  SetColor(cr, Color::Hex(0xD9A860));
  cairo_stroke(cr);
  // Back to solid lines; otherwise the node outlines and the flagpole would be dashed as well.
  cairo_set_dash(cr, nullptr, 0, 0);
  for (int i = 0; i < 6; ++i) {
    const double nx = cx + pts[i][0] * size, ny = cy + pts[i][1] * size, nr = size * 0.075;
    const Swatch& s = i < 4 ? Swatches::Gold : Swatches::Blue;
    auto node = [=](cairo_t* k) { cairo_arc(k, nx, ny, nr, 0, 2 * kPi); };
    StrokeOutline(cr, node, s.outline, size * 0.02);
    node(cr);
    SetVerticalGradient(cr, ny - nr, ny + nr, s.light, s.base);
    cairo_fill(cr);
    Lettering(cr, bold, std::to_string(i + 1), nx, ny + nr * 0.38, nr * 1.05, nr * 1.6,
              {1, 1, 1, 1}, nr * 0.16);
  }
  // The flag on the last stage.
  const double fx = cx + pts[5][0] * size + size * 0.09, fy = cy + pts[5][1] * size;
  // The pole stands 0.09 size to the right of the sixth node's centre, just past its 0.075 radius,
  // so it doesn't cross the number.
  cairo_move_to(cr, fx, fy);
  cairo_line_to(cr, fx, fy - size * 0.26);
  cairo_set_line_width(cr, size * 0.02);
  SetColor(cr, GlyphOutline());
  cairo_stroke(cr);
  cairo_move_to(cr, fx, fy - size * 0.26);
  cairo_line_to(cr, fx + size * 0.16, fy - size * 0.2);
  cairo_line_to(cr, fx, fy - size * 0.14);
  cairo_close_path(cr);
  SetColor(cr, Swatches::Red.base);
  cairo_fill(cr);
}

// One small picture: sky, hill, sun and a tree, with or without its difference.
void MiniPicture(cairo_t* cr, double x, double y, double w, double h, bool changed) {
  auto frame = [=](cairo_t* k) { RoundedRectPath(k, x, y, w, h, w * 0.06); };
  // The outline goes down before the clip, which would cut off its outer half. Everything after it
  // may run past the frame and is trimmed.
  StrokeOutline(cr, frame, GlyphOutline(), w * 0.03);
  cairo_save(cr);
  frame(cr);
  cairo_clip(cr);
  SetVerticalGradient(cr, y, y + h, Color::Hex(0x8FD3FF), Color::Hex(0xDDF3FF));
  cairo_paint(cr);
  // The circle's centre is below the picture, so the clip leaves its upper part as the hill.
  cairo_arc(cr, x + w * 0.5, y + h * 1.25, w * 0.75, 0, 2 * kPi);
  SetColor(cr, Swatches::Green.base);
  cairo_fill(cr);
  cairo_arc(cr, x + w * 0.78, y + h * 0.26, w * 0.1, 0, 2 * kPi);
  // The two versions differ in the sun's colour here and in the red dot further down. TwoPictures
  // places its magnifier with the same 0.78 and 0.26 factors, so move them together.
  SetColor(cr, changed ? Swatches::Red.base : Swatches::Gold.base);
  cairo_fill(cr);
  cairo_rectangle(cr, x + w * 0.25, y + h * 0.5, w * 0.05, h * 0.25);
  SetColor(cr, Color::Hex(0x8A5A34));
  cairo_fill(cr);
  cairo_arc(cr, x + w * 0.275, y + h * 0.45, w * 0.12, 0, 2 * kPi);
  SetColor(cr, Color::Hex(0x3E9B4A));
  cairo_fill(cr);
  if (!changed) {
    cairo_arc(cr, x + w * 0.55, y + h * 0.7, w * 0.06, 0, 2 * kPi);
    SetColor(cr, Swatches::Red.base);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// The pictures are offset diagonally and overlap in the middle: the second starts 0.1 h above the
// first one's lower edge and, being drawn later, lies on top.
void TwoPictures(cairo_t* cr, const FontFace&, double cx, double cy, double size) {
  const double w = size * 0.62, h = w * 0.66;
  MiniPicture(cr, cx - size * 0.48, cy - h * 0.95, w, h, false);
  MiniPicture(cr, cx - size * 0.14, cy - h * 0.05, w, h, true);
  // The magnifier over the changed sun.
  const double mx = cx - size * 0.14 + w * 0.78, my = cy - h * 0.05 + h * 0.26, mr = size * 0.14;
  // 0.7 mr along both axes is about 0.99 mr from the centre, so the handle begins at the lens rim.
  // The lens is painted afterwards and covers the joint.
  cairo_move_to(cr, mx + mr * 0.7, my + mr * 0.7);
  cairo_line_to(cr, mx + mr * 1.7, my + mr * 1.7);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, size * 0.06);
  SetColor(cr, GlyphOutline());
  cairo_stroke(cr);
  // A shorter, thinner stroke over the dark one leaves a dark border of 0.0125 size on each side.
  cairo_move_to(cr, mx + mr * 0.8, my + mr * 0.8);
  cairo_line_to(cr, mx + mr * 1.6, my + mr * 1.6);
  cairo_set_line_width(cr, size * 0.035);
  SetColor(cr, Swatches::Orange.base);
  cairo_stroke(cr);
  cairo_arc(cr, mx, my, mr, 0, 2 * kPi);
  SetColor(cr, Color{1, 1, 1, 0.35});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, size * 0.03);
  SetColor(cr, GlyphOutline());
  cairo_stroke(cr);
  // A found ring around it.
  cairo_arc(cr, mx, my, mr * 0.6, 0, 2 * kPi);
  // The ring's radius is 0.084 size and the sun's 0.062, so it circles the sun without touching
  // it.
  cairo_set_line_width(cr, size * 0.02);
  SetColor(cr, Color::Hex(0x3EDC5E));
  cairo_stroke(cr);
}

// The draw callbacks hold `bold` by reference, so the list must not be used after that font is
// gone; GenerateHouseAds keeps the font alive for its whole loop.
std::vector<Creative> Creatives(const FontFace& bold) {
  // Order and names match the game's house-ad rotation.
  return {
      {"DailyStages",
       {"A new stage", "every day"},
       "Come back daily for a fresh picture",
       "Play today's stage",
       Color::Hex(0x7FC6FF),
       Color::Hex(0x8A6CE8),
       Swatches::Green,
       [&bold](cairo_t* cr, double x, double y, double s) { Calendar(cr, bold, x, y, s); }},
      {"StoryMap",
       {"60 stages on", "the story map"},
       "Collect stars to open the next one",
       "Continue the story",
       Color::Hex(0xFFC97A),
       Color::Hex(0xF2798F),
       Swatches::Blue,
       [&bold](cairo_t* cr, double x, double y, double s) { StoryPath(cr, bold, x, y, s); }},
      {"FindThemAll",
       {"Two pictures,", "seven differences"},
       "Can you spot them before time runs out?",
       "Play now",
       Color::Hex(0x67D9C8),
       Color::Hex(0x3B86E0),
       Swatches::Orange,
       [&bold](cairo_t* cr, double x, double y, double s) { TwoPictures(cr, bold, x, y, s); }},
  };
}

bool WritePng(cairo_surface_t* surface, const std::filesystem::path& file) {
  // Cairo doesn't create missing folders, so the target's folder has to exist before the write.
  if (!EnsureDirectory(file.parent_path())) return false;
  if (cairo_surface_write_to_png(surface, file.string().c_str()) != CAIRO_STATUS_SUCCESS)
    return Fail(fmt::format("cannot write {}", file.string()));
  return true;
}

void Wordmark(cairo_t* cr, const FontFace& bold, double cx, double baseline, double size) {
  Lettering(cr, bold, "Double Take", cx, baseline, size, size * 8, Swatches::Yellow.light,
            size * 0.16);
}

// Positions mix shares of the canvas with `u`, a scale that is 1 at the design sizes of 1080 x
// 1920 and 1920 x 1080. A square canvas takes the portrait layout.
void FullScreen(cairo_t* cr, const FontFace& bold, const FontFace& regular, const Creative& c,
                double w, double h) {
  Background(cr, w, h, c);
  if (h >= w) {  // portrait
    const double u = w / 1080;
    Wordmark(cr, bold, w / 2, 300 * u, 92 * u);
    c.draw(cr, w / 2, h * 0.38, 640 * u);
    // The headline pushes the subline down, but the button stays put. At 1080 x 1920 two lines
    // have baselines at 1229 and 1357, the subline is at 1495 and the button starts at 1594; a
    // third line would move the subline to 1623, inside the button.
    double y = h * 0.64;
    for (const std::string& line : c.headline) {
      Lettering(cr, bold, line, w / 2, y, 110 * u, w * 0.86, {1, 1, 1, 1}, 14 * u);
      y += 128 * u;
    }
    Lettering(cr, regular, c.subline, w / 2, y + 10 * u, 50 * u, w * 0.84, {1, 1, 1, 0.95});
    ChunkyButton(cr, bold, w / 2 - 330 * u, h * 0.83, 660 * u, 170 * u, c.button, c.action);
  } else {  // landscape: picture on the left, words on the right
    const double u = h / 1080;
    c.draw(cr, w * 0.28, h * 0.5, 640 * u);
    const double cx = w * 0.68, column = w * 0.5;
    Wordmark(cr, bold, cx, 280 * u, 84 * u);
    // Same flow as in portrait: at 1920 x 1080 the baselines are 475 and 595, the subline is at
    // 721 and the button starts at 799, so there is no room for a third line here either.
    double y = h * 0.44;
    for (const std::string& line : c.headline) {
      Lettering(cr, bold, line, cx, y, 104 * u, column, {1, 1, 1, 1}, 13 * u);
      y += 120 * u;
    }
    Lettering(cr, regular, c.subline, cx, y + 6 * u, 46 * u, column, {1, 1, 1, 0.95});
    ChunkyButton(cr, bold, cx - 320 * u, h * 0.74, 640 * u, 160 * u, c.button, c.action);
  }
}

void BannerArt(cairo_t* cr, const FontFace& bold, const FontFace& regular, const Creative& c,
               double w, double h) {
  SetVerticalGradient(cr, 0, h, c.top, c.bottom);
  cairo_paint(cr);
  // Nearly everything is measured from the height. At 1280 x 160 the picture is 125 across,
  // centred at (99, 90).
  c.draw(cr, h * 0.62, h * 0.56, h * 0.78);
  std::string headline;
  for (const std::string& line : c.headline) headline += (headline.empty() ? "" : " ") + line;
  // Centres the text between the picture and the button. At 1280 x 160 that space runs from 200 to
  // 896, so the centre is 548, and the 680 width limit leaves 8 pixels free at either end.
  const double textX = h * 1.25 + (w * 0.7 - h * 1.25) / 2;
  Lettering(cr, bold, headline, textX, h * 0.5, h * 0.34, w * 0.7 - h * 1.35, {1, 1, 1, 1},
            h * 0.045);
  Lettering(cr, regular, c.subline, textX, h * 0.82, h * 0.2, w * 0.7 - h * 1.35, {1, 1, 1, 0.95});
  // The label is fixed here; `action` appears just in the full-screen art.
  ChunkyButton(cr, bold, w * 0.72, h * 0.2, w * 0.26, h * 0.62, c.button, "Play");
}

}  // namespace

// Draws and saves four images per creative: the banner, its background strip and two full-screen
// versions. The first failed write ends the run, and files already written stay on disk. Both
// fonts are checked before anything is drawn.
bool GenerateHouseAds(const std::filesystem::path& resourcesDir) {
  const FontFace bold(FontWeight::Bold), regular(FontWeight::Regular);
  if (!bold.Get() || !regular.Get()) return Fail("house ads: the font cannot be read");
  const std::filesystem::path dir = resourcesDir / "Ads";
  for (const Creative& c : Creatives(bold)) {
    {
      Canvas canvas(1280, 160);
      BannerArt(canvas.Cr(), bold, regular, c, 1280, 160);
      if (!WritePng(canvas.Take().get(), dir / fmt::format("HouseBanner_{}.png", c.name)))
        return false;
      // The banner's gradient alone, stretched behind it on screens wider than 8:1.
      Canvas back(16, 160, CAIRO_FORMAT_RGB24);
      // Uses the same colours over the same 160 pixels as BannerArt, so the strip lines up with
      // the banner row by row. The gradient doesn't vary sideways, so 16 pixels of width are
      // enough to stretch.
      SetVerticalGradient(back.Cr(), 0, 160, c.top, c.bottom);
      cairo_paint(back.Cr());
      if (!WritePng(back.Take().get(), dir / fmt::format("HouseBannerBack_{}.png", c.name)))
        return false;
    }
    for (bool landscape : {false, true}) {
      const int w = landscape ? 1920 : 1080, h = landscape ? 1080 : 1920;
      Canvas canvas(w, h, CAIRO_FORMAT_RGB24);
      FullScreen(canvas.Cr(), bold, regular, c, w, h);
      const auto file =
          dir / fmt::format("HouseFull_{}_{}.png", c.name, landscape ? "Landscape" : "Portrait");
      // The surface returned by Take() lives until the end of this full expression, long enough
      // for the write.
      if (!WritePng(canvas.Take().get(), file)) return false;
    }
  }
  return true;
}

// Repeats the names in Creatives, in the same order. The image files are named from that list, so
// a creative added, renamed or moved there must be changed here too.
std::vector<std::string> HouseAdNames() {
  return {"DailyStages", "StoryMap", "FindThemAll"};
}

}  // namespace StageGen

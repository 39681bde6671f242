/*
 * Draws a 480 x 360 mock game screen in layers: a prepared backdrop, two cards with the same small
 * picture, the counter and hint button, then whatever hands, rings, glows and captions the caller
 * adds. DrawGame must come first in a frame, because its backdrop covers what was there. DrawCard
 * places the picture through a cairo transform, and SceneToFrame computes the same mapping in
 * plain numbers, so markers land on the right detail at a given zoom and pan. Text is skipped when
 * the font did not load, while the shapes are still drawn.
 */
#include "TutorialScene.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace StageGen::Assets::Tutorial {
namespace {

// Taken off both sides of a card: 208 - 2 * 4 leaves 200 pixels for the 200-unit scene, a scale of
// exactly 1 at zoom 1.
constexpr double kCardBorder = 4;
const Color kInk = Color::Hex(0x27305A);

void Circle(cairo_t* cr, double x, double y, double r) {
  // Without a new sub-path, cairo_arc would join the circle to the current point with a straight
  // line. It also lets several circles share one path, as Cloud and the tree crown do.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

// Fills the current path with `fill` and strokes it with the ink outline.
void FillInk(cairo_t* cr, std::uint32_t fill, double width = 2.2) {
  SetColor(cr, Color::Hex(fill));
  // The path is kept for the outline, which is centred on the edge and covers half its width of
  // the fill. The stroke then consumes the path, so callers must build a new one for the next
  // shape.
  cairo_fill_preserve(cr);
  SetColor(cr, kInk);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void Cloud(cairo_t* cr, double x, double y, double s) {
  Circle(cr, x - 12 * s, y + 2 * s, 9 * s);
  Circle(cr, x, y - 3 * s, 12 * s);
  Circle(cr, x + 13 * s, y + 2 * s, 9 * s);
  SetColor(cr, kInk);
  // The stroke comes before the fill, so the white hides the arcs where the circles overlap and
  // the inner half of the line. The 2.2 left outside matches FillInk's default width. It does not
  // scale with `s`.
  cairo_set_line_width(cr, 4.4);
  cairo_stroke_preserve(cr);
  SetColor(cr, Color::Hex(0xFFFFFF));
  cairo_fill(cr);
}

void Flower(cairo_t* cr, double x, double y, std::uint32_t petals) {
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x, y + 22);
  SetColor(cr, Color::Hex(0x2F8F2A));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  for (int i = 0; i < 5; ++i) {
    // The quarter turn back puts the first petal straight above the centre, at (x, y - 6).
    const double a = 2 * kPi * i / 5 - kPi / 2;
    Circle(cr, x + 6 * std::cos(a), y + 6 * std::sin(a), 4.6);
    FillInk(cr, petals, 1.6);
  }
  Circle(cr, x, y, 3.6);
  FillInk(cr, 0xFFD83B, 1.6);
}

// A small picture in the game's style: a house on a hill with a tree, sun and flowers.
void DrawScene(cairo_t* cr, bool second, Difference difference) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The sky and hills run 40 units past the picture's box, which keeps the box's edges and the
  // hills' side outlines out of sight; the card's clip cuts off the excess.
  cairo_rectangle(cr, -40, -40, kSceneSize + 80, kSceneSize + 80);
  SetColor(cr, Color::Hex(0xBFE6FF));
  cairo_fill(cr);
  cairo_rectangle(cr, -40, 70, kSceneSize + 80, 60);
  SetColor(cr, Color::Hex(0xD4EFFF));
  cairo_fill(cr);
  Circle(cr, 36, 36, 17);
  FillInk(cr, 0xFFD83B);
  Cloud(cr, 118, 32, 1.0);
  Cloud(cr, 168, 58, 0.8);
  // Hills, back to front.
  cairo_move_to(cr, -40, 130);
  cairo_curve_to(cr, 30, 96, 110, 100, 240, 124);
  cairo_line_to(cr, 240, 240);
  cairo_line_to(cr, -40, 240);
  cairo_close_path(cr);
  FillInk(cr, 0x9ED77A);
  cairo_move_to(cr, -40, 150);
  cairo_curve_to(cr, 60, 138, 140, 136, 240, 150);
  cairo_line_to(cr, 240, 240);
  cairo_line_to(cr, -40, 240);
  cairo_close_path(cr);
  FillInk(cr, 0x7CC85A);
  // Path to the door.
  cairo_move_to(cr, 118, 148);
  cairo_curve_to(cr, 112, 170, 96, 186, 84, 240);
  cairo_line_to(cr, 132, 240);
  cairo_curve_to(cr, 132, 190, 134, 168, 130, 148);
  cairo_close_path(cr);
  SetColor(cr, Color::Hex(0xF5DFA8));
  cairo_fill(cr);
  // House.
  cairo_rectangle(cr, 140, 70, 10, 20);
  FillInk(cr, 0xC3575A);
  cairo_rectangle(cr, 94, 98, 60, 50);
  FillInk(cr, 0xFFE0B0);
  cairo_move_to(cr, 86, 100);
  cairo_line_to(cr, 124, 66);
  cairo_line_to(cr, 162, 100);
  cairo_close_path(cr);
  FillInk(cr, 0xEE6A5F);
  RoundedRectPath(cr, 117, 120, 16, 28, 5);
  FillInk(cr, 0x4F8EDB);
  // The first copy always has the window, and this difference removes it from the second. The
  // other two differences work the other way and add something to the second copy.
  const bool window = !(second && difference == Difference::MissingWindow);
  if (window) {
    // The pane's centre is (100 + 6.5, 108 + 6.5), the point UseHint aims its glow at.
    cairo_rectangle(cr, 100, 108, 13, 13);
    FillInk(cr, 0xBDEBFF);
    cairo_move_to(cr, 106.5, 108);
    cairo_line_to(cr, 106.5, 121);
    cairo_move_to(cr, 100, 114.5);
    cairo_line_to(cr, 113, 114.5);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
  cairo_rectangle(cr, 138, 108, 11, 11);
  FillInk(cr, 0xBDEBFF);
  // Tree.
  RoundedRectPath(cr, 40, 104, 12, 46, 3);
  FillInk(cr, 0xA8693A);
  Circle(cr, 30, 102, 16);
  Circle(cr, 62, 102, 17);
  Circle(cr, 46, 86, 25);
  // Stroke before fill, as in Cloud, merges the three circles into one crown.
  SetColor(cr, kInk);
  cairo_set_line_width(cr, 4.4);
  cairo_stroke_preserve(cr);
  SetColor(cr, Color::Hex(0x4DB84A));
  cairo_fill(cr);
  Circle(cr, 38, 78, 7);
  SetColor(cr, Color::Hex(0x72D067));
  cairo_fill(cr);
  if (second && difference == Difference::AppleOnTree) {
    Circle(cr, 58, 96, 7);
    FillInk(cr, 0xF2454F, 1.8);
    cairo_move_to(cr, 58, 89);
    cairo_curve_to(cr, 60, 85, 64, 84, 66, 86);
    SetColor(cr, Color::Hex(0x2F8F2A));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  Flower(cr, 20, 160, 0xFF8FB8);
  Flower(cr, 72, 170, 0xB48CFF);
  Flower(cr, 172, 164, 0xFF8FB8);
  if (second && difference == Difference::LadybugOnFlower) {
    // Sits on the centre of the third flower, so it has to be drawn after Flower or the yellow
    // middle would cover it.
    Circle(cr, 172, 164, 3.4);
    FillInk(cr, 0xF2454F, 1.2);
  }
}

void DrawCard(cairo_t* cr, const Rect& r, const SceneView& view, bool second,
              Difference difference) {
  // Filling and stroking use up the path, so the card's outline is rebuilt for its second use.
  auto card = [&](cairo_t* k) { RoundedRectPath(k, r.x, r.y, r.w, r.h, 16); };
  card(cr);
  SetColor(cr, Color::Hex(0xFFFFFF));
  cairo_fill(cr);
  // Limits the clip and the scene transform to the picture. The inner radius of 12 is the card's
  // 16 less the border of 4, which keeps the corners parallel.
  cairo_save(cr);
  RoundedRectPath(cr, r.x + kCardBorder, r.y + kCardBorder, r.w - 2 * kCardBorder,
                  r.h - 2 * kCardBorder, 12);
  cairo_clip(cr);
  const double scale = (r.w - 2 * kCardBorder) / kSceneSize * view.zoom;
  // Cairo applies these to a point in reverse: subtract the view's centre, scale, then move to the
  // middle of the card. SceneToFrame repeats this sum, so a change here is needed there too.
  cairo_translate(cr, r.CenterX(), r.CenterY());
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -view.centerX, -view.centerY);
  DrawScene(cr, second, difference);
  cairo_restore(cr);
  // Drawn after the restore, so the line is 2 frame pixels wide at any zoom and is not cut by the
  // clip.
  card(cr);
  SetColor(cr, Color::Hex(0x8B9BC4));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void UseFont(cairo_t* cr, const FontFace& font, double size) {
  cairo_set_font_face(cr, font.Get());
  cairo_set_font_size(cr, size);
  cairo_font_options_t* options = cairo_font_options_create();
  // With hinting off, glyph shapes and advances are not rounded to whole pixels. Cairo copies the
  // options, so they can be destroyed right after being set.
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

}  // namespace

void SceneToFrame(const Rect& copy, const SceneView& view, double sx, double sy, double& fx,
                  double& fy) {
  // At zoom 2.2 centred on (152, 130), the ladybug at (172, 164) in the right copy becomes (356 +
  // 20 * 2.2, 162 + 34 * 2.2), or (400, 236.8).
  const double scale = (copy.w - 2 * kCardBorder) / kSceneSize * view.zoom;
  fx = copy.CenterX() + (sx - view.centerX) * scale;
  fy = copy.CenterY() + (sy - view.centerY) * scale;
}

// Prepares once what the frames share. A missing font does not stop construction, so callers check
// Ready().
Screen::Screen() : font_(FontWeight::Bold), hand_(DrawHandImage()), bulb_(DrawHintBulbImage()) {
  Canvas backdrop(kFrameWidth, kFrameHeight, CAIRO_FORMAT_RGB24);
  cairo_t* cr = backdrop.Cr();
  SetVerticalGradient(cr, 0, kFrameHeight, Color::Hex(0xDDEBFF), Color::Hex(0xF6E6F4));
  cairo_paint(cr);
  for (const Rect& r : {kLeftCopy, kRightCopy}) {
    // The shadow's shape repeats the card outline of DrawCard, radius 16 included, so the two line
    // up.
    SoftShadow(
        cr, kFrameWidth, kFrameHeight,
        [&](cairo_t* k) { RoundedRectPath(k, r.x, r.y, r.w, r.h, 16); }, 0, 5, 10,
        Color::Hex(0x1B2340, 0.25));
  }
  backdrop_ = backdrop.Take();
}

void Screen::DrawGame(cairo_t* cr, Difference difference, const SceneView& view, int found,
                      int hints, double hintPress) const {
  Blit(cr, backdrop_.get(), 0, 0);
  DrawCard(cr, kLeftCopy, view, false, difference);
  DrawCard(cr, kRightCopy, view, true, difference);
  // Found counter: a pill at the top centre.
  auto pill = [](cairo_t* k) { RoundedRectPath(k, 186, 10, 108, 38, 19); };
  pill(cr);
  SetColor(cr, Color::Hex(0xFFFFFF));
  cairo_fill_preserve(cr);
  SetColor(cr, Color::Hex(0x8B9BC4));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  StarPath(cr, 212, 30, 12, 6);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 3);
  SetColor(cr, Swatches::Gold.outline);
  cairo_stroke_preserve(cr);
  SetColor(cr, Swatches::Gold.base);
  cairo_fill(cr);
  if (font_.Get()) {
    UseFont(cr, font_, 24);
    // The total is fixed at 5; only the found count varies.
    const std::string text = fmt::format("{}/5", found);
    cairo_move_to(cr, 232, 38);
    SetColor(cr, kInk);
    cairo_show_text(cr, text.c_str());
  }
  // Hint button, squeezed while pressed, with its count badge.
  const double s = 1.0 - 0.12 * hintPress;
  cairo_save(cr);
  // Moving the origin to the button's centre makes the squeeze pull in evenly. At full press the
  // scale is 0.88 and the face radius of 28 becomes 24.64.
  cairo_translate(cr, kHintButton.CenterX(), kHintButton.CenterY());
  cairo_scale(cr, s, s);
  Circle(cr, 0, 2, 30);
  SetColor(cr, Swatches::Orange.outline);
  cairo_fill(cr);
  Circle(cr, 0, 0, 28);
  SetVerticalGradient(cr, -28, 28, Swatches::Yellow.light, Swatches::Orange.base);
  cairo_fill(cr);
  // Fits the bulb to 46 units high whatever the image's size. The extra shift of 6 below is in
  // image pixels, as it is applied after this scale.
  const double bulbScale = 46.0 / cairo_image_surface_get_height(bulb_.get());
  cairo_scale(cr, bulbScale, bulbScale);
  Blit(cr, bulb_.get(), -cairo_image_surface_get_width(bulb_.get()) / 2.0,
       -cairo_image_surface_get_height(bulb_.get()) / 2.0 - 6);
  cairo_restore(cr);
  // The badge is drawn outside the squeezed transform and keeps its size during a press. Its
  // centre is (450, 292).
  Circle(cr, kHintButton.x + kHintButton.w - 6, kHintButton.y + 8, 12);
  SetColor(cr, Color::Hex(0xFFFFFF));
  cairo_fill(cr);
  Circle(cr, kHintButton.x + kHintButton.w - 6, kHintButton.y + 8, 10);
  SetColor(cr, Swatches::Red.base);
  cairo_fill(cr);
  if (font_.Get()) {
    UseFont(cr, font_, 15);
    const std::string count = std::to_string(hints);
    cairo_text_extents_t e;
    cairo_text_extents(cr, count.c_str(), &e);
    // Moves back by half the advance, so the number stays centred on the badge whatever its width.
    cairo_move_to(cr, kHintButton.x + kHintButton.w - 6 - e.x_advance / 2, kHintButton.y + 13);
    SetColor(cr, Color::Hex(0xFFFFFF));
    cairo_show_text(cr, count.c_str());
  }
}

void Screen::DrawHand(cairo_t* cr, double x, double y, double press, double alpha) const {
  const double scale = 0.5 * (1.0 - 0.08 * press);
  cairo_save(cr);
  // The image is offset by its fingertip, so the tip is the pivot and the turn and squeeze leave
  // it in place. A full press only lowers it by 3 pixels and shrinks the hand from 0.5 to 0.46.
  cairo_translate(cr, x, y + 3 * press);
  cairo_rotate(cr, -0.25);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, hand_.image.get(), -hand_.tipX, -hand_.tipY);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

void Screen::DrawTouch(cairo_t* cr, double x, double y, double alpha) {
  if (alpha <= 0) return;
  Circle(cr, x, y, 20);
  SetColor(cr, Color{1, 1, 1, 0.35 * alpha});
  cairo_fill(cr);
  Circle(cr, x, y, 13);
  SetColor(cr, Color{1, 1, 1, 0.9 * alpha});
  cairo_fill_preserve(cr);
  SetColor(cr, kInk.WithAlpha(0.55 * alpha));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

void Screen::DrawFoundRing(cairo_t* cr, double x, double y, double radius, double amount,
                           double alpha) {
  if (amount <= 0 || alpha <= 0) return;
  // Starts at the top and runs clockwise, as y points down: an amount of 0.25 ends at angle 0, on
  // the right.
  const double start = -kPi / 2, end = start + 2 * kPi * std::min(amount, 1.0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (auto [width, color] : {std::pair{9.0, Color{1, 1, 1, alpha}},
                              {5.5, Swatches::Green.outline.WithAlpha(alpha)},
                              {3.5, Color::Hex(0x3EDC5E, alpha)}}) {
    // Drops any current point, such as the one left by text, which the arc would otherwise be
    // joined to. The three strokes narrow from 9 to 3.5, leaving a white rim and a darker green
    // edge around the bright core.
    cairo_new_path(cr);
    cairo_arc(cr, x, y, radius, start, end);
    cairo_set_line_width(cr, width);
    SetColor(cr, color);
    cairo_stroke(cr);
  }
}

void Screen::DrawRipple(cairo_t* cr, double x, double y, double t) {
  // Linear rests at 0 before a tap and 1 after it, so callers can pass it on each frame and
  // nothing shows outside the tap. Halfway, the radius is 19 and the alpha 0.4.
  if (t <= 0 || t >= 1) return;
  Circle(cr, x, y, 8 + 22 * t);
  SetColor(cr, Color{1, 1, 1, 0.8 * (1 - t)});
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void Screen::DrawHintGlow(cairo_t* cr, double x, double y, double radius, double pulse) {
  // A pulse of -1..1 swings the radius by 12 percent: 15 goes from 13.2 to 16.8.
  const double r = radius * (1.0 + 0.12 * pulse);
  cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, r * 0.4, x, y, r * 1.5);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.5, 0.0);
  // The gradient runs from 0.4r to 1.5r, so this brightest stop lies near 0.9r, just inside the
  // ring. Both ends are transparent, which keeps the marked detail visible and the outer edge
  // soft.
  cairo_pattern_add_color_stop_rgba(glow, 0.45, 1, 0.9, 0.3, 0.55);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.85, 0.2, 0.0);
  Circle(cr, x, y, r * 1.5);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so this releases only the local one.
  cairo_pattern_destroy(glow);
  Circle(cr, x, y, r);
  cairo_set_line_width(cr, 3.5);
  SetColor(cr, Color::Hex(0xFFB020));
  cairo_stroke(cr);
}

void Screen::DrawCaption(cairo_t* cr, const std::string& text) const {
  if (!font_.Get()) return;
  UseFont(cr, font_, 26);
  cairo_move_to(cr, 24, 326);
  // Text as a path can be stroked and then filled. The ink covers the inner half of the white
  // line, leaving a rim about 3 pixels wide around the letters.
  cairo_text_path(cr, text.c_str());
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 6);
  SetColor(cr, Color::Hex(0xFFFFFF));
  cairo_stroke_preserve(cr);
  SetColor(cr, kInk);
  cairo_fill(cr);
}

}  // namespace StageGen::Assets::Tutorial

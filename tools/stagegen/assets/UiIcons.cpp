// Icons in two families: full-colour objects (stars, padlock, hand, magnifier, bulb, TV) and
// white glyphs with a navy outline that read on any coloured button (gear, home, close, play...).
#include <cmath>
#include <string>
#include <utility>

#include "UiArt.h"

namespace StageGen::Assets {
namespace {

// Must come after all drawing on the canvas, because it takes the finished image out of it. The
// pivot defaults to the middle of the sprite, and no border is set, so these icons are added
// without slicing.
void AddIconSprite(AtlasWriter& atlas, std::string name, Canvas& canvas, double pivotX = 0.5,
                   double pivotY = 0.5) {
  atlas.Add(AtlasSprite{
      .name = std::move(name), .image = canvas.Take(), .pivotX = pivotX, .pivotY = pivotY});
}

// Starting a new sub-path matters because cairo_arc otherwise draws a line from the current point
// to the start of the arc. Callers can therefore append circles to a path that already holds other
// shapes.
void Circle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
}

// Shadow, outline, face gradient and a gloss on the upper half: the look shared by every
// full-colour object.
void DrawObject(Canvas& c, const PathFn& shape, const Swatch& s, double top, double bottom,
                double outline = 5, double glossAlpha = 0.45) {
  cairo_t* cr = c.Cr();
  SoftShadow(cr, c.Width(), c.Height(), shape, 0, 5, 10, ShadowColor(0.30));
  StrokeOutline(cr, shape, s.outline, outline);
  // Clears whatever path the helpers above may have left, so that only this shape gets the face
  // gradient.
  cairo_new_path(cr);
  shape(cr);
  SetVerticalGradient(cr, top, bottom, s.light, s.base);
  cairo_fill(cr);
  cairo_save(cr);
  // cairo_fill consumed the path, so the shape is traced again for the clip. The clip confines the
  // paint below to the object, and the restore lifts it again before the gloss.
  shape(cr);
  cairo_clip(cr);
  // The shade starts fully transparent at 55% of the height and deepens towards the bottom. For
  // the padlock body, from 90 to 182, it begins at 90 + 92 * 0.55 = 140.6, while the gloss ends at
  // 136, so the two do not meet.
  SetVerticalGradient(cr, top + (bottom - top) * 0.55, bottom, s.base.WithAlpha(0),
                      s.dark.WithAlpha(0.45));
  cairo_paint(cr);
  cairo_restore(cr);
  if (glossAlpha > 0) Gloss(cr, shape, top, top + (bottom - top) * 0.5, glossAlpha);
}

// Works in the order of DrawObject but without the lower shade and the gloss. The face is filled
// after the outline, so outline strokes that run inside overlapping parts of a glyph are covered.
// Holes rely on cairo's default winding rule: a path must trace them against the direction of its
// outer edge.
void DrawGlyph(Canvas& c, const PathFn& shape) {
  cairo_t* cr = c.Cr();
  SoftShadow(cr, c.Width(), c.Height(), shape, 0, 5, 8, ShadowColor(0.38));
  StrokeOutline(cr, shape, GlyphOutline(), 6);
  cairo_new_path(cr);
  shape(cr);
  SetVerticalGradient(cr, 20, c.Height() - 20, Color::Hex(0xFFFFFF), Color::Hex(0xDCE4F2));
  cairo_fill(cr);
}

void Stars(AtlasWriter& atlas) {
  // "star" is the lit star under the name rich text asks for (<sprite name="star">).
  const std::pair<const char*, bool> stars[] = {
      {"Star_On", true}, {"Star_Off", false}, {"star", true}};
  for (const auto& [name, on] : stars) {
    Canvas c(192, 192);
    cairo_t* cr = c.Cr();
    auto star = [](cairo_t* k) { StarPath(k, 96, 102, 78, 38); };
    // Round the tips: a stroke in the face colour widens and softens every corner.
    auto rounded = [&](cairo_t* k) {
      // The stroke is 14 wide and centred on the edge, so it adds 7 pixels all round. It keeps the
      // path, which leaves the bare star behind for the caller to fill or clip.
      star(k);
      cairo_set_line_width(k, 14);
      cairo_set_line_join(k, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke_preserve(k);
    };
    const Swatch s = on ? Swatches::Gold
                        : Swatch{Color::Hex(0xDCE2EE), Color::Hex(0xB3BDD2), Color::Hex(0x8A96B0),
                                 Color::Hex(0x5F6A86)};
    SoftShadow(cr, c.Width(), c.Height(), rounded, 0, 5, 10, ShadowColor(on ? 0.3 : 0.2));
    // Wider than the outlines of the other objects, since the face stroke drawn next covers the
    // first 7 pixels outside the star and would hide a thin one.
    StrokeOutline(cr, star, s.outline, 12);
    SetVerticalGradient(cr, 24, 170, s.light, s.base);
    star(cr);
    cairo_set_line_width(cr, 14);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_save(cr);
    rounded(cr);
    cairo_clip(cr);
    SetVerticalGradient(cr, 110, 180, s.base.WithAlpha(0), s.dark.WithAlpha(0.5));
    cairo_paint(cr);
    cairo_restore(cr);
    if (on) {
      // A bevelled inner star and a glint make the lit star sparkle.
      StarPath(cr, 96, 104, 46, 22);
      cairo_set_line_width(cr, 8);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      SetColor(cr, Color::Hex(0xFFF6C2, 0.55));
      cairo_stroke_preserve(cr);
      cairo_fill(cr);
      cairo_save(cr);
      // The circle is traced under a turned and flattened transform, giving an ellipse of 14 by
      // 7.7. Cairo stores path points already transformed, so the restore before the fill leaves
      // the shape as it is and only resets the transform.
      cairo_translate(cr, 66, 70);
      cairo_rotate(cr, -0.6);
      cairo_scale(cr, 1.0, 0.55);
      Circle(cr, 0, 0, 14);
      cairo_restore(cr);
      SetColor(cr, Color{1, 1, 1, 0.85});
      cairo_fill(cr);
    } else {
      StarPath(cr, 96, 104, 44, 21);
      cairo_set_line_width(cr, 8);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      SetColor(cr, Color::Hex(0x8A96B0, 0.35));
      cairo_stroke_preserve(cr);
      cairo_fill(cr);
    }
    AddIconSprite(atlas, name, c);
  }
}

void Padlock(AtlasWriter& atlas) {
  Canvas c(192, 200);
  cairo_t* cr = c.Cr();
  // Runs up the left leg, over the top and down the right leg, since angles from pi to 2 pi pass
  // through the top when y points down. The legs end at y 104, below the body's top edge at 90, so
  // the body drawn later hides their round ends.
  auto shackle = [](cairo_t* k) {
    cairo_move_to(k, 58, 104);
    cairo_line_to(k, 58, 72);
    cairo_arc(k, 96, 72, 38, kPi, 2 * kPi);
    cairo_line_to(k, 134, 104);
  };
  auto strokeShackle = [&](double width, const Color& color) {
    shackle(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, color);
    cairo_stroke(cr);
  };
  // The callback strokes the shackle itself. cairo_stroke consumes the path, so no arch is left
  // over that could be filled in solid.
  SoftShadow(
      cr, c.Width(), c.Height(),
      [&](cairo_t* k) {
        shackle(k);
        cairo_set_line_width(k, 28);
        cairo_stroke(k);
      },
      0, 5, 10, ShadowColor(0.25));
  // Three strokes of falling width on one path build the tube. 30 under 19 leaves 5.5 pixels of
  // outline on each side, and 19 under 11 leaves 4 pixels of dark steel beside the lighter core.
  strokeShackle(30, Swatches::Steel.outline);
  strokeShackle(19, Swatches::Steel.dark);
  strokeShackle(11, Swatches::Steel.base);
  cairo_save(cr);
  cairo_translate(cr, -3, -3);
  cairo_arc(cr, 96, 72, 38, kPi * 1.1, kPi * 1.55);
  cairo_set_line_width(cr, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, Color{1, 1, 1, 0.8});
  cairo_stroke(cr);
  cairo_restore(cr);
  auto body = [](cairo_t* k) { RoundedRectPath(k, 36, 90, 120, 92, 24); };
  DrawObject(c, body, Swatches::Gold, 90, 182);
  // The circle and the tapering slot run in the same direction, so the winding rule fills their
  // overlap as one shape. The stroke in the same brown then widens it by 2 pixels and rounds the
  // corners.
  auto keyhole = [](cairo_t* k) {
    Circle(k, 96, 127, 13);
    cairo_move_to(k, 89, 130);
    cairo_line_to(k, 103, 130);
    cairo_line_to(k, 106, 158);
    cairo_arc(k, 96, 158, 10, 0, kPi);
    cairo_line_to(k, 89, 130);
    cairo_close_path(k);
  };
  keyhole(cr);
  SetColor(cr, Color::Hex(0x6B3A0A));
  cairo_set_line_width(cr, 4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  AddIconSprite(atlas, "Padlock", c);
}

// A white cartoon glove pointing up; the sprite's pivot is the fingertip, so placing the hand
// at a point puts the finger on it.
}  // namespace

// Shadow and outline are drawn once for all parts together, then the parts are painted over them,
// so the heavy outline runs round the whole hand and not between its parts. The returned tip is in
// image pixels from the top left corner; Hand turns it into a pivot.
HandImage DrawHandImage() {
  Canvas c(176, 232);
  cairo_t* cr = c.Cr();
  const Color outline = GlyphOutline();
  auto index = [](cairo_t* k) { CapsulePath(k, 70, 42, 70, 126, 21); };
  auto fist = [](cairo_t* k) { RoundedRectPath(k, 50, 100, 96, 92, 34); };
  // Every finger starts at x 96 inside the fist and ends a little beyond its right edge at 146.
  // The middle one, for example, reaches 138 + 15 = 153, which gives the knuckles their bumps.
  auto finger = [](cairo_t* k, double y, double x1) { CapsulePath(k, 96, y, x1, y, 15); };
  auto thumb = [](cairo_t* k) { CapsulePath(k, 56, 162, 100, 140, 16); };
  auto cuff = [](cairo_t* k) { RoundedRectPath(k, 54, 184, 90, 36, 14); };
  auto all = [&](cairo_t* k) {
    index(k);
    fist(k);
    finger(k, 114, 134);
    finger(k, 140, 138);
    finger(k, 165, 132);
    thumb(k);
    cuff(k);
  };
  SoftShadow(cr, c.Width(), c.Height(), all, 4, 6, 10, ShadowColor(0.32));
  StrokeOutline(cr, all, outline, 5);
  // Each part uses the same gradient span from 20 to 200 instead of its own height, so the shades
  // agree wherever parts overlap and no seam shows between finger and fist.
  auto fillGlove = [&](const PathFn& part) {
    cairo_new_path(cr);
    part(cr);
    SetVerticalGradient(cr, 20, 200, Color::Hex(0xFFFFFF), Color::Hex(0xDCE4F2));
    cairo_fill(cr);
  };
  fillGlove(index);
  fillGlove(fist);
  // Curled fingers and thumb each get a thin line so the fist reads as a hand.
  for (auto [y, x1] : {std::pair{114.0, 134.0}, {140.0, 138.0}, {165.0, 132.0}}) {
    fillGlove([&](cairo_t* k) { finger(k, y, x1); });
    cairo_new_path(cr);
    finger(cr, y, x1);
    cairo_set_line_width(cr, 3.5);
    SetColor(cr, outline.WithAlpha(0.75));
    cairo_stroke(cr);
  }
  fillGlove(thumb);
  cairo_new_path(cr);
  thumb(cr);
  cairo_set_line_width(cr, 3.5);
  SetColor(cr, outline.WithAlpha(0.75));
  cairo_stroke(cr);
  // Painted after the fist so that it covers the fist's lower edge: the fist ends at y 192 and the
  // cuff begins at 184.
  cuff(cr);
  SetVerticalGradient(cr, 184, 220, Swatches::Blue.light, Swatches::Blue.base);
  cairo_fill(cr);
  cuff(cr);
  cairo_set_line_width(cr, 3.5);
  SetColor(cr, outline);
  cairo_stroke(cr);
  Gloss(cr, index, 21, 84, 0.5);
  // The tip is the top of the outline, where the finger visibly ends.
  return HandImage{c.Take(), 70, 42 - 21 - 4};
}

namespace {

void Hand(AtlasWriter& atlas) {
  HandImage hand = DrawHandImage();
  // The size is read before the image is moved into the sprite. Designated initialisers run in
  // order, so reading it in the pivot expressions would come after the move.
  const double w = cairo_image_surface_get_width(hand.image.get());
  const double h = cairo_image_surface_get_height(hand.image.get());
  // The image's y runs down while the pivot's y runs up, hence the subtraction. On the 176 by 232
  // canvas the tip at (70, 17) becomes a pivot of about (0.398, 0.927).
  atlas.Add(AtlasSprite{.name = "Hand",
                        .image = std::move(hand.image),
                        .pivotX = hand.tipX / w,
                        .pivotY = 1.0 - hand.tipY / h});
}

void Magnifier(AtlasWriter& atlas) {
  Canvas c(192, 192);
  cairo_t* cr = c.Cr();
  auto handle = [](cairo_t* k) { CapsulePath(k, 122, 122, 162, 162, 15); };
  // The inner circle is traced backwards, so under the winding rule it cuts a hole of radius 45
  // and the ring does not cover the lens.
  auto ring = [](cairo_t* k) {
    Circle(k, 80, 80, 60);
    cairo_new_sub_path(k);
    cairo_arc_negative(k, 80, 80, 45, 2 * kPi, 0);
  };
  // One pixel larger than the ring's hole, so no gap can open between the glass and the ring that
  // is painted over its edge.
  auto lens = [](cairo_t* k) { Circle(k, 80, 80, 46); };
  // Uses a full disc in place of the ring, so the shadow has no hole behind the glass.
  SoftShadow(
      cr, c.Width(), c.Height(),
      [&](cairo_t* k) {
        handle(k);
        Circle(k, 80, 80, 60);
      },
      0, 5, 10, ShadowColor(0.3));
  // The handle goes first because its inner end lies under the rim: (122, 122) is about 59.4 from
  // the centre at (80, 80), just inside the ring's outer radius of 60.
  DrawObject(c, handle, Swatches::Orange, 110, 175);
  lens(cr);
  // The inner circle sits up and left of the outer one, which moves the bright spot off centre.
  // The outer radius of 50 exceeds the lens's 46, so the gradient spans the whole glass. The
  // context holds its own reference to the pattern, so ours is released after the fill.
  cairo_pattern_t* glass = cairo_pattern_create_radial(66, 64, 6, 80, 80, 50);
  cairo_pattern_add_color_stop_rgba(glass, 0, 1, 1, 1, 0.95);
  cairo_pattern_add_color_stop_rgba(glass, 1, 0.62, 0.85, 1.0, 0.9);
  cairo_set_source(cr, glass);
  cairo_fill(cr);
  cairo_pattern_destroy(glass);
  cairo_arc(cr, 80, 80, 32, kPi * 1.05, kPi * 1.45);
  cairo_set_line_width(cr, 8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, Color{1, 1, 1, 0.95});
  cairo_stroke(cr);
  DrawObject(c, ring, Swatches::Blue, 20, 140, 4.5, 0.5);
  AddIconSprite(atlas, "Magnifier", c);
}

}  // namespace

SurfacePtr DrawHintBulbImage() {
  Canvas c(200, 216);
  cairo_t* cr = c.Cr();
  // Makes room for the rays. The top one ends at y 82 - 84 = -2, and its radius of 6 and its
  // outline go higher still, so it would be cut off without the 14 pixel shift. All coordinates
  // below are relative to this shift.
  cairo_translate(cr, 4, 14);
  // Rays behind the glass.
  for (int i = 0; i < 7; ++i) {
    // Seven rays at 30 degree steps fan from left over the top to right; i = 3 gives 1.5 pi,
    // straight up. Their round inner ends begin at 64 - 6 = 58 from the centre, clear of the glass
    // at radius 50.
    const double a = kPi * (1.0 + i / 6.0);
    const double x0 = 96 + 64 * std::cos(a), y0 = 82 + 64 * std::sin(a);
    const double x1 = 96 + 84 * std::cos(a), y1 = 82 + 84 * std::sin(a);
    auto ray = [=](cairo_t* k) { CapsulePath(k, x0, y0, x1, y1, 6); };
    StrokeOutline(cr, ray, Swatches::Yellow.outline, 3.5);
    ray(cr);
    SetColor(cr, Swatches::Yellow.base);
    cairo_fill(cr);
  }
  // The arc covers the bulb except for an opening at the bottom. The right curve leads into the
  // neck at y 138, and the left one returns to the arc's starting point, which the cosine and sine
  // terms work out. Those terms must follow any change to the radius or the angles.
  auto glass = [](cairo_t* k) {
    cairo_new_sub_path(k);
    cairo_arc(k, 96, 82, 50, kPi * 0.78, kPi * 2.22);
    cairo_curve_to(k, 132, 118, 120, 124, 120, 138);
    cairo_line_to(k, 72, 138);
    cairo_curve_to(k, 72, 124, 60, 118, 96 - 50 * std::cos(kPi * 0.22),
                   82 + 50 * std::sin(kPi * 0.22));
    cairo_close_path(k);
  };
  auto base = [](cairo_t* k) { RoundedRectPath(k, 70, 134, 52, 36, 9); };
  auto nub = [](cairo_t* k) { RoundedRectPath(k, 82, 164, 28, 16, 8); };
  SoftShadow(
      cr, c.Width(), c.Height(),
      [&](cairo_t* k) {
        glass(k);
        base(k);
        nub(k);
      },
      0, 5, 10, ShadowColor(0.3));
  // The parts are painted from the bottom up so that each hides the top of the one before: the
  // base ends at 170 over a nub starting at 164, and the glass ends at 138 over a base starting at
  // 134.
  StrokeOutline(cr, nub, Swatches::Steel.outline, 4.5);
  nub(cr);
  SetColor(cr, Swatches::Steel.dark);
  cairo_fill(cr);
  DrawObject(c, base, Swatches::Steel, 134, 170, 4.5, 0.3);
  for (double y : {146.0, 158.0}) {
    cairo_move_to(cr, 74, y);
    cairo_line_to(cr, 118, y - 4);
    cairo_set_line_width(cr, 3.5);
    SetColor(cr, Swatches::Steel.outline.WithAlpha(0.7));
    cairo_stroke(cr);
  }
  StrokeOutline(cr, glass, Swatches::Yellow.outline, 5);
  glass(cr);
  cairo_pattern_t* glow = cairo_pattern_create_radial(90, 70, 4, 96, 86, 62);
  cairo_pattern_add_color_stop_rgb(glow, 0, 1.0, 1.0, 0.88);
  cairo_pattern_add_color_stop_rgb(glow, 0.55, 1.0, 0.9, 0.35);
  cairo_pattern_add_color_stop_rgb(glow, 1, 1.0, 0.72, 0.16);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  // Filament.
  cairo_move_to(cr, 82, 134);
  cairo_line_to(cr, 82, 100);
  cairo_curve_to(cr, 82, 86, 92, 90, 96, 98);
  cairo_curve_to(cr, 100, 90, 110, 86, 110, 100);
  cairo_line_to(cr, 110, 134);
  cairo_set_line_width(cr, 4.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, Color::Hex(0xE0781A, 0.85));
  cairo_stroke(cr);
  // The glint keeps the round line cap set for the filament, so its ends are round too.
  cairo_arc(cr, 96, 82, 36, kPi * 1.08, kPi * 1.42);
  cairo_set_line_width(cr, 9);
  SetColor(cr, Color{1, 1, 1, 0.9});
  cairo_stroke(cr);
  return c.Take();
}

namespace {

void AdIcon(AtlasWriter& atlas) {
  Canvas c(192, 176);
  cairo_t* cr = c.Cr();
  // Both legs meet at (96, 42), just below the top of the set at y 40, so the body painted later
  // covers the joint. Stroking 14 wide and then 6 leaves a 4 pixel outline on each side.
  auto antennae = [](cairo_t* k) {
    cairo_move_to(k, 70, 12);
    cairo_line_to(k, 96, 42);
    cairo_line_to(k, 126, 10);
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  antennae(cr);
  cairo_set_line_width(cr, 14);
  SetColor(cr, Swatches::Purple.outline);
  cairo_stroke(cr);
  antennae(cr);
  cairo_set_line_width(cr, 6);
  SetColor(cr, Swatches::Steel.base);
  cairo_stroke(cr);
  for (double x : {70.0, 126.0}) {
    // The two aerial ends differ in height, so x selects the y that matches the path above: (70,
    // 12) on the left and (126, 10) on the right.
    Circle(cr, x, x < 100 ? 12 : 10, 8);
    SetColor(cr, Swatches::Purple.outline);
    cairo_fill(cr);
    Circle(cr, x, x < 100 ? 12 : 10, 4.5);
    SetColor(cr, Swatches::Red.base);
    cairo_fill(cr);
  }
  // The feet start at y 146 and the body, drawn afterwards, ends at 152, so their top 6 pixels are
  // tucked behind it.
  auto feet = [](cairo_t* k) {
    RoundedRectPath(k, 48, 146, 26, 18, 7);
    RoundedRectPath(k, 118, 146, 26, 18, 7);
  };
  StrokeOutline(cr, feet, Swatches::Purple.outline, 4);
  feet(cr);
  SetColor(cr, Swatches::Purple.dark);
  cairo_fill(cr);
  auto body = [](cairo_t* k) { RoundedRectPath(k, 18, 40, 156, 112, 28); };
  DrawObject(c, body, Swatches::Purple, 40, 152, 5, 0.35);
  auto screen = [](cairo_t* k) { RoundedRectPath(k, 34, 54, 124, 84, 18); };
  screen(cr);
  SetVerticalGradient(cr, 54, 138, Color::Hex(0x3A4B8C), Color::Hex(0x1E2752));
  cairo_fill(cr);
  screen(cr);
  cairo_set_line_width(cr, 4);
  SetColor(cr, Swatches::Purple.outline);
  cairo_stroke(cr);
  auto play = [](cairo_t* k) {
    cairo_move_to(k, 84, 76);
    cairo_line_to(k, 84, 116);
    cairo_line_to(k, 118, 96);
    cairo_close_path(k);
  };
  play(cr);
  // The stroke in the fill colour grows the triangle by 5 pixels on every side and rounds its
  // corners.
  cairo_set_line_width(cr, 10);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColor(cr, Color::Hex(0xFFFFFF));
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  cairo_move_to(cr, 44, 70);
  cairo_line_to(cr, 58, 60);
  cairo_set_line_width(cr, 5);
  SetColor(cr, Color{1, 1, 1, 0.35});
  cairo_stroke(cr);
  AddIconSprite(atlas, "AdIcon", c);
}

// Glyph shapes on a 160 px canvas.
void GearPath(cairo_t* k) {
  constexpr int kTeeth = 8;
  cairo_new_sub_path(k);
  for (int i = 0; i < kTeeth; ++i) {
    const double a = 2 * kPi * i / kTeeth;
    const double half = kPi / kTeeth;
    const double rootA = a - half * 0.95, tipA = a - half * 0.42, tipB = a + half * 0.42,
                 rootB = a + half * 0.95;
    auto pt = [&](double angle, double r) {
      cairo_line_to(k, 80 + r * std::cos(angle), 80 + r * std::sin(angle));
    };
    pt(rootA, 50);
    pt(tipA, 66);
    pt(tipB, 66);
    pt(rootB, 50);
  }
  cairo_close_path(k);
  cairo_new_sub_path(k);
  cairo_arc_negative(k, 80, 80, 20, 2 * kPi, 0);
  cairo_close_path(k);
}

// One closed outline: the doorway from x 64 to 96 is a notch open at the bottom, so it needs no
// separate hole.
void HomePath(cairo_t* k) {
  cairo_move_to(k, 80, 22);
  cairo_line_to(k, 144, 78);
  cairo_line_to(k, 126, 78);
  cairo_line_to(k, 126, 134);
  cairo_line_to(k, 96, 134);
  cairo_line_to(k, 96, 104);
  cairo_line_to(k, 64, 104);
  cairo_line_to(k, 64, 134);
  cairo_line_to(k, 34, 134);
  cairo_line_to(k, 34, 78);
  cairo_line_to(k, 16, 78);
  cairo_close_path(k);
}

void ClosePath(cairo_t* k) {
  CapsulePath(k, 44, 44, 116, 116, 17);
  CapsulePath(k, 116, 44, 44, 116, 17);
}

// The triangle sits right of the middle by its bounds, but its centre of mass is at (54 + 54 +
// 134) / 3, about 80.7, so it looks centred on the 160 pixel canvas.
void PlayPath(cairo_t* k) {
  cairo_move_to(k, 54, 30);
  cairo_line_to(k, 54, 130);
  cairo_line_to(k, 134, 80);
  cairo_close_path(k);
}

void ArrowPath(cairo_t* k, bool right) {
  cairo_save(k);
  // Mirrors x to 160 - x, so the tip at 138 lands on 22. The points are stored transformed, so the
  // restore at the end does not undo the mirroring.
  if (!right) {
    cairo_translate(k, 160, 0);
    cairo_scale(k, -1, 1);
  }
  cairo_move_to(k, 24, 62);
  cairo_line_to(k, 82, 62);
  cairo_line_to(k, 82, 32);
  cairo_line_to(k, 138, 80);
  cairo_line_to(k, 82, 128);
  cairo_line_to(k, 82, 98);
  cairo_line_to(k, 24, 98);
  cairo_close_path(k);
  cairo_restore(k);
}

// A ring open at the top with an arrow head that turns clockwise into the gap.
void RetryPath(cairo_t* k) {
  constexpr double cx = 80, cy = 84, mid = 42, half = 11;
  const double start = -kPi / 3, end = kPi * 1.22;
  cairo_new_sub_path(k);
  // The outer arc runs clockwise from -60 to about 220 degrees and the inner one comes back, which
  // closes a band 22 wide with a gap of about 80 degrees at the top.
  cairo_arc(k, cx, cy, mid + half, start, end);
  cairo_arc_negative(k, cx, cy, mid - half, end, start);
  cairo_close_path(k);
  const double ux = std::cos(end), uy = std::sin(end);  // outwards
  const double dx = -uy, dy = ux;                       // direction of travel
  const double px = cx + mid * ux, py = cy + mid * uy;
  // The head's base reaches 26 to each side of the band's middle line, 15 more than the band
  // itself, and sits 2 pixels back so the two overlap without a seam. The tip lies 30 pixels
  // ahead, near (67, 34). The head is traced in the band's direction, so the overlap stays filled.
  cairo_move_to(k, px - 26 * ux - 2 * dx, py - 26 * uy - 2 * dy);
  cairo_line_to(k, px + 26 * ux - 2 * dx, py + 26 * uy - 2 * dy);
  cairo_line_to(k, px + 30 * dx, py + 30 * dy);
  cairo_close_path(k);
}

// The save and restore around each note head keep its tilt and stretch, 20.8 by 16, away from the
// stems and the beam. Heads, stems and beam all run clockwise, so the winding rule fills their
// overlaps.
void MusicPath(cairo_t* k) {
  cairo_save(k);
  cairo_translate(k, 56, 118);
  cairo_rotate(k, -0.35);
  cairo_scale(k, 1.3, 1.0);
  cairo_new_sub_path(k);
  cairo_arc(k, 0, 0, 16, 0, 2 * kPi);
  cairo_restore(k);
  cairo_save(k);
  cairo_translate(k, 116, 106);
  cairo_rotate(k, -0.35);
  cairo_scale(k, 1.3, 1.0);
  cairo_new_sub_path(k);
  cairo_arc(k, 0, 0, 16, 0, 2 * kPi);
  cairo_restore(k);
  cairo_rectangle(k, 62, 40, 13, 80);
  cairo_rectangle(k, 122, 28, 13, 80);
  cairo_move_to(k, 62, 40);
  cairo_line_to(k, 135, 26);
  cairo_line_to(k, 135, 48);
  cairo_line_to(k, 62, 62);
  cairo_close_path(k);
}

void SoundPath(cairo_t* k) {
  cairo_move_to(k, 22, 62);
  cairo_line_to(k, 48, 62);
  cairo_line_to(k, 82, 32);
  cairo_line_to(k, 82, 128);
  cairo_line_to(k, 48, 98);
  cairo_line_to(k, 22, 98);
  cairo_close_path(k);
  // Each wave is a closed band 12 wide, not a stroke, so that the outline and the fill treat it
  // like the rest of the glyph. The radii give bands from 20 to 32 and from 42 to 54.
  for (double r : {26.0, 48.0}) {
    cairo_new_sub_path(k);
    cairo_arc(k, 84, 80, r + 6, -0.8, 0.8);
    cairo_arc_negative(k, 84, 80, r - 6, 0.8, -0.8);
    cairo_close_path(k);
  }
}

void VibratePath(cairo_t* k) {
  RoundedRectPath(k, 54, 24, 52, 112, 12);
  // The cut-out below runs down, right and up, which is anticlockwise on screen. The winding rule
  // opens a hole only where the inner path runs against the outer one, so the order of its points
  // matters.
  cairo_new_sub_path(k);
  // Screen cut-out.
  cairo_move_to(k, 64, 38);
  cairo_line_to(k, 64, 112);
  cairo_line_to(k, 96, 112);
  cairo_line_to(k, 96, 38);
  cairo_close_path(k);
  // Mirrors the bars about x 80: long ones at 36 and 124, shorter ones at 18 and 142.
  for (double side : {-1.0, 1.0}) {
    const double x = 80 + side * 44;
    CapsulePath(k, x, 52, x, 108, 6);
    const double x2 = 80 + side * 62;
    CapsulePath(k, x2, 64, x2, 96, 6);
  }
}

// A new entry needs a path laid out for the 160 pixel canvas, and its table name becomes the
// sprite name. The arrows stay out of the table because their path takes a direction as well.
void Glyphs(AtlasWriter& atlas) {
  const std::pair<const char*, void (*)(cairo_t*)> glyphs[] = {
      {"Gear", GearPath},   {"Home", HomePath},   {"Close", ClosePath}, {"Play", PlayPath},
      {"Retry", RetryPath}, {"Music", MusicPath}, {"Sound", SoundPath}, {"Vibrate", VibratePath}};
  for (const auto& [name, path] : glyphs) {
    Canvas c(160, 160);
    DrawGlyph(c, path);
    AddIconSprite(atlas, name, c);
  }
  for (bool right : {false, true}) {
    Canvas c(160, 160);
    DrawGlyph(c, [right](cairo_t* k) { ArrowPath(k, right); });
    AddIconSprite(atlas, right ? "Arrow_Right" : "Arrow_Left", c);
  }
}

// Round marks: where a difference was found, where a tap missed, the notification dot.
void Marks(AtlasWriter& atlas) {
  {
    Canvas c(192, 192);
    cairo_t* cr = c.Cr();
    auto ring = [](cairo_t* k) { Circle(k, 96, 96, 76); };
    // The widths 26, 16 and 11 nest on one circle, leaving 5 pixels of white and 2.5 of dark green
    // on each side of the bright core. The white reaches 76 + 13 = 89 from the centre, inside the
    // canvas's 96, and the middle stays transparent.
    auto strokeRing = [&](double width, const Color& color) {
      ring(cr);
      cairo_set_line_width(cr, width);
      SetColor(cr, color);
      cairo_stroke(cr);
    };
    strokeRing(26, Color{1, 1, 1, 0.95});
    strokeRing(16, Swatches::Green.outline);
    strokeRing(11, Color::Hex(0x3EDC5E));
    AddIconSprite(atlas, "FoundRing", c);
  }
  {
    Canvas c(144, 144);
    cairo_t* cr = c.Cr();
    auto cross = [](cairo_t* k) {
      CapsulePath(k, 40, 40, 104, 104, 14);
      CapsulePath(k, 104, 40, 40, 104, 14);
    };
    SoftShadow(cr, c.Width(), c.Height(), cross, 0, 4, 8, ShadowColor(0.35));
    // The wide white outline must come before the narrow red one, otherwise it would cover the red
    // and no two-colour rim would show.
    StrokeOutline(cr, cross, Color{1, 1, 1, 1}, 7);
    StrokeOutline(cr, cross, Swatches::Red.outline, 3);
    cross(cr);
    SetVerticalGradient(cr, 26, 118, Swatches::Red.light, Swatches::Red.base);
    cairo_fill(cr);
    AddIconSprite(atlas, "WrongMark", c);
  }
  {
    Canvas c(72, 72);
    cairo_t* cr = c.Cr();
    // The centre lies 2 pixels above the middle of the canvas, leaving more room for the shadow
    // below. The gradient's 10 and 58 are this centre minus and plus the radius of 24.
    auto dot = [](cairo_t* k) { Circle(k, 36, 34, 24); };
    SoftShadow(cr, c.Width(), c.Height(), dot, 0, 3, 6, ShadowColor(0.35));
    StrokeOutline(cr, dot, Color{1, 1, 1, 1}, 5);
    dot(cr);
    SetVerticalGradient(cr, 10, 58, Swatches::Red.light, Swatches::Red.base);
    cairo_fill(cr);
    Gloss(cr, dot, 10, 34, 0.5);
    AddIconSprite(atlas, "BadgeDot", c);
  }
}

}  // namespace

// The painters share nothing but the atlas, each using canvases of its own. The bulb is added here
// directly because its function returns a bare image, and its pivot keeps the defaults of
// AtlasSprite.
void AddIconSprites(AtlasWriter& atlas) {
  Stars(atlas);
  Padlock(atlas);
  Hand(atlas);
  Magnifier(atlas);
  atlas.Add(AtlasSprite{.name = "HintBulb", .image = DrawHintBulbImage()});
  AdIcon(atlas);
  Glyphs(atlas);
  Marks(atlas);
}

}  // namespace StageGen::Assets

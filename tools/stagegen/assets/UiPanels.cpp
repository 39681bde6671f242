// Nine-sliced pieces: every border covers the rounded corners, the outline and the shadow, so
// only flat or vertically graded pixels are stretched.
#include <cmath>
#include <string>

#include "UiArt.h"

namespace StageGen::Assets {

namespace Swatches {
// Each swatch lists its colours from lightest to darkest. The painters grade faces from light to
// base, shade with dark and draw edges with the last one, so a new swatch must keep this order.
const Swatch Green{Color::Hex(0x9BEB6E), Color::Hex(0x4DC23B), Color::Hex(0x2F8F2A),
                   Color::Hex(0x1E5A22)};
const Swatch Blue{Color::Hex(0x84D3FF), Color::Hex(0x3B9CF0), Color::Hex(0x2469C4),
                  Color::Hex(0x183F7A)};
const Swatch Orange{Color::Hex(0xFFD46E), Color::Hex(0xFFA22E), Color::Hex(0xD8711A),
                    Color::Hex(0x874210)};
const Swatch Red{Color::Hex(0xFF9494), Color::Hex(0xF2545B), Color::Hex(0xC3323F),
                 Color::Hex(0x7A1A28)};
const Swatch Purple{Color::Hex(0xCDA8FF), Color::Hex(0x9B6CF0), Color::Hex(0x6C45C4),
                    Color::Hex(0x41277C)};
const Swatch Yellow{Color::Hex(0xFFF38F), Color::Hex(0xFFD83B), Color::Hex(0xE0A91C),
                    Color::Hex(0x8A6110)};
const Swatch Grey{Color::Hex(0xE6EAF2), Color::Hex(0xB9C1D1), Color::Hex(0x8D96A8),
                  Color::Hex(0x596175)};
const Swatch Gold{Color::Hex(0xFFEB85), Color::Hex(0xFFC02E), Color::Hex(0xE08A12),
                  Color::Hex(0x8F4F0C)};
const Swatch Steel{Color::Hex(0xEEF2F8), Color::Hex(0xB8C3D6), Color::Hex(0x8390A8),
                   Color::Hex(0x465069)};
const Swatch Skin{Color::Hex(0xFFE2C4), Color::Hex(0xFFC896), Color::Hex(0xE59A62),
                  Color::Hex(0x8A4A26)};
}  // namespace Swatches

namespace {

using Border = std::array<int, 4>;

// Leaving the border out marks a sprite that is not sliced, as for round buttons, check boxes and
// the slider knob. The canvas gives up its image here, so drawing has to be finished.
void AddPanelSprite(AtlasWriter& atlas, std::string name, Canvas& canvas,
                    std::optional<Border> border = std::nullopt) {
  atlas.Add(AtlasSprite{.name = std::move(name), .image = canvas.Take(), .border = border});
}

// A raised button: face, a darker lip below it for depth, one outline around both.
void DrawChunky(Canvas& c, double x, double y, double w, double h, double radius, double depth,
                const Swatch& s) {
  cairo_t* cr = c.Cr();
  auto face = [=](cairo_t* k) { RoundedRectPath(k, x, y, w, h, radius); };
  auto lip = [=](cairo_t* k) { RoundedRectPath(k, x, y + depth, w, h, radius); };
  // The shadow is cast by the lip, the lowest part of the button, so it appears below the lip and
  // not between lip and face.
  SoftShadow(cr, c.Width(), c.Height(), lip, 0, 5, 10, ShadowColor(0.30));
  // Both outlines go down before either fill. The lip's fill then covers the part of the face's
  // outline that crosses it, so no line separates the face from the lip.
  StrokeOutline(cr, lip, s.outline, 4);
  StrokeOutline(cr, face, s.outline, 4);
  lip(cr);
  SetColor(cr, s.dark);
  cairo_fill(cr);
  face(cr);
  SetVerticalGradient(cr, y, y + h, s.light, s.base);
  cairo_fill(cr);
  // A soft darker band at the bottom of the face rounds it off.
  cairo_save(cr);
  face(cr);
  cairo_clip(cr);
  // Transparent down to 60% of the face, then darker: for the wide button, with y 8 and height
  // 126, from 83.6 to 134.
  SetVerticalGradient(cr, y + h * 0.6, y + h, s.base.WithAlpha(0), s.dark.WithAlpha(0.35));
  cairo_paint(cr);
  cairo_restore(cr);
  // The caps keep the highlight inside the rounded corners. The wide button, with radius 40, gets
  // an inset of 12 and a height of min(42.84, 38) = 38; the round one gets 12 and min(50.32, 70.3)
  // = 50.32.
  const double inset = std::min(12.0, radius * 0.4);
  const double glossH = std::min(h * 0.34, radius * 0.95);
  auto glossShape = [=](cairo_t* k) {
    RoundedRectPath(k, x + inset, y + inset * 0.6, w - 2 * inset, glossH, glossH / 2);
  };
  glossShape(cr);
  SetVerticalGradient(cr, y, y + inset * 0.6 + glossH, Color{1, 1, 1, 0.55}, Color{1, 1, 1, 0.08});
  cairo_fill(cr);
}

void Buttons(AtlasWriter& atlas) {
  const std::pair<const char*, const Swatch*> colours[] = {
      {"Green", &Swatches::Green}, {"Blue", &Swatches::Blue},     {"Orange", &Swatches::Orange},
      {"Red", &Swatches::Red},     {"Purple", &Swatches::Purple}, {"Yellow", &Swatches::Yellow},
      {"Grey", &Swatches::Grey}};
  for (const auto& [name, swatch] : colours) {
    Canvas c(192, 164);
    DrawChunky(c, 12, 8, 168, 126, 40, 12, *swatch);
    AddPanelSprite(atlas, std::string("Button_") + name, c, Border{54, 52, 54, 66});
    Canvas round(176, 184);
    // The radius of 74 is half of the 148 pixel side, so the rounded square becomes a full circle.
    // Stretching would distort it, so it is added without a border.
    DrawChunky(round, 14, 8, 148, 148, 74, 12, *swatch);
    AddPanelSprite(atlas, std::string("ButtonRound_") + name, round);
  }
}

// Filled by position in the table below, so the order of the colours counts. A gloss strength of
// zero leaves out the highlight band altogether.
struct PanelLook {
  const char* name;
  Color rimTop, rimBottom, outline, faceTop, faceBottom;
  double glossAlpha;
};

void Panels(AtlasWriter& atlas) {
  const PanelLook looks[] = {
      {"Panel_White", Color::Hex(0xDCE4F4), Color::Hex(0xC3CFE6), Color::Hex(0x7F8FB4),
       Color::Hex(0xFFFFFF), Color::Hex(0xF2F5FB), 0.0},
      {"Panel_Cream", Color::Hex(0xFFD58F), Color::Hex(0xF0B35E), Color::Hex(0xA8692A),
       Color::Hex(0xFFFAEC), Color::Hex(0xFFF0D2), 0.0},
      {"Panel_Blue", Color::Hex(0x3F8FE6), Color::Hex(0x2A6FC8), Color::Hex(0x173F7C),
       Color::Hex(0x6EC0FF), Color::Hex(0x3F98EE), 0.35},
      {"Panel_Green", Color::Hex(0x49B13C), Color::Hex(0x338F2D), Color::Hex(0x1E5A22),
       Color::Hex(0x9BEB6E), Color::Hex(0x55C441), 0.35},
      {"Panel_Purple", Color::Hex(0x8257E0), Color::Hex(0x663FC0), Color::Hex(0x3D2478),
       Color::Hex(0xC4A0FF), Color::Hex(0x9468EE), 0.35},
  };
  for (const PanelLook& p : looks) {
    Canvas c(224, 232);
    cairo_t* cr = c.Cr();
    auto rim = [](cairo_t* k) { RoundedRectPath(k, 16, 12, 192, 192, 50); };
    // The rim shows 11 pixels wide at the left, top and right but 15 at the bottom, which gives
    // the panel a heavier lower edge.
    auto face = [](cairo_t* k) { RoundedRectPath(k, 27, 23, 170, 166, 40); };
    SoftShadow(cr, c.Width(), c.Height(), rim, 0, 9, 18, ShadowColor(0.28));
    StrokeOutline(cr, rim, p.outline, 3.5);
    rim(cr);
    SetVerticalGradient(cr, 12, 204, p.rimTop, p.rimBottom);
    cairo_fill(cr);
    // The face sits slightly sunk into the rim: a thin dark line on its top edge.
    StrokeOutline(cr, face, p.rimBottom.Darker(0.18).WithAlpha(0.6), 1.5);
    face(cr);
    SetVerticalGradient(cr, 23, 189, p.faceTop, p.faceBottom);
    cairo_fill(cr);
    if (p.glossAlpha > 0) {
      // The band lies between y 29 and 63, inside the 70 pixel top border, so slicing does not
      // stretch its height. Its round ends fall within the side borders, and only the straight
      // middle widens.
      auto band = [](cairo_t* k) { RoundedRectPath(k, 37, 29, 150, 34, 17); };
      band(cr);
      SetVerticalGradient(cr, 29, 63, Color{1, 1, 1, p.glossAlpha}, Color{1, 1, 1, 0.04});
      cairo_fill(cr);
    }
    // The side borders of 72 clear the rim's corners, which end 16 + 50 = 66 pixels in, and the
    // face's, which end at 27 + 40 = 67. The last value is the largest because the shadow needs
    // room below the panel.
    AddPanelSprite(atlas, p.name, c, Border{72, 70, 72, 80});
  }

  // A dark see-through plate for toasts and counters over the pictures.
  Canvas dark(160, 160);
  RoundedRectPath(dark.Cr(), 8, 8, 144, 144, 40);
  SetColor(dark.Cr(), Color::Hex(0x1B2340, 0.78));
  cairo_fill(dark.Cr());
  // The corners end at 8 + 40 = 48, inside the border of 52, so the stretched middle is one flat
  // colour.
  AddPanelSprite(atlas, "Panel_Dark", dark, Border{52, 52, 52, 52});

  // A sunken well for lists and text fields.
  Canvas inset(160, 160);
  {
    cairo_t* cr = inset.Cr();
    auto well = [](cairo_t* k) { RoundedRectPath(k, 8, 8, 144, 144, 36); };
    well(cr);
    SetColor(cr, Color::Hex(0xE3E9F5));
    cairo_fill(cr);
    cairo_save(cr);
    well(cr);
    cairo_clip(cr);
    // The shade fades out by y 30, within the top border of 48, so it keeps its depth however tall
    // the well becomes. The edge line is stroked afterwards, on top of the shade.
    SetVerticalGradient(cr, 8, 30, ShadowColor(0.22), ShadowColor(0.0));
    cairo_paint(cr);
    cairo_restore(cr);
    well(cr);
    cairo_set_line_width(cr, 3);
    SetColor(cr, Color::Hex(0xA9B6D3));
    cairo_stroke(cr);
  }
  AddPanelSprite(atlas, "Panel_Inset", inset, Border{48, 48, 48, 48});
}

// Frames drawn over a stage's thumbnail: the middle stays clear.
void TileFrames(AtlasWriter& atlas) {
  struct Look {
    const char* name;
    Swatch s;
  };
  const Look looks[] = {
      {"TileFrame_Completed", Swatches::Gold},
      {"TileFrame_Unlocked", Swatch{Color::Hex(0xFFFFFF), Color::Hex(0xE8EEF8),
                                    Color::Hex(0xC3CFE6), Color::Hex(0x5E74A6)}},
      {"TileFrame_Locked", Swatches::Grey},
  };
  for (const Look& l : looks) {
    Canvas c(200, 204);
    cairo_t* cr = c.Cr();
    auto ring = [](cairo_t* k) {
      RoundedRectPath(k, 12, 10, 176, 176, 40);
      RoundedRectPath(k, 28, 26, 144, 144, 26);
    };
    auto outer = [](cairo_t* k) { RoundedRectPath(k, 12, 10, 176, 176, 40); };
    auto inner = [](cairo_t* k) { RoundedRectPath(k, 28, 26, 144, 144, 26); };
    // The even-odd rule makes two nested shapes count as the area between them, whatever direction
    // they run in. Both the shadow's clip and the ring's fill depend on it: the canvas rectangle
    // with the inner shape leaves everything but the opening.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_save(cr);
    // The shadow falls outside the frame only; the thumbnail shows undimmed.
    inner(cr);
    cairo_rectangle(cr, 0, 0, c.Width(), c.Height());
    cairo_clip(cr);
    SoftShadow(cr, c.Width(), c.Height(), outer, 0, 6, 12, ShadowColor(0.3));
    cairo_restore(cr);
    StrokeOutline(cr, outer, l.s.outline, 3.5);
    ring(cr);
    SetVerticalGradient(cr, 10, 186, l.s.light, l.s.dark);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Bevel: light top rim, outline on the inner edge.
    auto band = [](cairo_t* k) { RoundedRectPath(k, 18, 15, 164, 18, 9); };
    cairo_save(cr);
    ring(cr);
    // The fill rule is back to winding here, so the clip asks for even-odd again; the restore
    // drops both. The band reaches down to y 33 while the opening starts at 26, and the clip keeps
    // that excess off the thumbnail.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    band(cr);
    SetColor(cr, Color{1, 1, 1, 0.45});
    cairo_fill(cr);
    cairo_restore(cr);
    inner(cr);
    cairo_set_line_width(cr, 3.5);
    SetColor(cr, l.s.outline);
    cairo_stroke(cr);
    AddPanelSprite(atlas, l.name, c, Border{58, 56, 58, 60});
  }
}

void CheckBoxes(AtlasWriter& atlas) {
  // Both states draw the same box on a canvas of the same size, so switching sprites does not
  // shift it. The tick's stroke reaches 116 + 15 = 131, past the box's edge at 122, and the canvas
  // leaves room for it.
  for (bool on : {false, true}) {
    Canvas c(144, 144);
    cairo_t* cr = c.Cr();
    auto box = [](cairo_t* k) { RoundedRectPath(k, 18, 22, 104, 104, 26); };
    SoftShadow(cr, c.Width(), c.Height(), box, 0, 5, 10, ShadowColor(0.28));
    StrokeOutline(cr, box, Color::Hex(0x5E74A6), 4);
    box(cr);
    SetVerticalGradient(cr, 22, 126, Color::Hex(0xFFFFFF), Color::Hex(0xE4EAF6));
    cairo_fill(cr);
    cairo_save(cr);
    box(cr);
    cairo_clip(cr);
    SetVerticalGradient(cr, 22, 40, ShadowColor(0.16), ShadowColor(0));
    cairo_paint(cr);
    cairo_restore(cr);
    if (on) {
      auto tick = [](cairo_t* k) {
        cairo_move_to(k, 40, 70);
        cairo_line_to(k, 64, 96);
        cairo_line_to(k, 116, 30);
      };
      // The tick is an open line, so the callback strokes it; filling the path would give a
      // triangle.
      SoftShadow(
          cr, c.Width(), c.Height(),
          [&](cairo_t* k) {
            tick(k);
            cairo_set_line_width(k, 30);
            cairo_set_line_cap(k, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(k, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(k);
          },
          0, 4, 6, ShadowColor(0.3));
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      tick(cr);
      // The 20 wide stroke over this 30 wide one leaves 5 pixels of dark green on each side.
      cairo_set_line_width(cr, 30);
      SetColor(cr, Swatches::Green.outline);
      cairo_stroke(cr);
      tick(cr);
      cairo_set_line_width(cr, 20);
      SetVerticalGradient(cr, 30, 96, Swatches::Green.light, Swatches::Green.base);
      cairo_stroke(cr);
    }
    AddPanelSprite(atlas, on ? "Checkbox_On" : "Checkbox_Off", c);
  }
}

void Slider(AtlasWriter& atlas) {
  {
    Canvas c(128, 56);
    cairo_t* cr = c.Cr();
    // The fill sprite below uses this same rectangle, canvas size and border, so the two line up
    // when laid over each other at equal size. Change them together.
    auto track = [](cairo_t* k) { RoundedRectPath(k, 6, 8, 116, 40, 20); };
    track(cr);
    SetColor(cr, Color::Hex(0xD5DDEE));
    cairo_fill(cr);
    cairo_save(cr);
    track(cr);
    cairo_clip(cr);
    SetVerticalGradient(cr, 8, 26, ShadowColor(0.25), ShadowColor(0));
    cairo_paint(cr);
    cairo_restore(cr);
    track(cr);
    cairo_set_line_width(cr, 3.5);
    SetColor(cr, Color::Hex(0x7F8FB4));
    cairo_stroke(cr);
    AddPanelSprite(atlas, "Slider_Track", c, Border{28, 26, 28, 26});
  }
  {
    Canvas c(128, 56);
    cairo_t* cr = c.Cr();
    auto fill = [](cairo_t* k) { RoundedRectPath(k, 6, 8, 116, 40, 20); };
    // The track's 3.5 wide line straddles its edge, with 1.75 lying outside; the same figure is
    // used here.
    StrokeOutline(cr, fill, Swatches::Green.outline, 1.75);
    fill(cr);
    SetVerticalGradient(cr, 8, 48, Swatches::Green.light, Swatches::Green.base);
    cairo_fill(cr);
    auto band = [](cairo_t* k) { RoundedRectPath(k, 16, 12, 96, 12, 6); };
    band(cr);
    SetColor(cr, Color{1, 1, 1, 0.45});
    cairo_fill(cr);
    AddPanelSprite(atlas, "Slider_Fill", c, Border{28, 26, 28, 26});
  }
  {
    Canvas c(112, 112);
    cairo_t* cr = c.Cr();
    // Centred 4 pixels above the middle of the canvas to leave room for the shadow. The gradient's
    // 12 and 92 are 52 minus and plus the radius of 40.
    auto knob = [](cairo_t* k) {
      cairo_new_sub_path(k);
      cairo_arc(k, 56, 52, 40, 0, 2 * kPi);
    };
    SoftShadow(cr, c.Width(), c.Height(), knob, 0, 5, 10, ShadowColor(0.35));
    StrokeOutline(cr, knob, Color::Hex(0x5E74A6), 4);
    knob(cr);
    SetVerticalGradient(cr, 12, 92, Color::Hex(0xFFFFFF), Color::Hex(0xD9E2F2));
    cairo_fill(cr);
    Gloss(cr, knob, 12, 52, 0.6);
    AddPanelSprite(atlas, "Slider_Knob", c);
  }
}

}  // namespace

// The calls do not depend on one another: each builds its own canvases and shares only the atlas,
// so their order affects nothing but the order in which sprites are added.
void AddPanelSprites(AtlasWriter& atlas) {
  Buttons(atlas);
  Panels(atlas);
  TileFrames(atlas);
  CheckBoxes(atlas);
  Slider(atlas);
}

}  // namespace StageGen::Assets

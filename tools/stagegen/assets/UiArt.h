#pragma once
// The UI sprites, each drawn on its own canvas in one style: a dark outline of the element's own
// hue, a vertical gradient face, a gloss band on top and a soft shadow below.
#include <vector>

#include "AtlasWriter.h"
#include "Font.h"

namespace StageGen::Assets {

struct Swatch {
  Color light, base, dark, outline;
};

namespace Swatches {
extern const Swatch Green, Blue, Orange, Red, Purple, Yellow, Grey, Gold, Steel, Skin;
}  // namespace Swatches

// Shadows are a deep navy, never pure black, so they stay soft on the pastel screens.
inline Color ShadowColor(double alpha) {
  return Color::Hex(0x1B2340, alpha);
}
inline Color GlyphOutline() {
  return Color::Hex(0x27305A);
}

// Pieces the tutorial clips reuse so they look like the game.
struct HandImage {
  SurfacePtr image;
  double tipX, tipY;  // fingertip in pixels from the top-left
};
HandImage DrawHandImage();
SurfacePtr DrawHintBulbImage();

void AddPanelSprites(AtlasWriter& atlas);  // panels, buttons, frames, check boxes, slider
void AddIconSprites(AtlasWriter& atlas);   // stars, padlock, hand, tools, glyphs, marks
void AddTitleSprites(AtlasWriter& atlas, const FontFace& bold);  // "Double Take", tags

}  // namespace StageGen::Assets

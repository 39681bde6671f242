#pragma once
// The model of one stage picture: a background painter and a list of objects ("items"), each
// drawn by its kind's painter from a handful of parameters. Differences are edits of those
// parameters, so a second copy is the same scene drawn with a few items changed.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Colour.h"
#include "Image.h"

namespace StageGen {

class Painter;

enum class DiffKind : uint8_t { Removed, Added, Colour, Size, Mirror, Rotate, Pattern, Count };
constexpr int kDiffKindCount = 8;
const char* DiffKindName(DiffKind k);
constexpr uint32_t Bit(DiffKind k) {
  return 1u << static_cast<unsigned>(k);
}

struct Item {
  std::string kind;
  std::string name;     // object name for the difference's sprite name
  double x = 0, y = 0;  // centre, picture pixels, y down
  double w = 10, h = 10;
  double rot = 0;  // degrees, clockwise on screen
  bool flip = false;
  Rgb c1, c2, c3;
  int count = 0;
  int variant = 0;
  double haze = 0;  // 0..1 towards the theme's haze colour (distance)
  double z = 0;     // drawing order, lower first
  bool visible = true;
  bool optional = false;  // hidden in the first copy; may appear as an "added" difference
  bool diffable = true;
  bool groundAnchored = true;  // size changes keep the bottom edge in place
  int support = -1;            // index of the item it rests on
  uint32_t seed = 0;           // fixed details inside the painter (leaf jitter and the like)
};

// A colour grade over the whole picture (light of the hour, weather), so stages of one theme do
// not share one palette: colours are mixed towards `tint`, then their saturation scaled.
struct Mood {
  const char* name = "day";
  Rgb tint{1, 1, 1};
  double amount = 0;
  double saturation = 1;
  Rgb Apply(const Rgb& c) const;
};

struct Scene {
  int width = 1080;
  int height = 720;
  Mood mood;
  bool mirrored = false;  // the layout was drawn left-right mirrored
  Rgb haze{1, 1, 1};
  std::vector<Rgb> accentPalette;  // colours a colour difference may pick from
  std::function<void(Painter&)> background;
  std::function<void(Painter&)> foreground;  // drawn over every item (light rays, snowfall)
  std::vector<Item> items;
  std::string theme;
  // Differences one stage may put on objects of one kind; layouts with many kinds take one, so
  // no kind comes to hold a theme's differences.
  int diffsPerKind = 2;
};

struct KindInfo {
  const char* name;
  void (*draw)(Painter&, const Item&);
  uint32_t diffs;  // Bit(DiffKind) mask of the differences that read well on this kind
  int countMin = 0, countMax = 0;
  int variants = 1;
  double aspect = 1;  // height / width the painter is drawn for
};

const KindInfo* FindKind(const std::string& name);
// Kinds are listed by the painter files; each returns its own table.
const std::vector<KindInfo>& NatureKinds();
const std::vector<KindInfo>& TownKinds();
const std::vector<KindInfo>& IndoorKinds();
const std::vector<KindInfo>& SeaSkyKinds();
const std::vector<KindInfo>& DeepKinds();

// Generous pixel bounds of what an item can paint (outline, rotation included).
RectI ItemBounds(const Item& item);
// Draws the scene into an image of the scene's size.
Image RenderScene(const Scene& scene);
// Mirrors the whole layout left to right: items move and turn, the background is drawn mirrored.
void MirrorScene(Scene& scene);
// Moves the viewpoint closer: the part of the picture from (left, top), 1/zoom of its size, fills
// the frame; items and backdrop scale alike.
void ZoomScene(Scene& scene, double zoom, double left, double top);
// Redraws only `area` of an image already holding a render of a scene of the same size.
void RenderSceneInto(const Scene& scene, Image& target, const RectI& area);
int CountVisibleObjects(const Scene& scene);

}  // namespace StageGen

#pragma once
// The stage maker's rules that need no screen: difference names, which names a designer may
// give, the conversion between picture pixels and picture-data units, and the checks a stage
// must pass before it is saved without asking.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/DifferenceFinder.h"

namespace QuarvFindDifference::Common {

// The game's smallest tap area side, in picture-data units (80 pixels at 100 a unit).
inline constexpr float kSmallestTapAreaUnits = 0.8f;
inline constexpr int kPixelsPerUnit = 100;

// "{story}_{order}_{name}": the difference's sprite name in the story atlas.
std::string HiddenObjSpriteName(std::int32_t storyId, std::int32_t orderInStory,
                                const std::string& objName);
// `base`, or `base_2`, `base_3`, ... (the generator's suffix) when taken.
std::string UniqueName(const std::string& base, const std::vector<std::string>& taken);

// Why a designer's file name cannot be used (empty when it can): anything that would reach
// outside the folder it names a file in, such as a separator, "..", or a leading dot.
std::string FileNameProblem(const std::string& name);
// A package picture name: lower-case letters, digits and '_' (what the content build accepts).
bool IsPackagePictureName(const std::string& name);
// The package name for a designer's file: "My Beach (changed).PNG" gives "my_beach_changed".
std::string PictureNameFromFile(const std::string& fileName);

// A tap area in picture-data units: centre (x, y up) and size, origin at the picture's centre.
struct UnitRect {
  float x = 0, y = 0, w = 0, h = 0;
};
PixelRect ToPixels(const UnitRect& area, int pictureWidth, int pictureHeight);
UnitRect ToUnits(const PixelRect& area, int pictureWidth, int pictureHeight);

struct MakerDifference {
  std::string name;
  PixelRect area;
};

struct MakerProblem {
  std::string name;
  // "overlap", "outside", "too_small", "too_large", "no_change" or, for the pair as a whole,
  // "differs_everywhere"
  std::string kind;
  // One line for the designer, e.g. "1_61_diff_2 overlaps 1_61_diff".
  std::string text;
};

// Tap areas that overlap, reach outside the picture, are smaller than the game's minimum,
// cover more than `largestShare` of the picture, or (when `hasChange` is given) cover no
// visible change, in list order.
std::vector<MakerProblem> CheckBeforeSave(const std::vector<MakerDifference>& differences,
                                          int pictureWidth, int pictureHeight,
                                          const std::function<bool(const PixelRect&)>& hasChange,
                                          float largestShare);

// A stage's place and picture name, as a catalogue row or the designer's list names them.
struct StagePlace {
  std::int32_t story = 0;
  std::int32_t order = 0;
  std::string picture;
};

// Another stage already using a picture name: its picture data, pages and atlas entries would
// be overwritten and two catalogue rows would name one picture.
struct PictureNameClash {
  enum class Kind { None, Packaged, Designers };
  Kind kind = Kind::None;
  StagePlace stage;  // the stage that has the name
  std::string text;  // why the name cannot be used, for the designer
  explicit operator bool() const { return kind != Kind::None; }
};
// Whether a stage at `place` may take `pictureName`: not when a row of the catalogue or of the
// designer's own stages at another place has it.
PictureNameClash FindPictureNameClash(const std::string& pictureName, const StagePlace& place,
                                      const std::vector<StagePlace>& catalogue,
                                      const std::vector<StagePlace>& designers);

}  // namespace QuarvFindDifference::Common

#include "AssetFiles.h"
#include "AssetGenerators.h"
#include "UiArt.h"

namespace StageGen {

std::vector<std::string> UiSpriteNames() {
  std::vector<std::string> names;
  for (const char* colour : {"Green", "Blue", "Orange", "Red", "Purple", "Yellow", "Grey"}) {
    names.push_back(std::string("Button_") + colour);
    names.push_back(std::string("ButtonRound_") + colour);
  }
  for (const char* name : {"Panel_White",
                           "Panel_Cream",
                           "Panel_Blue",
                           "Panel_Green",
                           "Panel_Purple",
                           "Panel_Dark",
                           "Panel_Inset",
                           "TileFrame_Completed",
                           "TileFrame_Unlocked",
                           "TileFrame_Locked",
                           "Checkbox_Off",
                           "Checkbox_On",
                           "Slider_Track",
                           "Slider_Fill",
                           "Slider_Knob",
                           "Star_On",
                           "Star_Off",
                           "star",
                           "Padlock",
                           "Hand",
                           "Magnifier",
                           "HintBulb",
                           "AdIcon",
                           "Gear",
                           "Home",
                           "Close",
                           "Play",
                           "Retry",
                           "Music",
                           "Sound",
                           "Vibrate",
                           "Arrow_Left",
                           "Arrow_Right",
                           "FoundRing",
                           "WrongMark",
                           "BadgeDot",
                           "Title",
                           "Missed"}) {
    names.emplace_back(name);
  }
  return names;
}

bool GenerateUiArt(const std::filesystem::path& resourcesDir) {
  using namespace Assets;
  const FontFace bold(FontWeight::Bold);
  if (!bold.Get()) return false;
  // Pages just wide enough for the title and low enough that the game, which decodes them side
  // by side at start, waits for a small one.
  AtlasWriter atlas(1152, false, 512);
  AddPanelSprites(atlas);
  AddIconSprites(atlas);
  AddTitleSprites(atlas, bold);
  if (!EnsureDirectory(resourcesDir / "UI")) return false;
  return atlas.Write(resourcesDir / "UI" / "UiAtlas");
}

}  // namespace StageGen

#include <map>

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

namespace {

// The screens that show each sprite, so that a screen holds only the pages it draws from:
// "round" the game screen (and the policy over it), "popups" what only its pop-ups add,
// "title" the title of the boot screen and the home map, "menus" the home map and the daily stages.
std::string UiSpriteSet(const std::string& name) {
  static const std::map<std::string, std::string> kSets = [] {
    std::map<std::string, std::string> sets;
    for (const char* sprite : {"ButtonRound_Blue",
                               "ButtonRound_Purple",
                               "ButtonRound_Red",
                               "ButtonRound_Yellow",
                               "Button_Blue",
                               "Button_Green",
                               "Button_Grey",
                               "Checkbox_Off",
                               "Checkbox_On",
                               "Gear",
                               "Hand",
                               "HintBulb",
                               "Home",
                               "Panel_Blue",
                               "Panel_Cream",
                               "Panel_White",
                               "Panel_Dark",
                               "Panel_Inset",
                               "Star_On",
                               "AdIcon",
                               "FoundRing",
                               "WrongMark",
                               "Slider_Track",
                               "Slider_Fill",
                               "Slider_Knob",
                               "Magnifier",
                               "Star_Off",
                               "Button_Orange"})
      sets[sprite] = "round";
    for (const char* sprite : {"Music", "Sound", "Vibrate", "Close", "Panel_Green", "Panel_Purple",
                               "Button_Purple", "Button_Red", "Button_Yellow", "Play", "Retry",
                               "ButtonRound_Green", "ButtonRound_Orange", "ButtonRound_Grey"})
      sets[sprite] = "popups";
    sets["Title"] = "title";
    for (const char* sprite :
         {"TileFrame_Completed", "TileFrame_Unlocked", "TileFrame_Locked", "Padlock", "star",
          "Arrow_Left", "Arrow_Right", "BadgeDot", "Missed"})
      sets[sprite] = "menus";
    return sets;
  }();
  const auto it = kSets.find(name);
  return it == kSets.end() ? "menus" : it->second;
}

}  // namespace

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
  for (const std::string& name : UiSpriteNames()) atlas.PutInSet(name, UiSpriteSet(name));
  if (!EnsureDirectory(resourcesDir / "UI")) return false;
  return atlas.Write(resourcesDir / "UI" / "UiAtlas");
}

}  // namespace StageGen

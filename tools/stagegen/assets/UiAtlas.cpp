#include <vector>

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

// The screens that show each sprite, so that a screen holds only the pages it draws from.
struct SpriteSet {
  const char* set;
  std::vector<const char*> sprites;
};
const SpriteSet kSpriteSets[] = {
    // The game screen (and the policy over it).
    {"round",
     {"ButtonRound_Purple", "ButtonRound_Red", "ButtonRound_Yellow", "Button_Blue", "Button_Grey",
      "Checkbox_Off", "Checkbox_On", "Hand", "HintBulb", "Home", "Panel_Blue", "Panel_Cream",
      "AdIcon", "FoundRing", "WrongMark"}},
    // Shown both by the game screen and by the home map (its tiles, top bar and buttons, and
    // the ads' panel, which lives across screens).
    {"mapAndRound",
     {"ButtonRound_Blue", "Button_Green", "Gear", "Panel_White", "Panel_Inset", "Panel_Dark",
      "Star_On"}},
    // The win and lose pop-ups, and the rating question that comes over them.
    {"results", {"Panel_Green", "Panel_Purple", "Play", "Retry", "Close"}},
    // What only the other pop-ups add (settings, rating, tutorial, ads).
    {"popups",
     {"Music", "Sound", "Vibrate", "Button_Purple", "Button_Red", "Button_Yellow",
      "ButtonRound_Green", "ButtonRound_Orange", "ButtonRound_Grey"}},
    // Shown both by the home map and by the win and lose pop-ups.
    {"shared", {"Star_Off", "Button_Orange"}},
    // The title of the boot screen and of the home map.
    {"title", {"Title"}},
    // The rest of the boot screen (the settings have sliders too).
    {"boot", {"Magnifier", "Slider_Track", "Slider_Fill", "Slider_Knob"}},
    // The home map and the daily stages; also any sprite not named here.
    {"menus",
     {"TileFrame_Completed", "TileFrame_Unlocked", "TileFrame_Locked", "Padlock", "star",
      "Arrow_Left", "Arrow_Right", "BadgeDot", "Missed"}},
};

std::string UiSpriteSet(const std::string& name) {
  for (const SpriteSet& set : kSpriteSets)
    for (const char* sprite : set.sprites)
      if (name == sprite) return set.set;
  return "menus";
}

}  // namespace

bool GenerateUiArt(const std::filesystem::path& resourcesDir) {
  using namespace Assets;
  const FontFace bold(FontWeight::Bold);
  if (!bold.Get()) return false;
  // Pages just wide enough for the title and low enough that the game, which decodes them side
  // by side at start, waits for a small one.
  AtlasWriter atlas(1152, false, 512);
  atlas.PackTightly();
  AddPanelSprites(atlas);
  AddIconSprites(atlas);
  AddTitleSprites(atlas, bold);
  for (const std::string& name : UiSpriteNames()) atlas.PutInSet(name, UiSpriteSet(name));
  if (!EnsureDirectory(resourcesDir / "UI")) return false;
  return atlas.Write(resourcesDir / "UI" / "UiAtlas");
}

}  // namespace StageGen

#pragma once
// Generators of the packaged resources that are not stage content: sounds, UI art, tutorial
// clips and the font. Each writes below `resourcesDir` (the package's Resources/ folder), logs
// to stderr and returns false on failure. Output is deterministic: the same code writes the
// same bytes on every run.
//
// Sounds (Ogg Vorbis, 44.1 kHz):
//   Sounds/Bgm/THEME_MUSIC_1.ogg   stereo, 38.4 s, loops seamlessly from its last sample to its
//                                  first (the tail of the last bar is folded onto the start)
//   Sounds/Sfx/{OBJ_FIND_2,DIF_FIND_0,WRONG_1,VICTORY_1,Star_1,Star_2,Star_3,
//               sfx_button_tap}.ogg  mono one-shots
//
// UI art: the atlas UI/UiAtlas (UI/UiAtlas.atlas plus UI/UiAtlas_<n>.png pages, in the
// sprite atlas format of docs/atlas-format.md). Nine-sliced sprites carry `border`; the hand's
// pivot is its fingertip. UiSpriteNames() lists every sprite it holds.
//
// Tutorial clips: three looping frame sequences, 480 x 360 px at 12 fps. Clip <Name> is
//   Tutorial/Clip_<Name>.atlas (+ Tutorial/Clip_<Name>_<n>.png pages)  frames as sprites
//                                              "frame_000", "frame_001", ... (identical frames
//                                              are stored once)
//   Tutorial/Clip_<Name>_Clip.json              the clip index:
//     {"atlas":"Tutorial/Clip_<Name>","fps":12,"loop":true,"width":480,"height":360,
//      "frames":["frame_000","frame_001","frame_001",...]}
//   "frames" is the play order, one entry per displayed frame (a name may repeat); a player
//   shows frames[i] at time i / fps and, when "loop" is true, wraps to frames[0] after the
//   last. Names: TapDifference (tap a difference), UseHint (use a hint), ZoomDrag (pinch to
//   zoom, drag to look around). TutorialClipNames() lists them in page order.
//
// House ads of the desktop ad network, three creatives named by HouseAdNames():
//   Ads/HouseBanner_<Name>.png                 1280 x 160 banner
//   Ads/HouseBannerBack_<Name>.png             16 x 160, its gradient alone (to fill wide slots)
//   Ads/HouseFull_<Name>_Portrait.png          1080 x 1920 full-screen art
//   Ads/HouseFull_<Name>_Landscape.png         1920 x 1080 full-screen art
//
// Font: Fonts/Quicksand-Bold.ttf, Fonts/Quicksand-Regular.ttf (a rounded font under the SIL Open
// Font License 1.1) and its licence Fonts/Quicksand-OFL.txt.
#include <filesystem>
#include <string>
#include <vector>

namespace StageGen {

bool GenerateSounds(const std::filesystem::path& resourcesDir);
bool GenerateUiArt(const std::filesystem::path& resourcesDir);
bool GenerateTutorialClips(const std::filesystem::path& resourcesDir);
bool CopyFont(const std::filesystem::path& resourcesDir);
bool GenerateHouseAds(const std::filesystem::path& resourcesDir);
// The app's home-screen icons: icon-192.png, icon-512.png and icon-maskable-512.png in `iconsDir`
// (outside the packaged resources: the browser build's page carries them).
bool GenerateAppIcons(const std::filesystem::path& iconsDir);

// What the generators promise, for checks and for the game's own code.
std::vector<std::string> SoundEffectNames();  // clip names under Sounds/Sfx
std::vector<std::string> UiSpriteNames();     // sprite names of UI/UiAtlas
std::vector<std::string> TutorialClipNames();
std::vector<std::string> HouseAdNames();

}  // namespace StageGen

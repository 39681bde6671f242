#pragma once
// Builders of the round's effect templates ("instantiate" = call the builder), e.g.
//   world.Instantiate([&](GameObject& o) { BuildStarBurst(o, kEffectLayer); });
// World templates take the layer the picture cameras (or the effect camera) draw. Art comes
// from the UI atlas "UI/UiAtlas"; without it they fall back to plain shapes.
//
//   BuildFloatingTimeText  UI   FloatAndFadeText: "+60s"/"-30s" that pops, rises and fades (1 s)
//   BuildWrongMark         UI   MgObject with fade + scale (0.2 s custom time): the red cross
//   BuildHintHand          world DragGuide whose hand ("Hand") taps where it rests; starts hidden
//   BuildStarTrail         world StarTrail: a spinning star head with a sparkle trail
//   BuildStarBurst         world ParticleDespawnOnFinish: a burst of stars, gone after 1 s
//   BuildFoundRing         world FoundRing "FoundRing", fill 0 (fill it to 1 when found)
//   BuildRevealMarker      world RevealMarker "RevealMarker": a missed difference, traced in
#include "engine/core/GameObject.h"

namespace RoundTemplates {

inline constexpr const char* kUiAtlas = "UI/UiAtlas";
// The sets of its pages the game screen draws from: its own, and those it shares with the home
// map.
inline constexpr const char* kUiArtSets[] = {"round", "mapAndRound"};
// Sizes in canvas units (reference 1080 x 1920) and world units.
inline constexpr float kWrongMarkSize = 120;
inline constexpr float kFloatingTextFontSize = 72;

}  // namespace RoundTemplates

void BuildFloatingTimeText(Engine::GameObject& root);
void BuildWrongMark(Engine::GameObject& root);
void BuildHintHand(Engine::GameObject& root, int layer = 0);
void BuildStarTrail(Engine::GameObject& root, int layer = 0);
void BuildStarBurst(Engine::GameObject& root, int layer = 0);
void BuildFoundRing(Engine::GameObject& root, int layer = 0);
// The marker of a difference missed in a lost round (RevealMarker), drawn as it appears.
void BuildRevealMarker(Engine::GameObject& root, int layer = 0);

#pragma once
// The themes as tables: each names its scene layouts (hand-built compositions or SceneTable
// layouts) and the colours its differences may pick from. The same seed always lays out the same
// scene.
#include <cstdint>
#include <string>
#include <vector>

#include "Scene.h"
#include "SceneTable.h"
#include "Variety.h"

namespace StageGen {

struct ThemeInfo {
  const char* name;   // lower-case, used in picture names
  const char* title;  // for the contact sheet and logs
  std::vector<Layout> layouts;
  std::vector<Rgb> palette;  // colours of table layouts' objects and of colour differences
  // The variety targets (Variety.h) the package check holds this theme to; the figures of the
  // others are reported only, until their layouts and kinds reach them.
  uint32_t checkedTargets = 0;
};

const std::vector<ThemeInfo>& Themes();
const ThemeInfo* FindTheme(const std::string& name);
// The colour grades a stage may take.
const std::vector<Mood>& Moods();
// `layout` picks one of the theme's layouts (wrapping round); below zero, the seed picks.
Scene BuildScene(const ThemeInfo& theme, uint64_t seed, int width, int height, int layout = -1);

// Each theme's layouts, from the table files.
std::vector<Layout> MeadowLayouts();
std::vector<Layout> BeachLayouts();
std::vector<Layout> StreetLayouts();
std::vector<Layout> FarmLayouts();
std::vector<Layout> WinterLayouts();
std::vector<Layout> MarketLayouts();
std::vector<Layout> CampLayouts();
std::vector<Layout> KitchenLayouts();
std::vector<Layout> LivingRoomLayouts();
std::vector<Layout> ClassroomLayouts();
std::vector<Layout> UnderwaterLayouts();
std::vector<Layout> SpaceLayouts();

}  // namespace StageGen

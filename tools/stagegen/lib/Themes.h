#pragma once
// The themed scene builders. A theme lays out a background and at least thirty objects in depth
// layers; the same seed always lays out the same scene.
#include <cstdint>
#include <string>
#include <vector>

#include "Scene.h"

namespace StageGen {

struct ThemeInfo {
  const char* name;   // lower-case, used in picture names
  const char* title;  // for the contact sheet and logs
  void (*build)(Scene&, uint64_t seed);
};

const std::vector<ThemeInfo>& Themes();
const ThemeInfo* FindTheme(const std::string& name);
// The colour grades a stage may take.
const std::vector<Mood>& Moods();
Scene BuildScene(const ThemeInfo& theme, uint64_t seed, int width, int height);

}  // namespace StageGen

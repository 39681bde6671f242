#pragma once
// The game's sounds as synthesised buffers (before encoding).
#include <string>
#include <vector>

#include "Synth.h"

namespace StageGen::Assets {

struct SoundEffect {
  std::string name;
  Mix mix;
};

// Every effect, mono, peak-normalised and trimmed to its audible length.
std::vector<SoundEffect> RenderSoundEffects();

// The theme music: stereo, a whole number of bars that loops without a seam.
Mix RenderThemeMusic();
double ThemeMusicSeconds();

}  // namespace StageGen::Assets

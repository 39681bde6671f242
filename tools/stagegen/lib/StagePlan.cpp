#include "StagePlan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "Rng.h"
#include "Themes.h"

namespace StageGen {

int DifferencesFor(int storyId, int order) {
  if (storyId != kMainStory) return 7;
  if (order < 15) return 5;
  if (order < 35) return 6;
  return 7;
}

double DifficultyFor(int storyId, int order, int storyLength) {
  if (storyId != kMainStory) return 0.5;
  if (storyLength <= 1) return 0;
  return std::clamp((order - 1) / static_cast<double>(storyLength - 1), 0.0, 1.0);
}

float TimeFor(double difficulty, int differences) {
  // 90 s for the first five easy differences, up to 150 s for seven hard ones, in 5 s steps.
  const double t = 90 + 45 * difficulty + 7.5 * (differences - 5);
  return static_cast<float>(std::clamp(std::round(t / 5) * 5, 90.0, 150.0));
}

int StarsToUnlock(int storyId, int order) {
  if (storyId != kMainStory || order <= 1) return 0;
  const int k = order - 1;  // stages before this one
  if (order <= 10) return k;
  if (order <= 25) return 9 + static_cast<int>(std::floor(1.5 * (order - 10)));
  return 9 + 22 + static_cast<int>(std::floor(1.8 * (order - 25)));
}

std::vector<StagePlan> PlanStages(uint64_t seed, int mainStages, int dailyStages) {
  const auto& themes = Themes();
  const int n = static_cast<int>(themes.size());
  std::vector<StagePlan> plan;
  std::map<std::string, int> perTheme;
  for (int story : {kMainStory, kDailyStory}) {
    const int count = story == kMainStory ? mainStages : dailyStages;
    // Stepping by a number prime to the theme count visits every theme before repeating one and
    // never shows the same theme twice in a row.
    const int step = story == kMainStory ? 5 : 7;
    const int offset = story == kMainStory ? 0 : 3;
    for (int order = 1; order <= count; ++order) {
      StagePlan s;
      s.storyId = story;
      s.order = order;
      s.theme = themes[static_cast<size_t>(((order - 1) * step + offset) % n)].name;
      char name[64];
      std::snprintf(name, sizeof name, "%s_%03d", s.theme.c_str(), ++perTheme[s.theme]);
      s.pictureName = name;
      s.differences = DifferencesFor(story, order);
      s.difficulty = DifficultyFor(story, order, count);
      s.timePlaySec = TimeFor(s.difficulty, s.differences);
      s.starRequire = StarsToUnlock(story, order);
      s.seed = Rng::Mix(seed, static_cast<uint64_t>(story) * 100000 + static_cast<uint64_t>(order));
      plan.push_back(s);
    }
  }
  return plan;
}

}  // namespace StageGen

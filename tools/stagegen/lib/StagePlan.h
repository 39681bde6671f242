#pragma once
// The list of stages the package holds: which theme each stage draws, how many differences it
// has, how hard they are, and its catalogue values.
#include <cstdint>
#include <string>
#include <vector>

namespace StageGen {

constexpr int kMainStory = 1;
constexpr int kDailyStory = 2;
constexpr int kPictureWidth = 1080;
constexpr int kPictureHeight = 720;
constexpr int kPixelsPerUnit = 100;

struct StagePlan {
  int storyId = 0;
  int order = 0;
  std::string theme;
  std::string pictureName;
  int differences = 5;
  double difficulty = 0;
  float timePlaySec = 120;
  int starRequire = 0;
  uint64_t seed = 0;
};

int DifferencesFor(int storyId, int order);
double DifficultyFor(int storyId, int order, int storyLength);
float TimeFor(double difficulty, int differences);
// Stars needed in the main story: about 1.6 per earlier stage, so a player who earns two stars a
// stage always has a margin; daily stages never need stars.
int StarsToUnlock(int storyId, int order);

std::vector<StagePlan> PlanStages(uint64_t seed, int mainStages, int dailyStages);

}  // namespace StageGen

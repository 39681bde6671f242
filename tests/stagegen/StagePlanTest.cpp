/*
 * Checks the stage planning rules by calling the planning functions directly, without generating
 * any files. Whole plans of 60 main and 60 daily stages are tested for order, names, themes and
 * times, and the difference and star curves are sampled by story and order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "StagePlan.h"
#include "Themes.h"

using namespace StageGen;

namespace {

TEST(StagePlan, OrdersNamesAndThemes) {
  const auto plan = PlanStages(20261222, 60, 60);
  ASSERT_EQ(plan.size(), 120u);
  // Holds the next order expected for each story. The comparison below uses the value and then
  // raises it, so a gap or repeat within a story fails.
  std::map<int, int> next{{1, 1}, {2, 1}};
  std::set<std::string> names;
  std::map<std::string, int> themeUse;
  std::string previousTheme;
  for (const StagePlan& s : plan) {
    EXPECT_EQ(s.order, next[s.storyId]++) << s.pictureName;
    EXPECT_TRUE(names.insert(s.pictureName).second) << "duplicate " << s.pictureName;
    EXPECT_TRUE(std::all_of(s.pictureName.begin(), s.pictureName.end(), [](char c) {
      return std::islower(static_cast<unsigned char>(c)) ||
             std::isdigit(static_cast<unsigned char>(c)) || c == '_';
    })) << s.pictureName;
    // The first stage of a story has no predecessor in it. For later ones the previous plan entry
    // is compared, which relies on a story's stages being adjacent in the plan.
    if (s.order > 1) {
      EXPECT_NE(s.theme, previousTheme) << "same theme twice in a row at " << s.pictureName;
    }
    previousTheme = s.theme;
    ++themeUse[s.theme];
  }
  EXPECT_GE(themeUse.size(), 10u);
  // With 120 stages and at least five uses each, no more than 24 themes can appear.
  for (const auto& [theme, n] : themeUse) EXPECT_GE(n, 5) << theme;
}

TEST(StagePlan, DifferencesGrowAlongTheMainStory) {
  struct Case {
    int story, order, differences;
  };
  // The orders sit on both sides of each step: 14 and 15 for five to six, 34 and 35 for six to
  // seven. Story 2 stays at seven from end to end.
  for (const Case c : {Case{1, 1, 5}, Case{1, 14, 5}, Case{1, 15, 6}, Case{1, 34, 6},
                       Case{1, 35, 7}, Case{1, 60, 7}, Case{2, 1, 7}, Case{2, 60, 7}})
    EXPECT_EQ(DifferencesFor(c.story, c.order), c.differences) << c.story << "_" << c.order;
}

TEST(StagePlan, TimesStayInRangeAndRiseWithDifficulty) {
  const auto plan = PlanStages(1, 60, 60);
  float last = 0;
  for (const StagePlan& s : plan) {
    EXPECT_GE(s.timePlaySec, 90.f);
    EXPECT_LE(s.timePlaySec, 150.f);
    // Daily stages must keep within the range but need not rise.
    if (s.storyId == kMainStory) {
      EXPECT_GE(s.timePlaySec, last) << s.order;
      last = s.timePlaySec;
    }
  }
  EXPECT_EQ(plan.front().timePlaySec, 90.f);
  // Index 59 is the last of the 60 main stages, so the curve has to reach both ends of its range
  // exactly.
  EXPECT_EQ(plan[59].timePlaySec, 150.f);
}

TEST(StagePlan, StarCurveFollowableWithTwoStarsPerStage) {
  int last = 0;
  for (int order = 1; order <= 60; ++order) {
    const int need = StarsToUnlock(kMainStory, order);
    // The requirement may stay level but must not fall from one stage to the next.
    EXPECT_GE(need, last) << order;
    // A player with two stars on every earlier stage is always ahead of the requirement.
    EXPECT_LE(need, 2 * (order - 1)) << order;
    last = need;
    EXPECT_EQ(StarsToUnlock(kDailyStory, order), 0);
  }
  EXPECT_EQ(StarsToUnlock(kMainStory, 1), 0);
  EXPECT_EQ(StarsToUnlock(kMainStory, 10), 9);
  EXPECT_GT(StarsToUnlock(kMainStory, 60), 60);  // it does ask for more than one star a stage
}

}  // namespace

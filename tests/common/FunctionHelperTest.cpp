/*
 * Pins the results of the small FunctionHelper utilities for text, lists, vectors, colours,
 * angles, shuffling and scene objects. The calls are static, so a test feeds values in and
 * compares what comes out. Where a helper reports bad input, an Engine::LogCapture alive during
 * the call collects the lines; the scene test builds a small world of its own.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/FunctionHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/LogCapture.h"

namespace {

using Engine::LogLevel;
using Engine::Vec3;

TEST(FunctionHelperTest, HighlightTextTurnsBracketsIntoColourTags) {
  EXPECT_EQ(FunctionHelper::HighlightText("Find [5] cats", "red"),
            "Find <color=red>5</color> cats");
  EXPECT_EQ(FunctionHelper::HighlightText("No brackets", "red"), "No brackets");
}

// An index past the end gives the last element and one below zero the first: 5 gives "c", -1 gives
// "a". The flag turns the log line on or off without changing the result, and an empty list gives
// the fallback.
TEST(FunctionHelperTest, GetIndexOrHighestClampsAndLogs) {
  const std::vector<std::string> list = {"a", "b", "c"};
  const std::vector<std::string> empty;
  struct Case {
    int index;
    bool showError;
    std::string expected;
    bool logged;
  };
  const std::vector<Case> cases = {
      {1, true, "b", false}, {5, true, "c", true}, {5, false, "c", false}, {-1, true, "a", true}};
  for (const Case& c : cases) {
    // A fresh capture per case keeps an earlier case's error line from counting for this one.
    Engine::LogCapture log;
    EXPECT_EQ(FunctionHelper::GetIndexOrHighest(list, c.index, c.showError, std::string("z")),
              c.expected)
        << c.index;
    EXPECT_EQ(log.Contains(LogLevel::Error,
                           "Error: array out of bound, index " + std::to_string(c.index)),
              c.logged)
        << c.index;
  }
  EXPECT_EQ(FunctionHelper::GetIndexOrHighest(empty, 0, false, std::string("z")), "z");

  Engine::LogCapture log;
  EXPECT_EQ(FunctionHelper::GetArrayStartAtOne(list, 1), "a");
  EXPECT_TRUE(log.Lines().empty());
  // Position 0 becomes index -1, which is clamped to the first element and logged with the
  // converted index.
  EXPECT_EQ(FunctionHelper::GetArrayStartAtOne(list, 0), "a");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Error: array out of bound, index -1"));
}

TEST(FunctionHelperTest, GetDictLogsAMissingKeyWhateverTheFlag) {
  const std::map<std::string, int> dict = {{"one", 1}};
  Engine::LogCapture log;
  EXPECT_EQ(FunctionHelper::GetDict(dict, std::string("one"), true), 1);
  // The false flag does not silence the error; the missing key yields 0.
  EXPECT_EQ(FunctionHelper::GetDict(dict, std::string("two"), false), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Error: dictionary does not contain index two"));
}

TEST(FunctionHelperTest, VectorAndColourEdits) {
  EXPECT_EQ(FunctionHelper::SetX({1, 2, 3}, 9), (Vec3{9, 2, 0}));
  EXPECT_EQ(FunctionHelper::SetY({1, 2, 3}, 9), (Vec3{1, 9, 3}));
  EXPECT_EQ(FunctionHelper::SetZ({1, 2, 3}, 9), (Vec3{1, 2, 9}));
  EXPECT_EQ(FunctionHelper::YToZ({4, 5}), (Vec3{4, 0, 5}));
  EXPECT_EQ(FunctionHelper::SetAlpha({0.1f, 0.2f, 0.3f, 1}, 0.5f),
            (Engine::Color{0.1f, 0.2f, 0.3f, 0.5f}));
  // The first colour gives the alpha, the second the rest.
  EXPECT_EQ(FunctionHelper::SetColorKeepAlpha({0.1f, 0.2f, 0.3f, 0.4f}, {1, 1, 1, 1}),
            (Engine::Color{1, 1, 1, 0.4f}));
}

TEST(FunctionHelperTest, GetAngle360TurnsPast180WhenPointingLeft) {
  struct Case {
    Vec3 from, to;
    float degrees;
  };
  // The unsigned angle is turned into 360 minus itself when the target has a negative x: from (1,
  // 0) to (-1, -1) it is 135, so 225 is expected.
  const std::vector<Case> cases = {{{1, 0, 0}, {0, 1, 0}, 90},
                                   {{0, 1, 0}, {-1, 0, 0}, 270},
                                   {{1, 0, 0}, {1, 0, 0}, 0},
                                   {{1, 0, 0}, {-1, -1, 0}, 225}};
  for (const Case& c : cases)
    EXPECT_NEAR(FunctionHelper::GetAngle360(c.from, c.to), c.degrees, 1e-3f);
}

TEST(FunctionHelperTest, ShuffleKeepsTheElementsAndReachesOtherOrders) {
  std::vector<int> none, one = {7};
  FunctionHelper::Shuffle(none, nullptr);
  FunctionHelper::Shuffle(one, nullptr);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(one, std::vector<int>{7});

  // One generator runs through the whole loop; seeding it anew for each shuffle would give the
  // same order 200 times.
  std::mt19937 rnd(42);
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 200; ++i) {
    std::vector<int> list = {1, 2, 3};
    FunctionHelper::Shuffle(list, &rnd);
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3}));
    orders.insert(list);
  }
  EXPECT_EQ(orders.size(), 6u);  // every order of three can come out

  const std::map<int, char> dict = {{1, 'a'}, {2, 'b'}, {3, 'c'}, {4, 'd'}};
  auto shuffled = FunctionHelper::Shuffle(dict);
  EXPECT_EQ(shuffled.size(), 4u);
  // Rebuilding a map sorts the pairs by key again, so equality shows that the keys kept their
  // values.
  EXPECT_EQ((std::map<int, char>(shuffled.begin(), shuffled.end())), dict);
  EXPECT_EQ(FunctionHelper::Shuffle(dict), shuffled) << "default seed: same order every time";
}

TEST(FunctionHelperTest, SetRootThenDontDestroyKeepsTheObjectAcrossSceneLoads) {
  Engine::World world(std::make_unique<Engine::VirtualClock>(1.0 / 60.0));
  world.RegisterScene("Next", [](Engine::Scene&) {});
  Engine::GameObject& parent = world.CreateObject("parent");
  Engine::GameObject& child = parent.CreateChild("kept");
  // The child has to leave its parent first, or it would go away with it when the scene is
  // replaced.
  FunctionHelper::SetRootThenDontDestroy(child);
  EXPECT_EQ(child.Parent(), nullptr);
  world.LoadScene("Next");
  world.Step();
  world.Step();
  EXPECT_NE(world.FindObject("kept"), nullptr);
  EXPECT_EQ(world.FindObject("parent"), nullptr);
}

}  // namespace

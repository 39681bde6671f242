/*
 * Checks that a stage made from an order number is repeatable and that an attempt failing its
 * checks is never the one returned. The first test calls MakeAttempt directly, twice per order in
 * separate folders, and compares the resulting files byte for byte. The second goes through Make,
 * whose tamper hook lets the test spoil the first attempt's picture data on disk. Make must then
 * report what was wrong and return the attempt made from the next seed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "ContentFixture.h"
#include "content/made/MadeStageMaker.h"

namespace {

using QuarvFindDifference::Common::MadeStageFiles;
using QuarvFindDifference::Common::MadeStageMaker;
namespace fs = std::filesystem;

// Only builds a path and creates nothing. The process id and a random number keep parallel and
// repeated runs out of each other's folders.
fs::path Scratch(const std::string& name) {
  std::random_device random;
  return fs::temp_directory_path() /
         fmt::format("dt-made-{}-{}-{:08x}", ::getpid(), name, random());
}

TEST(MadeStageMaker, SameSeedGivesTheSameFilesAndOrdersDiffer) {
  std::vector<std::string> problems;
  std::map<int, MadeStageFiles> first;
  for (int order : {61, 97}) {
    auto a = MadeStageMaker::MakeAttempt(order, 0, Scratch("a"), problems);
    auto b = MadeStageMaker::MakeAttempt(order, 0, Scratch("b"), problems);
    ASSERT_TRUE(a && b) << ::testing::PrintToString(problems);
    EXPECT_EQ(a->seed, MadeStageMaker::SeedFor(order, 0));
    EXPECT_EQ(a->pictureName, MadeStageMaker::PictureNameFor(order));
    // Equal sizes, together with finding each of a's names in b below, prove that both attempts
    // hold the same set of files.
    ASSERT_EQ(a->files.size(), b->files.size());
    for (const auto& [name, bytes] : a->files) {
      ASSERT_TRUE(b->files.count(name)) << name;
      EXPECT_TRUE(bytes == b->files.at(name)) << order << ": " << name << " differs";
    }
    // The differences themselves: the picture data names the same tap areas.
    const auto data = nlohmann::json::parse(a->files.at(a->pictureName + "_Data.json"));
    EXPECT_EQ(data["order_in_story"], order);
    EXPECT_EQ(data["hiddenObjects"].size(), 7u);
    // The attempt is moved out here, so nothing may read a after this line.
    first.emplace(order, std::move(*a));
  }
  // Another order is another picture, never the same one again.
  const MadeStageFiles& s61 = first.at(61);
  const MadeStageFiles& s97 = first.at(97);
  EXPECT_NE(s61.pictureName, s97.pictureName);
  EXPECT_NE(s61.files.at(s61.pictureName + "_a.png"), s97.files.at(s97.pictureName + "_a.png"));
  EXPECT_GT(s97.starRequire, s61.starRequire);
}

// Damage done to an attempt between its making and its checks.
struct Injection {
  // Also becomes the test's name suffix, so it may hold only letters, digits and underscores and
  // must differ between cases.
  const char* what;
  double x, y, scaleX, scaleY;  // the first difference's new tap area
  const char* problem;          // part of what the checks must say
};

class MadeStageInjection : public ::testing::TestWithParam<Injection> {};

TEST_P(MadeStageInjection, AFailingAttemptIsNeverHandedOutAndTheNextSeedIsTried) {
  const Injection& injection = GetParam();
  const MadeStageMaker::Tamper tamper = [&](const fs::path& resources, const std::string& picture,
                                            int attempt) {
    // Damaging only attempt 0 leaves attempt 1 able to pass; damage to each attempt would leave
    // Make nothing good to return.
    if (attempt != 0) return;
    const fs::path file = resources / "StageData" / (picture + "_Data.json");
    auto data = nlohmann::json::parse(ContentTesting::ReadFile(file));
    nlohmann::json& first = data["hiddenObjects"][0];
    first["x"] = injection.x;
    first["y"] = injection.y;
    first["scale_x"] = injection.scaleX;
    first["scale_y"] = injection.scaleY;
    ContentTesting::WriteFile(file, data.dump());
  };
  std::vector<std::string> problems;
  auto made = MadeStageMaker::Make(61, Scratch("inject"), problems, tamper);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->attempt, 1);
  EXPECT_EQ(made->seed, MadeStageMaker::SeedFor(61, 1));
  ASSERT_FALSE(problems.empty());
  bool named = false;
  for (const std::string& p : problems) {
    // Every reported problem must carry the first attempt's seed in hex, so a complaint about the
    // second attempt fails here.
    EXPECT_NE(p.find(fmt::format("{:#x}", MadeStageMaker::SeedFor(61, 0))), std::string::npos) << p;
    // One matching message is enough, as a single injection may trip more than one check.
    named = named || p.find(injection.problem) != std::string::npos;
  }
  EXPECT_TRUE(named) << ::testing::PrintToString(problems);
  // The attempt handed out is the untouched one.
  const auto data = nlohmann::json::parse(made->files.at(made->pictureName + "_Data.json"));
  EXPECT_NE(data["hiddenObjects"][0]["x"].get<double>(), injection.x);
}

// The first case keeps its area at 0.9, above the 0.8 minimum, so only its position is wrong. The
// second uses the same position with 0.5, which is below the minimum.
INSTANTIATE_TEST_SUITE_P(Checks, MadeStageInjection,
                         ::testing::Values(Injection{"moved", -5.0, 3.2, 0.9, 0.9,
                                                     "do not differ inside its tap area"},
                                           Injection{"too_small", -5.0, 3.2, 0.5, 0.5,
                                                     "tap area smaller than 0.8 x 0.8"}),
                         [](const auto& test) { return std::string(test.param.what); });

}  // namespace

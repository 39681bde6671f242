// Designer stages in the package build: taken in beside the generated stages, checked like
// them, and refused with a message that names the stage and the folder.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "Authoring.h"
#include "Catalogue.h"
#include "Checks.h"
#include "Png.h"
#include "TestPackage.h"

namespace {

namespace fs = std::filesystem;
using namespace StageGen;
using nlohmann::json;

// Both rectangles are in pixels from the picture's top left. They are separate so that a test can
// save a tap area that misses its change, is too small or overlaps another one.
struct Spot {
  RectI change;  // painted into the second copy
  RectI tap;     // the tap area saved for it
};

// Writes a designer stage as the stage maker saves it: a 600 x 400 picture, one patch per spot.
void WriteDesignerStage(const fs::path& folder, int story, int order, const std::string& name,
                        const std::vector<Spot>& spots) {
  fs::create_directories(folder / "StageImages");
  fs::create_directories(folder / "StageData");
  Image a(600, 400, Pack(90, 140, 200));
  // The page starts in the colour of the first copy. Patches are laid side by side from x = 0, so
  // a caller must keep the widths, with a gap of 2 between them, and each height within 256.
  Image page(256, 256, a.px[0]);
  AtlasIndex atlas;
  atlas.pages = {name + "_a.png", name + "_b.png"};
  AtlasSprite p1;
  p1.rect = {0, 0, 600, 400};
  // The second copy starts as the same rectangle of the same page; what makes it differ is the
  // list of patches added in the loop.
  AtlasSprite p2 = p1;
  json hidden = json::array();
  int x = 0;
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const RectI& c = spots[i].change;
    for (int yy = 0; yy < c.h; ++yy)
      for (int xx = 0; xx < c.w; ++xx) page.At(x + xx, yy) = Pack(230, 60, 40);
    p2.patches.push_back({1, {x, 0, c.w, c.h}, c.x, c.y});
    const std::string sprite =
        std::to_string(story) + "_" + std::to_string(order) + "_spot" + std::to_string(i);
    AtlasSprite d;
    d.page = 1;
    d.rect = {x, 0, c.w, c.h};
    atlas.sprites[sprite] = d;
    x += c.w + 2;
    const RectI& t = spots[i].tap;
    // Pixels become units of 100 px around the picture's centre (300, 200), with y pointing up. A
    // tap area of {80, 80, 90, 90} has its centre at (125, 125), so it is saved as x = -1.75, y =
    // 0.75 and a scale of 0.9 both ways.
    hidden.push_back({{"x", (t.x + t.w / 2.0 - 300) / 100},
                      {"y", (200 - t.y - t.h / 2.0) / 100},
                      {"scale_x", t.w / 100.0},
                      {"scale_y", t.h / 100.0},
                      {"sprite_name", sprite}});
  }
  atlas.sprites[name + "_P1"] = p1;
  atlas.sprites[name + "_P2"] = p2;
  std::string error;
  // A failed ASSERT returns from this helper alone, which is why it has to return void; the
  // calling test carries on.
  ASSERT_TRUE(WriteAtlas(folder / "StageImages" / (name + ".atlas"), atlas, error)) << error;
  ASSERT_TRUE(WriteRgbPng(folder / "StageImages" / (name + "_a.png"), a, error)) << error;
  ASSERT_TRUE(WriteRgbPng(folder / "StageImages" / (name + "_b.png"), page, error)) << error;
  // The best score asks for all n spots and the lower two never drop below 1: two spots give {1,
  // 1, 2}, one spot gives {1, 1, 1}.
  const int n = static_cast<int>(spots.size());
  std::ofstream(folder / "StageData" / (name + "_Data.json"))
      << json{{"story_id", story},
              {"order_in_story", order},
              {"picture_name", name},
              {"max_zoom", 2.0},
              {"hiddenObjects", hidden},
              {"score_for_stars", {std::max(1, n - 2), std::max(1, n - 1), n}}}
             .dump(2);
  json stages;
  // An existing list is read back first, so a second call for the same folder adds its stage
  // beside the earlier one. With no file, the null value turns into an object and its "stages"
  // into an array on first use. The reader closes with this statement, before the file is opened
  // again for writing.
  if (std::ifstream in(folder / "stages.json"); in) stages = json::parse(in);
  stages["stages"].push_back({{"story_id", story},
                              {"order_in_story", order},
                              {"picture_name", name},
                              {"time_play_sec", 120},
                              {"star_require_to_unlock", 3}});
  std::ofstream(folder / "stages.json") << stages.dump(2);
}

// A failed build gives the generator's error as the sole entry. Otherwise the result joins what
// CheckPackage finds with what CheckDesignerStage finds for each stage in the list, so an empty
// result with `built` set means that no check complained.
std::vector<std::string> BuildAndCheck(StageGenTest::SmallPackage& p, bool& built) {
  built = StageGen::GeneratePackage(p.options, p.report, p.error);
  if (!built) return {p.error};
  std::vector<DesignerStage> designer;
  std::string error;
  EXPECT_TRUE(ReadDesignerStages(p.options.authoringDir, designer, error)) << error;
  std::set<std::string> names;
  for (const auto& d : designer) names.insert(d.plan.pictureName);
  CheckReport report = CheckPackage(p.options.resourcesDir, p.options.databaseFile, 2, names);
  for (const auto& d : designer)
    for (auto& problem : CheckDesignerStage(p.options.resourcesDir, d))
      report.problems.push_back(problem);
  return report.problems;
}

// Sets paths and sizes but generates nothing, so a test can fill the authoring folder before
// BuildAndCheck runs.
StageGenTest::SmallPackage Options(const std::string& tag) {
  StageGenTest::SmallPackage p;
  p.root = StageGenTest::TempDir(tag);
  p.options.resourcesDir = p.root / "Resources";
  p.options.databaseFile = p.root / "assets" / "database.db";
  p.options.authoringDir = p.root / "authoring";
  p.options.mainStages = 2;
  p.options.dailyStages = 1;
  p.options.jobs = 2;
  return p;
}

TEST(Authoring, DesignerStagesJoinThePackageAndPassItsChecks) {
  auto p = Options("designer_ok");
  // One after the generated stages, one in the place of generated stage 1_2.
  WriteDesignerStage(
      p.options.authoringDir, 1, 3, "my_beach",
      {{{100, 100, 40, 40}, {80, 80, 90, 90}}, {{400, 250, 30, 50}, {380, 230, 90, 90}}});
  WriteDesignerStage(p.options.authoringDir, 1, 2, "my_street",
                     {{{300, 150, 60, 30}, {280, 120, 100, 90}}});
  bool built = false;
  const auto problems = BuildAndCheck(p, built);
  ASSERT_TRUE(built) << p.error;
  // The text after the macro is evaluated on failure alone, so front() is not called on an empty
  // list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  std::vector<StoryRow> stories;
  std::vector<StageRow> rows;
  std::string error;
  ASSERT_TRUE(ReadCatalogue(p.options.databaseFile, stories, rows, error)) << error;
  std::map<std::pair<int, int>, std::string> byPlace;
  for (const StageRow& r : rows) byPlace[{r.storyId, r.order}] = r.pictureName;
  // Two main stages and one daily stage are generated; my_street takes over 1_2 and my_beach adds
  // 1_3, which makes 2 + 1 + 1 = 4 places.
  EXPECT_EQ(byPlace.size(), 4u);
  EXPECT_EQ((byPlace[{1, 2}]), "my_street");
  EXPECT_EQ((byPlace[{1, 3}]), "my_beach");
  AtlasIndex thumbs;
  ASSERT_TRUE(ReadAtlas(p.options.resourcesDir / "StageThumbnailAtlas.atlas", thumbs, error));
  EXPECT_TRUE(thumbs.sprites.count("Thumbnail_my_beach"));
}

TEST(Authoring, ABrokenDesignerStageIsNamedWithItsFolder) {
  // In the first case the change ends at x = 139 while the tap area starts at 300. In the second
  // the areas share x from 120 to 169 and y from 110 to 169. In the third the area does cover its
  // change, but 50 px is 0.5 units, under the 0.8 limit.
  const struct {
    const char* name;
    std::vector<Spot> spots;
    const char* says;
  } cases[] = {
      {"no change in the area", {{{100, 100, 40, 40}, {300, 200, 90, 90}}}, "do not differ inside"},
      {"areas overlap",
       {{{100, 100, 40, 40}, {80, 80, 90, 90}}, {{150, 130, 30, 30}, {120, 110, 90, 90}}},
       "overlaps"},
      {"too small", {{{100, 100, 40, 40}, {95, 95, 50, 50}}}, "smaller than 0.8"},
  };
  int k = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = Options("designer_bad_" + std::to_string(k++));
    WriteDesignerStage(p.options.authoringDir, 1, 3, "bad_one", c.spots);
    bool built = false;
    const auto problems = BuildAndCheck(p, built);
    // These faults do not stop the generator; it is the checks run afterwards that must report
    // them.
    ASSERT_TRUE(built) << p.error;
    ASSERT_FALSE(problems.empty());
    bool named = false;
    // The stage with its folder and the reason must stand in the same message; two separate
    // messages would not do.
    for (const auto& problem : problems)
      named = named || (problem.find("designer stage 1_3 (bad_one) in ") != std::string::npos &&
                        problem.find(c.says) != std::string::npos);
    EXPECT_TRUE(named) << problems.front();
  }
}

TEST(Authoring, UnsafeOrDamagedListsStopTheBuild) {
  // In the number cases, 4294967296 is 2^32, one more than 32 bits can hold, and 1e39 lies above
  // the largest float, about 3.4e38.
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {R"({"stages":[{"story_id":1,"order_in_story":3,"picture_name":"../escape"}]})",
       "may hold only"},
      {R"({"stages":[{"story_id":1}]})", "incomplete"},
      {R"({"stages":[{"story_id":1,"order_in_story":3,"picture_name":"a"},
                     {"story_id":1,"order_in_story":3,"picture_name":"b"}]})",
       "listed twice"},
      {"not json", "is not JSON"},
      // Numbers with no int or float to become.
      {R"({"stages":[{"story_id":1e30,"order_in_story":3,"picture_name":"a"}]})",
       "story_id is not a whole number"},
      {R"({"stages":[{"story_id":1,"order_in_story":3.5,"picture_name":"a"}]})",
       "order_in_story is not a whole number"},
      {R"({"stages":[{"story_id":1,"order_in_story":3,"picture_name":"a",
                      "star_require_to_unlock":4294967296}]})",
       "star_require_to_unlock is not a whole number"},
      {R"({"stages":[{"story_id":1,"order_in_story":3,"picture_name":"a","time_play_sec":1e39}]})",
       "time_play_sec is not a number of seconds"},
  };
  for (const auto& c : cases) {
    // The list is the one file written here, with no pictures or stage data, so the refusal has to
    // come from reading stages.json itself.
    const fs::path folder = StageGenTest::TempDir("designer_list");
    std::ofstream(folder / "stages.json") << c.text;
    std::vector<DesignerStage> stages;
    std::string error;
    EXPECT_FALSE(ReadDesignerStages(folder, stages, error)) << c.text;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  // A folder without stages.json is not an error: it means that there are no designer stages.
  std::vector<DesignerStage> none;
  std::string error;
  EXPECT_TRUE(ReadDesignerStages(StageGenTest::TempDir("designer_empty"), none, error));
  EXPECT_TRUE(none.empty());
}

}  // namespace

/*
 * Generates small stage packages and reads them back from disk, so that atlases, JSON files and
 * the SQLite catalogue are tested as written. Several tests share the result of Shared() and
 * compare the files with the plan and report that came with it; they must leave its resources and
 * database as they are, so the damage test works on copies. The test of equal seeds makes three
 * packages of its own. The long-story tests make no package: they run BuildStage and
 * KeepThemesVaried on chosen plans, in folders they create first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <iterator>

#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include "Atlas.h"
#include "Catalogue.h"
#include "Checks.h"
#include "ContactSheet.h"
#include "Png.h"
#include "TestPackage.h"

using namespace StageGen;
using namespace StageGenTest;
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Binary mode keeps the bytes exact, which the comparison of whole packages relies on. A file that
// cannot be opened gives an empty string.
std::string ReadAll(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// `prefix` then at least one lower-case letter, digit or underscore.
bool NameLike(const std::string& s, const std::string& prefix) {
  // With the prefix "1_1_", "1_1_jar" passes, while "1_1_" alone and "1_1_Jar" fail.
  return s.size() > prefix.size() && s.compare(0, prefix.size(), prefix) == 0 &&
         std::all_of(s.begin() + static_cast<long>(prefix.size()), s.end(), [](char c) {
           // The cast is needed because islower and isdigit are undefined for negative values,
           // which a plain char may hold.
           return std::islower(static_cast<unsigned char>(c)) ||
                  std::isdigit(static_cast<unsigned char>(c)) || c == '_';
         });
}

// json::parse throws on malformed text, and on the empty text that a missing file gives, so the
// test then fails by exception.
json ReadJson(const fs::path& f) {
  return json::parse(ReadAll(f));
}

TEST(Package, GeneratesAndPassesItsChecks) {
  const SmallPackage& p = Shared();
  ASSERT_TRUE(p.ok) << p.error;
  const CheckReport r = CheckPackage(p.options.resourcesDir, p.options.databaseFile);
  // Each problem becomes a failure of its own, so one run lists them all.
  for (const auto& problem : r.problems) ADD_FAILURE() << problem;
  // Five main stages and two daily ones.
  EXPECT_EQ(r.stagesChecked, 7);
  for (const StageSummary& s : p.report.stages) EXPECT_GE(s.objects, 30) << s.plan.pictureName;
}

TEST(Package, CatalogueRowsMatchThePlan) {
  const SmallPackage& p = Shared();
  ASSERT_TRUE(p.ok) << p.error;
  std::vector<StoryRow> stories;
  std::vector<StageRow> stages;
  std::string err;
  ASSERT_TRUE(ReadCatalogue(p.options.databaseFile, stories, stages, err)) << err;
  ASSERT_EQ(stories.size(), 2u);
  EXPECT_EQ(stories[0].id, 1);
  EXPECT_EQ(stories[1].id, 2);
  ASSERT_EQ(stages.size(), p.report.stages.size());
  // Row i is paired with stage i of the report, so the catalogue must keep the order of the plan,
  // with ids counting from 1 across both stories.
  for (size_t i = 0; i < stages.size(); ++i) {
    const StagePlan& plan = p.report.stages[i].plan;
    EXPECT_EQ(stages[i].id, static_cast<int>(i) + 1);
    EXPECT_EQ(stages[i].pictureName, plan.pictureName);
    EXPECT_EQ(stages[i].storyId, plan.storyId);
    EXPECT_EQ(stages[i].order, plan.order);
    // The catalogue holds the time as a double and the plan as a float, so the row is narrowed
    // before the two are compared.
    EXPECT_FLOAT_EQ(static_cast<float>(stages[i].timePlaySec), plan.timePlaySec);
    EXPECT_EQ(stages[i].starRequire, plan.starRequire);
  }
}

// Read straight through SQLite, not through the generator's own reader.
TEST(Package, CatalogueTablesHaveTheExactColumns) {
  const SmallPackage& p = Shared();
  ASSERT_TRUE(p.ok) << p.error;
  sqlite3* db = nullptr;
  ASSERT_EQ(
      sqlite3_open_v2(p.options.databaseFile.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
      SQLITE_OK);
  // Turns each row of table_info into one string: column 1 is the name, 2 the declared type and 5
  // is non-zero for a primary key, as in "id integer key". A table that does not exist yields no
  // rows, so its empty list fails the comparison.
  auto columns = [db](const char* table) {
    std::vector<std::string> out;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, (std::string("PRAGMA table_info(\"") + table + "\")").c_str(), -1, &st,
                       nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
      std::string type = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
      // Types are compared in lower case, so INTEGER and integer count as the same declaration.
      for (char& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      out.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))) + " " +
                    type + (sqlite3_column_int(st, 5) ? " key" : ""));
    }
    sqlite3_finalize(st);
    return out;
  };
  EXPECT_EQ(columns("StageData"),
            (std::vector<std::string>{"id integer key", "picture_name text", "story_id integer",
                                      "order_in_story integer", "time_play_sec real",
                                      "star_require_to_unlock integer"}));
  // The id here is expected without the key mark: in this table it is a plain column.
  EXPECT_EQ(columns("StoryData"),
            (std::vector<std::string>{"id integer", "name text", "description text"}));
  // The key auto-increments: SQLite keeps its counter in sqlite_sequence.
  sqlite3_stmt* st = nullptr;
  // The counter holds the largest id handed out, 7 for seven stages. Without an AUTOINCREMENT
  // table in the database sqlite_sequence does not exist; the prepare then fails, the statement
  // stays null and the step below does not return a row.
  sqlite3_prepare_v2(db, "SELECT seq FROM sqlite_sequence WHERE name = 'StageData'", -1, &st,
                     nullptr);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(st, 0), 7);
  sqlite3_finalize(st);
  sqlite3_close(db);
}

TEST(Package, PictureDataUsesTheExactKeysAndUnits) {
  const SmallPackage& p = Shared();
  ASSERT_TRUE(p.ok) << p.error;
  const StageSummary& s = p.report.stages.front();
  const json pd =
      ReadJson(p.options.resourcesDir / "StageData" / (s.plan.pictureName + "_Data.json"));
  std::vector<std::string> keys;
  for (const auto& [k, v] : pd.items()) keys.push_back(k);
  std::sort(keys.begin(), keys.end());
  // The whole list is compared, so an extra key fails as surely as a missing one.
  EXPECT_EQ(keys, (std::vector<std::string>{"hiddenObjects", "max_zoom", "order_in_story",
                                            "picture_name", "score_for_stars", "story_id"}));
  EXPECT_TRUE(pd["story_id"].is_number_integer());
  EXPECT_TRUE(pd["order_in_story"].is_number_integer());
  EXPECT_EQ(pd["score_for_stars"], json({3, 4, 5}));
  // Hidden object i belongs to difference i of the report; the loop relies on that shared order.
  ASSERT_EQ(pd["hiddenObjects"].size(), s.diffs.size());
  for (size_t i = 0; i < s.diffs.size(); ++i) {
    const json& h = pd["hiddenObjects"][i];
    EXPECT_EQ(h.size(), 5u);
    const RectI& t = s.diffs[i].tap;
    // Centre of the tap area, units of 100 px, origin at the picture centre, y up.
    EXPECT_NEAR(h["x"].get<double>(), (t.x + t.w / 2.0 - 540) / 100, 1e-3);
    // The picture is 1080 x 720, so its centre is (540, 360). A tap area of {100, 100, 90, 90} has
    // its centre at (145, 145) and gives x = -3.95 and y = 2.15. The tolerance of 1e-3 units is a
    // tenth of a pixel.
    EXPECT_NEAR(h["y"].get<double>(), (360 - (t.y + t.h / 2.0)) / 100, 1e-3);
    EXPECT_NEAR(h["scale_x"].get<double>(), t.w / 100.0, 1e-3);
    EXPECT_GE(h["scale_y"].get<double>(), 0.8);
    EXPECT_TRUE(NameLike(h["sprite_name"].get<std::string>(), "1_1_")) << h["sprite_name"];
  }
}

TEST(Package, EachStageLoadsFromPagesOfItsOwn) {
  const SmallPackage& p = Shared();
  ASSERT_TRUE(p.ok) << p.error;
  AtlasIndex atlas;
  std::string err;
  ASSERT_TRUE(ReadAtlas(p.options.resourcesDir / "StageImages" / "AtlasStory_1.atlas", atlas, err))
      << err;
  EXPECT_EQ(atlas.pages.size(), 10u);  // two pages for each of the five stages
  for (const StageSummary& s : p.report.stages) {
    // The atlas read above belongs to story 1; stages of the other story are not in it.
    if (s.plan.storyId != 1) continue;
    const AtlasSprite& p1 = atlas.sprites.at(s.plan.pictureName + "_P1");
    const AtlasSprite& p2 = atlas.sprites.at(s.plan.pictureName + "_P2");
    // Both copies are drawn from one base page. The second differs by its patches, which lie on
    // the page that follows.
    EXPECT_EQ(p1.page, p2.page);
    EXPECT_EQ(p1.rect.w, 1080);
    EXPECT_EQ(p1.rect.h, 720);
    EXPECT_TRUE(atlas.pages[static_cast<size_t>(p1.page)].find(s.plan.pictureName) !=
                std::string::npos);
    ASSERT_EQ(p2.patches.size(), s.diffs.size());
    for (const AtlasPatch& patch : p2.patches) {
      EXPECT_EQ(patch.page, p1.page + 1);
      // A patch lies inside its difference's tap area.
      bool inTap = false;
      // It is enough to test the first and the last pixel of the patch, as both shapes are upright
      // rectangles. The -1 is there because a patch at 100 that is 40 wide ends at pixel 139, not
      // 140.
      for (const Difference& d : s.diffs)
        inTap |= d.tap.Contains(patch.atX, patch.atY) &&
                 d.tap.Contains(patch.atX + patch.rect.w - 1, patch.atY + patch.rect.h - 1);
      EXPECT_TRUE(inTap);
    }
  }
  AtlasIndex thumbs;
  ASSERT_TRUE(ReadAtlas(p.options.resourcesDir / "StageThumbnailAtlas.atlas", thumbs, err)) << err;
  // One thumbnail for each stage, daily ones included.
  EXPECT_EQ(thumbs.sprites.size(), 7u);
  AtlasIndex stories;
  ASSERT_TRUE(ReadAtlas(p.options.resourcesDir / "StoryThumbnailAtlas.atlas", stories, err)) << err;
  EXPECT_TRUE(stories.sprites.count("THUMBNAIL_STORY_1"));
  EXPECT_TRUE(stories.sprites.count("THUMBNAIL_STORY_2"));
}

// The paths are relative to `root`, so packages made in different folders can be compared name by
// name.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) files[fs::relative(e.path(), root).string()] = ReadAll(e.path());
  return files;
}

TEST(Package, SameSeedSameBytesOtherSeedOtherPictures) {
  const SmallPackage a = MakePackage("det_a", 2, 1, 77), b = MakePackage("det_b", 2, 1, 77),
                     c = MakePackage("det_c", 2, 1, 78);
  ASSERT_TRUE(a.ok && b.ok && c.ok) << a.error << b.error << c.error;
  const auto sa = Snapshot(a.root), sb = Snapshot(b.root), sc = Snapshot(c.root);
  // Equal counts, together with at() throwing on a name that `sb` lacks, show that both packages
  // hold the same set of files.
  ASSERT_EQ(sa.size(), sb.size());
  for (const auto& [name, bytes] : sa)
    EXPECT_TRUE(sb.at(name) == bytes) << name << " differs between two runs";
  const std::string page =
      "Resources/StageImages/AtlasStory_1_" + a.report.stages[0].plan.pictureName + "_a.png";
  // The picture name comes from the first package, so this also requires the other seed to give
  // its first stage the same name; the bytes under that name must then differ.
  ASSERT_TRUE(sc.count(page));
  EXPECT_NE(sa.at(page), sc.at(page));
}

// Each case damages a copy of the shared package in one way; the checks must say so.
TEST(Package, ChecksCatchDamage) {
  const SmallPackage& p = Shared();
  ASSERT_TRUE(p.ok) << p.error;
  const std::string first = p.report.stages.front().plan.pictureName;
  // `damage` gets the resource folder and the database of a copy, and `expect` is a fragment that
  // at least one reported problem has to contain.
  struct Case {
    const char* name;
    std::function<void(const fs::path& res, const fs::path& db)> damage;
    const char* expect;
  };
  // Reads the first stage's data, lets `f` change it in memory and writes the whole file anew.
  auto editJson = [first](const fs::path& res, const std::function<void(json&)>& f) {
    const fs::path file = res / "StageData" / (first + "_Data.json");
    json j = ReadJson(file);
    f(j);
    std::ofstream(file) << j.dump();
  };
  // Does the same for the atlas that belongs to the first stage alone. The story's atlas stays as
  // it was, so the two disagree afterwards.
  auto editOwnAtlas = [first](const fs::path& res, const std::function<void(json&)>& f) {
    const fs::path file = res / "StageImages" / (StageAtlasName(1, first) + ".atlas");
    json j = ReadJson(file);
    f(j);
    std::ofstream(file) << j.dump();
  };
  const std::vector<Case> cases = {
      {"stage atlas missing",
       [&](const fs::path& res, const fs::path&) {
         fs::remove(res / "StageImages" / (StageAtlasName(1, first) + ".atlas"));
       },
       "missing atlas"},
      {"stage atlas places a copy elsewhere",
       [&](const fs::path& res, const fs::path&) {
         // Element 0 of the rectangle is its x, so the second copy is now read from another place
         // on the page.
         editOwnAtlas(res, [&](json& j) { j["sprites"][first + "_P2"]["rect"][0] = 4; });
       },
       "differs from the story's on"},
      {"stage atlas swaps its pages",
       [&](const fs::path& res, const fs::path&) {
         // The sprites keep their page numbers, so after the swap each number leads to the other
         // image.
         editOwnAtlas(res, [](json& j) { std::swap(j["pages"][0], j["pages"][1]); });
       },
       "differs from the story's on"},
      {"stage atlas without a difference image",
       [&](const fs::path& res, const fs::path&) {
         editOwnAtlas(res, [&](json& j) {
           // Removes the first sprite whose name does not start with the picture name, which is a
           // difference image and not one of the two copies. Erasing invalidates the iterator, so
           // the loop has to stop there.
           for (auto it = j["sprites"].begin(); it != j["sprites"].end(); ++it)
             if (it.key().rfind(first, 0) != 0) {
               j["sprites"].erase(it);
               break;
             }
         });
       },
       "its own atlas lacks"},
      {"missing picture data",
       [&](const fs::path& res, const fs::path&) {
         fs::remove(res / "StageData" / (first + "_Data.json"));
       },
       "missing picture data"},
      {"file without a row",
       [&](const fs::path& res, const fs::path&) {
         std::ofstream(res / "StageData" / "ghost_Data.json") << "{}";
       },
       "without a catalogue row"},
      {"tap area moved off its difference",
       [&](const fs::path& res, const fs::path&) {
         // In pixels the new centre is (540 - 500, 360 + 320) = (40, 680), near the bottom left
         // corner. An area of 80 px would still just fit inside the picture there, so what is
         // wrong is its distance from the difference.
         editJson(res, [](json& j) {
           j["hiddenObjects"][0]["x"] = -5.0;
           j["hiddenObjects"][0]["y"] = -3.2;
         });
       },
       "outside every tap area"},
      {"tap areas overlap",
       [&](const fs::path& res, const fs::path&) {
         // Two objects with the same area are the plainest overlap.
         editJson(res, [](json& j) { j["hiddenObjects"][1] = j["hiddenObjects"][0]; });
       },
       "overlaps"},
      {"tap area too small",
       [&](const fs::path& res, const fs::path&) {
         // 0.5 units is 50 px, below the smallest size of 80 px.
         editJson(res, [](json& j) { j["hiddenObjects"][0]["scale_x"] = 0.5; });
       },
       "smaller than 0.8"},
      {"extra key",
       [&](const fs::path& res, const fs::path&) {
         editJson(res, [](json& j) { j["extra"] = 1; });
       },
       "keys differ"},
      {"damaged database",
       [&](const fs::path&, const fs::path& db) {
         std::ofstream(db, std::ios::binary) << "not a database";
       },
       "catalogue"},
  };
  for (const Case& c : cases) {
    const fs::path root = TempDir("damage");
    // A new copy for each case keeps the damage of one from showing up in the next, and leaves the
    // shared package whole for other tests.
    fs::copy(p.root, root, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const fs::path res = root / "Resources", db = root / "assets" / "database.db";
    c.damage(res, db);
    const CheckReport r = CheckPackage(res, db);
    bool found = false;
    // The damage may cause further problems as well; one that contains the expected words is
    // enough.
    for (const auto& problem : r.problems) found |= problem.find(c.expect) != std::string::npos;
    EXPECT_TRUE(found) << c.name << ": expected a problem mentioning '" << c.expect << "'";
    fs::remove_all(root);
  }
}

TEST(Package, ContactSheetShowsEveryStage) {
  const SmallPackage& p = Shared();
  ASSERT_TRUE(p.ok) << p.error;
  // The sheet goes beside the Resources folder, not into it, so it adds nothing to what
  // CheckPackage is given.
  const fs::path out = p.root / "sheet.png";
  std::string err;
  ASSERT_TRUE(
      WriteContactSheet(p.options.resourcesDir, p.options.databaseFile, out, err, 4, 0.25, false))
      << err;
  Image sheet;
  ASSERT_TRUE(ReadPng(out, sheet, err)) << err;
  // At a scale of 0.25 a picture of 1080 x 720 shrinks to 270 x 180. The sheet is therefore 4 *
  // 278 + 8 = 1120 wide and 2 * 206 + 8 = 420 high.
  EXPECT_EQ(sheet.width, 4 * (270 + 8) + 8);
  EXPECT_EQ(sheet.height, 2 * (180 + 8 + 18) + 8);  // seven stages in two rows of four
}

}  // namespace

namespace {

// The plan of one stage of a story of `mainStages` stages, by picture name.
StagePlan PlanOf(int mainStages, const std::string& picture) {
  // Plans the whole story and picks one stage from it, so the stage gets the plan it has within a
  // story of that length. An unknown name records a failure and returns an empty plan; the caller
  // is not stopped.
  for (const StagePlan& p : PlanStages(kDefaultSeed, mainStages, 60))
    if (p.pictureName == picture) return p;
  ADD_FAILURE() << "no stage " << picture;
  return {};
}

}  // namespace

// A long story asks for many layouts of each theme; one on which no fair set of differences can
// be found is laid out again instead of stopping the package.
TEST(LongStory, AStageWhoseFirstLayoutHasNoFairDifferencesTakesAnother) {
  const fs::path dir = TempDir("long-story-layout");
  // The folders for pictures and data are made before BuildStage is called on this directory.
  fs::create_directories(dir / "StageImages");
  fs::create_directories(dir / "StageData");
  StageResult result;
  std::string error;
  EXPECT_TRUE(BuildStage(PlanOf(600, "classroom_002"), dir, result, error)) << error;
  // Layouts count from 0, so a higher number shows that the first one was given up. This holds for
  // the plan that kDefaultSeed gives; a change to the planning or the scenes may call for another
  // stage here.
  EXPECT_GT(result.layout, 0u) << "the first layout of this stage has no fair set";
  // Taking another layout must not cost differences: the stage still has the number its plan asks
  // for.
  EXPECT_EQ(result.diffs.size(), static_cast<size_t>(PlanOf(600, "classroom_002").differences));
}

TEST(LongStory, StagesOfAThemeThatComeOutAlikeAreLaidOutAgain) {
  const fs::path dir = TempDir("long-story-variety");
  fs::create_directories(dir / "StageImages");
  fs::create_directories(dir / "StageData");
  // Two camps of a 600-stage story whose first layouts look like one picture.
  const std::vector<StagePlan> plan = {PlanOf(600, "camp_038"), PlanOf(600, "camp_048")};
  std::vector<StageResult> results(plan.size());
  std::string error;
  for (size_t i = 0; i < plan.size(); ++i)
    ASSERT_TRUE(BuildStage(plan[i], dir, results[i], error)) << error;
  // The test means something only if the two stages start out too much alike, so this is asserted
  // before the repair is run.
  ASSERT_LT(SignatureDistance(results[0].signature, results[1].signature), kMinThemeVariety);
  // KeepThemesVaried changes `results` in place, so the layout is noted beforehand.
  const uint64_t firstLayout = results[0].layout;
  ASSERT_TRUE(KeepThemesVaried(plan, dir, results, error)) << error;
  EXPECT_GE(SignatureDistance(results[0].signature, results[1].signature), kMinThemeVariety);
  EXPECT_EQ(results[0].layout, firstLayout) << "the earlier stage keeps its layout";
  // The measure taken while generating is the one the check takes of the written page.
  Image page;
  // The second stage has been laid out again, so this reads the page that replaced its first one.
  // PNG is lossless, which is why the distance can be required to be exactly 0.
  ASSERT_TRUE(ReadPng(dir / "StageImages" / results[1].pageBase, page, error)) << error;
  EXPECT_EQ(SignatureDistance(Signature(page), results[1].signature), 0.0);
}

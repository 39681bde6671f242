/*
 * Checks how the generator judges whether a player can see a difference, whether ease runs
 * smoothly through a story, and how much the stages of a theme vary. Single objects are drawn
 * before and after an edit, the two pictures are measured, and UnfairReason turns the figures into
 * a refusal or an empty text. One test damages a copy of a built package to show that the package
 * check applies the same judgement. The last tests compare small signature pictures and whole
 * scenes from different seeds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "Atlas.h"
#include "Checks.h"
#include "Fairness.h"
#include "Painter.h"
#include "Png.h"
#include "Scene.h"
#include "TestPackage.h"
#include "Themes.h"

using namespace StageGen;

namespace {

// One object on a plain sandy ground, drawn before and after an edit, measured as the checks do.
struct OneObject {
  Scene scene;
  // The edited object is the first one; those added later only surround or cover it.
  int index = 0;

  OneObject(const std::string& kind, double w, double h, Rgb c1, Rgb c2) {
    scene.width = 400;
    scene.height = 300;
    scene.haze = Hex(0xe8dcc0);
    scene.background = [](Painter& p) {
      cairo_set_source_rgb(p.Cr(), 0.93, 0.86, 0.72);
      cairo_paint(p.Cr());
    };
    Add(kind, 200, 160, w, h, c1, c2);
  }
  // The returned reference lets a test adjust the new object. Use it before calling Add again,
  // since growing the list may move its items.
  Item& Add(const std::string& kind, double x, double y, double w, double h, Rgb c1, Rgb c2) {
    Item it;
    it.kind = it.name = kind;
    it.x = x;
    it.y = y;
    it.w = w;
    it.h = h;
    it.c1 = c1;
    it.c2 = c2;
    it.c3 = Hex(0xffffff);
    // Each new object gets a higher z than the ones before it: 0, then 1 and so on.
    it.z = static_cast<double>(scene.items.size());
    it.seed = 7;
    // Starts at the smallest count the kind allows; an unknown kind keeps the default.
    if (const KindInfo* k = FindKind(kind)) it.count = k->countMin;
    scene.items.push_back(it);
    return scene.items.back();
  }
  // The edit is made on a copy, so the scene itself stays as the test set it up.
  DifferenceFigures Measure(const std::function<void(Item&)>& edit) const {
    Scene after = scene;
    edit(after.items[static_cast<size_t>(index)]);
    // Joins the bounds before and after the edit, with a margin of 6 pixels, so that an object
    // that turns or grows is measured over both of its outlines.
    const RectI area = ItemBounds(scene.items[static_cast<size_t>(index)])
                           .Union(ItemBounds(after.items[static_cast<size_t>(index)]))
                           .Inflate(6);
    // Both pictures show the whole scene, so whatever covers the object also hides its change from
    // the measurement.
    return MeasureDifference(RenderScene(scene), RenderScene(after), area);
  }
};

// Two similar pale tones, also close to the sandy ground, for a change with little contrast.
const Rgb kPale = Hex(0xf4e6cc), kPaleToo = Hex(0xeedcbe);

TEST(Fairness, DifferencesAPlayerWouldNeverFindAreRefusedAtEveryDifficulty) {
  // The measurement is kept as a function, so each case sets up its own scene when the loop
  // reaches it.
  struct Case {
    const char* what;
    std::function<DifferenceFigures()> measure;
  };
  const Case cases[] = {
      {"an almost symmetric object mirrored",
       [] {
         OneObject o("starfish", 220, 220, Hex(0xffa94d), Hex(0xffd8a8));
         return o.Measure([](Item& it) { it.flip = !it.flip; });
       }},
      {"an object mostly hidden behind another",
       [] {
         OneObject o("crab", 150, 112, Hex(0xff6b6b), Hex(0xffffff));
         o.scene.items[0].y = 156;  // the claws' tips peep over the lid
         Item& cover = o.Add("chest", 200, 180, 250, 190, Hex(0x9a6a42), Hex(0xffd43b));
         // Well above the crab's z of 0, so the chest is drawn over it.
         cover.z = 10;
         return o.Measure([](Item& it) { it.c1 = Hex(0x4dabf7); });
       }},
      {"one more thin pale tentacle",
       [] {
         OneObject o("jellyfish", 160, 224, kPale, kPaleToo);
         o.scene.items[0].count = 5;
         return o.Measure([](Item& it) { it.count = 6; });
       }},
      {"a small object turned slightly",
       [] {
         OneObject o("anchor", 70, 98, Hex(0x495057), Hex(0xadb5bd));
         return o.Measure([](Item& it) { it.rot += 6; });
       }},
      {"a colour change on a hazy background object",
       [] {
         OneObject o("chest", 110, 85, Hex(0x9a6a42), Hex(0xffd43b));
         // Apart from this haze, the chest and its colour change are the same as in the next test,
         // where they must count as fair.
         o.scene.items[0].haze = 0.8;
         return o.Measure([](Item& it) { it.c1 = Hex(0x4dabf7); });
       }},
  };
  for (const Case& c : cases) {
    const DifferenceFigures f = c.measure();
    // An empty reason means fair. The start, middle and end of the difficulty range must all
    // refuse, so a harder stage is no excuse.
    for (double d : {0.0, 0.5, 1.0})
      EXPECT_FALSE(UnfairReason(f, d).empty())
          << c.what << " passed at difficulty " << d << " (" << f.solidPixels << " solid of "
          << f.strongPixels << " strong px)";
  }
}

TEST(Fairness, ASolidChangeOfAClearObjectIsFairEvenOnTheFirstStage) {
  OneObject o("chest", 110, 85, Hex(0x9a6a42), Hex(0xffd43b));
  const DifferenceFigures f = o.Measure([](Item& it) { it.c1 = Hex(0x4dabf7); });
  EXPECT_EQ(UnfairReason(f, 0.0), "") << f.solidPixels << " solid px";
  EXPECT_GT(f.ease, 0);
}

TEST(Fairness, SolidPixelsIgnoreThinStrokes) {
  Image a(60, 60, Pack(255, 255, 255)), b = a;
  for (int y = 10; y < 50; ++y)
    for (int x = 10; x < 14; ++x) b.At(x, y) = Pack(0, 0, 0);  // a 4 px line: edges only
  DifferenceFigures line = MeasureDifference(a, b, {0, 0, 60, 60});
  // The line is 4 pixels wide and 40 high, and all 160 pixels change strongly. None is solid,
  // because two pixels are lost from each side.
  EXPECT_EQ(line.strongPixels, 160);
  EXPECT_EQ(line.solidPixels, 0);
  for (int y = 20; y < 40; ++y)
    for (int x = 30; x < 50; ++x) b.At(x, y) = Pack(0, 0, 0);  // a 20 x 20 block: 16 x 16 solid
  // The line is still in the picture, so a result of exactly 256 also shows that it adds nothing
  // to the block.
  EXPECT_EQ(MeasureDifference(a, b, {0, 0, 60, 60}).solidPixels, 16 * 16);
}

TEST(Fairness, TheEaseCurveFlagsSpikesOnly) {
  // Builds the rows of a 20-stage story whose difficulty rises evenly from 0 to 1, with the ease
  // taken from the given function.
  auto story = [](std::function<double(int)> ease) {
    std::vector<StageEaseRow> rows;
    for (int order = 1; order <= 20; ++order)
      rows.push_back({"1_" + std::to_string(order), 1, order, (order - 1) / 19.0, ease(order)});
    return rows;
  };
  EXPECT_TRUE(CheckEaseCurve(story([](int o) { return TargetEase((o - 1) / 19.0); })).empty());
  // The ease falls by one per stage, except that stage 4 has 20 where 76 would fit. Only that
  // stage may be reported, not its neighbours.
  const auto hard = CheckEaseCurve(story([](int o) { return o == 4 ? 20.0 : 80.0 - o; }));
  ASSERT_EQ(hard.size(), 1u);
  EXPECT_NE(hard[0].find("stage 1_4:"), std::string::npos) << hard[0];
  // The opposite spike: stage 12 has 180 where 68 would fit.
  const auto easy = CheckEaseCurve(story([](int o) { return o == 12 ? 180.0 : 80.0 - o; }));
  ASSERT_EQ(easy.size(), 1u);
  EXPECT_NE(easy[0].find("stage 1_12:"), std::string::npos) << easy[0];
  // Stories are judged apart: a harder daily story next to the main one is no spike.
  auto both = story([](int o) { return 80.0 - o; });
  for (int order = 1; order <= 5; ++order)
    both.push_back({"2_" + std::to_string(order), 2, order, 0.5, 30});
  EXPECT_TRUE(CheckEaseCurve(both).empty());
}

// A generated stage whose difference is thinned to its outline after the fact fails the check
// that the build runs, naming the difference.
TEST(Fairness, ThePackageCheckRefusesADifferenceThinnedToAnOutline) {
  const StageGenTest::SmallPackage& shared = StageGenTest::Shared();
  ASSERT_TRUE(shared.ok) << shared.error;
  const auto root = StageGenTest::TempDir("fairness_thinned");
  // The built package is shared between tests and a picture is overwritten below, so the work is
  // done on a copy.
  std::filesystem::copy(shared.root, root, std::filesystem::copy_options::recursive);
  const auto res = root / "Resources";
  const auto db = root / "assets" / "database.db";
  // The copy passes before it is changed, so the problem found at the end comes from the thinning.
  ASSERT_TRUE(CheckPackage(res, db).Ok());

  const StageSummary& stage = shared.report.stages.front();
  AtlasIndex atlas;
  std::string err;
  ASSERT_TRUE(ReadAtlas(res / "StageImages" / "AtlasStory_1.atlas", atlas, err)) << err;
  const AtlasSprite& p2 = atlas.sprites.at(stage.plan.pictureName + "_P2");
  ASSERT_FALSE(p2.patches.empty());
  const AtlasPatch& patch = p2.patches.front();
  const auto patchFile = res / "StageImages" / atlas.pages[static_cast<size_t>(patch.page)];
  // Base pixels are looked up at atX and atY without an offset, which relies on the first picture
  // starting at the top left corner of its page.
  const auto baseFile =
      res / "StageImages" /
      atlas.pages[static_cast<size_t>(atlas.sprites.at(stage.plan.pictureName + "_P1").page)];
  Image patches, base;
  ASSERT_TRUE(ReadPng(patchFile, patches, err)) << err;
  ASSERT_TRUE(ReadPng(baseFile, base, err)) << err;
  // Keep the change only in a one-pixel ring of the changed pixels' box.
  for (int y = 1; y + 1 < patch.rect.h; ++y)
    for (int x = 1; x + 1 < patch.rect.w; ++x)
      patches.At(patch.rect.x + x, patch.rect.y + y) = base.At(patch.atX + x, patch.atY + y);
  // Written back under the same name and size, so the atlas index still fits.
  ASSERT_TRUE(WriteRgbPng(patchFile, patches, err)) << err;

  const CheckReport report = CheckPackage(res, db);
  bool named = false;
  for (const std::string& p : report.problems)
    if (p.find("hard to see") != std::string::npos &&
        p.find(stage.plan.pictureName) != std::string::npos)
      named = true;
  EXPECT_TRUE(named) << "problems: " << report.problems.size();
}

}  // namespace

namespace {

// Fills in only the theme, the label and a signature of one flat colour; the tests of variety need
// no more.
StageFigures Figured(const std::string& theme, int order, uint32_t colour) {
  StageFigures f;
  f.theme = theme;
  f.row.label = "1_" + std::to_string(order);
  f.signature = Image(36, 24, colour);
  return f;
}

TEST(Variety, TheClosestPairOfEachThemeIsFound) {
  const std::vector<StageFigures> stages = {
      Figured("market", 1, Pack(200, 40, 40)), Figured("market", 2, Pack(40, 40, 200)),
      Figured("market", 3, Pack(204, 40, 40)), Figured("camp", 4, Pack(0, 0, 0)),
      Figured("camp", 5, Pack(255, 255, 255))};
  const std::vector<ThemeVariety> v = VarietyByTheme(stages);
  // The result has one entry per theme, in alphabetical order: camp comes first although market
  // was added first.
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].theme, "camp");
  // Black and white are the only camp stages, so even the closest pair there is far apart.
  EXPECT_GT(v[0].closest, kMinThemeVariety);
  EXPECT_EQ(v[1].theme, "market");
  // The two reds, 200 and 204, are nearly alike, while the blue stage between them in the list is
  // not; the pair need not be neighbours.
  EXPECT_EQ(v[1].closestA, "1_1");
  EXPECT_EQ(v[1].closestB, "1_3");
  EXPECT_LT(v[1].closest, kMinThemeVariety);
}

// The two themes that used to repeat one composition: the stall count, the tents' places and
// the mirrored layout all change from stage to stage.
TEST(Variety, MarketsAndCampsAreLaidOutAfreshPerStage) {
  std::set<int> stallCounts;
  std::set<bool> mirrored;
  // The limits start the wrong way round, so the first tent sets both. With no tent at all the
  // spread would be hugely negative and the last expectation would fail.
  double tentLo = 1e9, tentHi = -1e9;
  std::set<std::string> moods;
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    const Scene market = BuildScene(*FindTheme("market"), seed, 1080, 720);
    stallCounts.insert(
        static_cast<int>(std::count_if(market.items.begin(), market.items.end(),
                                       [](const Item& it) { return it.kind == "stall"; })));
    mirrored.insert(market.mirrored);
    moods.insert(market.mood.name);
    const Scene camp = BuildScene(*FindTheme("camp"), seed, 1080, 720);
    // Only tents at least 200 wide count towards the spread.
    for (const Item& it : camp.items)
      if (it.kind == "tent" && it.w >= 200) {
        tentLo = std::min(tentLo, it.x);
        tentHi = std::max(tentHi, it.x);
      }
  }
  EXPECT_GE(stallCounts.size(), 2u);
  // A set of bool holds two values at most, so both layouts must turn up within the ten seeds.
  EXPECT_EQ(mirrored.size(), 2u);
  EXPECT_GE(moods.size(), 3u);
  // The tents' places must spread over more than 378 pixels.
  EXPECT_GT(tentHi - tentLo, 1080 * 0.35);
}

TEST(Variety, AMirroredSceneIsThePictureMirrored) {
  Scene s = BuildScene(*FindTheme("farm"), 3, 1080, 720);
  // The mood is reset before the copy is made, so both scenes are drawn with the same default one
  // and only the layout differs.
  s.mood = Mood{};
  Scene m = s;
  MirrorScene(m);
  const Image a = RenderScene(s), b = RenderScene(m);
  // Samples every seventh pixel in both directions against its mirror image at width - 1 - x. For
  // 1080 x 720 that is 155 x 103 points, of which fewer than 314, about 2 percent, may be off.
  int off = 0;
  for (int y = 0; y < a.height; y += 7)
    for (int x = 0; x < a.width; x += 7)
      if (DeltaE(PixelLab(a.At(x, y)), PixelLab(b.At(a.width - 1 - x, y))) > 12) ++off;
  // Anti-aliased edges land a pixel apart; everything else matches.
  EXPECT_LT(off, (a.width / 7) * (a.height / 7) / 50);
}

}  // namespace

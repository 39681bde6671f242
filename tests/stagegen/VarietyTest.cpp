/*
 * Tests the measures that tell pictures and themes apart, and the layouts behind them. Rendered
 * scenes and plain patterns are turned into signatures, whose edge correlation and hash distance
 * must fall within set ranges. Made-up themes then go through MeasureVariety and its figures
 * through VarietyMisses, to show which targets are missed. The later tests build scenes from every
 * layout of every theme and run BuildStage on two planned stages.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Package.h"
#include "Scene.h"
#include "StageBuilder.h"
#include "StagePlan.h"
#include "Themes.h"
#include "Variety.h"

namespace {
using namespace StageGen;

// A picture of vertical stripes `period` pixels wide, offset by `shift`.
Image Stripes(int period, int shift, uint32_t a = 0xff202020u, uint32_t b = 0xffe0e0e0u) {
  Image img(1080, 720);
  // With a period of 90 and no shift, pixels 0 to 89 take `b` and 90 to 179 take `a`. A shift of
  // 10 with a period of 45 cuts the first stripe to 35 pixels.
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) img.At(x, y) = ((x + shift) / period) % 2 ? a : b;
  return img;
}

// A checkerboard: a cell of 120 gives 9 x 6 squares, a cell of 60 gives 18 x 12.
Image Checks(int cell) {
  Image img(1080, 720);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x)
      img.At(x, y) = ((x / cell) + (y / cell)) % 2 ? 0xff3050a0u : 0xfff0d070u;
  return img;
}

TEST(Variety, SignaturesTellLayoutsApart) {
  const Scene pantry = BuildScene(*FindTheme("kitchen"), 1, 1080, 720, 2);
  Scene changed = pantry;
  // Stops at the first item that suits, so `changed` differs from `pantry` by a single object.
  for (Item& it : changed.items)
    if (it.diffable && it.visible && it.support >= 0) {
      it.visible = false;  // one object taken away, as a difference does
      break;
    }
  // `same` comes from a second rendering and not from a copy, so the first case also relies on the
  // rendering being repeatable.
  const PictureSignature a = SignatureOf(RenderScene(pantry)),
                         same = SignatureOf(RenderScene(pantry)),
                         spot = SignatureOf(RenderScene(changed)),
                         stripes = SignatureOf(Stripes(90, 0)),
                         meadow = SignatureOf(
                             RenderScene(BuildScene(*FindTheme("meadow"), 1, 1080, 720, 0)));
  struct Case {
    const char* what;
    const PictureSignature &a, &b;
    double minEdge, maxEdge;
    int minBits, maxBits;
  };
  // The cases part at 16 bits: a picture that lost one object must stay at 16 or below, and
  // unrelated pictures must reach 17. The edge correlation backs this up, at 0.8 or more for the
  // former and within 0.3 of zero for the latter.
  const Case cases[] = {
      {"one picture", a, same, 0.999, 1.001, 0, 0},
      {"one picture with a difference, too close", a, spot, 0.8, 1.0, 0, 16},
      {"stripes", a, stripes, -0.3, 0.3, 17, 63},
      {"another theme", a, meadow, -0.3, 0.3, 17, 63},
  };
  for (const Case& c : cases) {
    const double e = Correlation(c.a.edges, c.b.edges);
    const int bits = HashDistance(c.a.hash, c.b.hash);
    EXPECT_GE(e, c.minEdge) << c.what;
    EXPECT_LE(e, c.maxEdge) << c.what;
    EXPECT_GE(bits, c.minBits) << c.what;
    EXPECT_LE(bits, c.maxBits) << c.what;
  }
  // A flat list has no variance, so the usual formula would divide zero by zero; the result is
  // fixed at 0 instead.
  EXPECT_EQ(Correlation({1, 1, 1}, {1, 2, 3}), 0) << "a flat list correlates with nothing";
}

TEST(Variety, ObjectOfSpriteDropsStageAndRepeat) {
  // The two leading numbers go, and so does a trailing "_2" that marks a repeat. In "x2" the digit
  // has no underscore before it, so it belongs to the name and stays.
  const std::pair<const char*, const char*> cases[] = {
      {"1_12_jar", "jar"},
      {"2_7_jar_2", "jar"},
      {"1_3_roomwindow", "roomwindow"},
      {"1_3_x2", "x2"},
  };
  for (const auto& [sprite, object] : cases) EXPECT_EQ(ObjectOfSprite(sprite), object) << sprite;
}

// A theme of four stages: two copies of one layout and two others.
std::vector<VarietyStage> FourStages(const std::string& theme, const Image& a, const Image& b,
                                     std::vector<std::string> objects) {
  std::vector<VarietyStage> v;
  // The first picture is there twice on purpose: it puts two stages of the theme at a hash
  // distance of 0.
  const Image pics[] = {a, a, b, Stripes(45, 10)};
  for (int i = 0; i < 4; ++i)
    v.push_back({theme + "_" + std::to_string(i + 1), theme, SignatureOf(pics[i]), objects});
  return v;
}

TEST(Variety, MissesNameTheThemeAndTheTarget) {
  // Each of the four stages carries the whole list, so the kitchen gets 4 * 4 = 16 differences of
  // 3 kinds, and jar makes up 2 * 4 = 8 of them, one half.
  std::vector<VarietyStage> stages =
      FourStages("kitchen", Stripes(90, 0), Checks(120), {"jar", "jar", "cup", "pot"});
  std::vector<std::string> many;
  // Thirty kinds in four stages give the meadow 120 differences with 4 of each kind, about 3 %
  // apiece, so the hash is the one target of the three tested that it misses.
  for (int i = 0; i < 30; ++i) many.push_back("kind" + std::to_string(i));
  for (VarietyStage& s : FourStages("meadow", Checks(60), Stripes(30, 5), many))
    stages.push_back(s);
  const VarietyFigures f = MeasureVariety(stages);
  ASSERT_EQ(f.themes.size(), 2u);
  const ThemeFigures& kitchen = f.themes[0];
  EXPECT_EQ(kitchen.theme, "kitchen");
  EXPECT_EQ(kitchen.differences, 16);
  EXPECT_EQ(kitchen.kinds, 3);
  EXPECT_EQ(kitchen.topKind, "jar");
  EXPECT_EQ(kitchen.topCount, 8);
  EXPECT_EQ(f.closestBits, 0);
  VarietyTargets targets;
  // Lowered to the size of these themes, so that their kinds and shares are judged at all.
  targets.minStages = 4;
  const std::vector<VarietyMiss> misses = VarietyMisses(f, targets);
  auto missed = [&](const std::string& theme, VarietyTarget t) {
    return std::any_of(misses.begin(), misses.end(),
                       [&](const VarietyMiss& m) { return m.theme == theme && m.target == t; });
  };
  EXPECT_TRUE(missed("kitchen", kTargetKinds));
  EXPECT_TRUE(missed("kitchen", kTargetShare));
  EXPECT_TRUE(missed("kitchen", kTargetHash)) << "two stages are one picture";
  EXPECT_TRUE(missed("meadow", kTargetHash));
  EXPECT_FALSE(missed("meadow", kTargetKinds));
  EXPECT_FALSE(missed("meadow", kTargetShare)) << "30 kinds, none above 12 %";
  // By default four stages are too few to judge a theme's kinds; the hash still counts.
  const std::vector<VarietyMiss> few = VarietyMisses(f, VarietyTargets{});
  // Without this the loop below would pass on an empty list and prove nothing.
  ASSERT_FALSE(few.empty());
  for (const VarietyMiss& m : few) EXPECT_EQ(m.target, kTargetHash) << m.text;
}

TEST(Variety, LayoutForCyclesThroughATheme) {
  // The number at the end of the name counts from 1 and the layout from 0, so "kitchen_004" gives
  // 3. A name without a plain number after the underscore gives -1.
  const std::pair<const char*, int> cases[] = {
      {"kitchen_001", 0}, {"kitchen_004", 3}, {"kitchen_010", 9},
      {"kitchen", -1},    {"kitchen_x1", -1}, {"market_", -1},
  };
  for (const auto& [name, layout] : cases) EXPECT_EQ(LayoutFor(name), layout) << name;
}

TEST(Variety, EveryLayoutHasThirtyObjectsRoomForAdditionsAndIsRepeatable) {
  for (const ThemeInfo& t : Themes()) {
    for (size_t l = 0; l < t.layouts.size(); ++l) {
      int rich = 0, optional = 0;
      for (uint64_t seed = 1; seed <= 4; ++seed) {
        const Scene s = BuildScene(t, seed, 1080, 720, static_cast<int>(l));
        // Two of the four seeds must reach 30 objects; a single sparse scene does not condemn a
        // layout.
        rich += CountVisibleObjects(s) >= 30;
        for (const Item& it : s.items) {
          optional += it.optional;
          EXPECT_NE(FindKind(it.kind), nullptr) << t.name << " uses unknown kind " << it.kind;
        }
      }
      EXPECT_GE(rich, 2) << t.name << " layout " << t.layouts[l].name << " is too sparse";
      EXPECT_GT(optional, 0) << t.name << " layout " << t.layouts[l].name
                             << " offers nothing to add";
      // This comparison covers the layouts whose `build` is empty, with a seed that the loop above
      // has not used.
      if (!t.layouts[l].build) {
        const Image a = RenderScene(BuildScene(t, 5, 1080, 720, static_cast<int>(l)));
        const Image b = RenderScene(BuildScene(t, 5, 1080, 720, static_cast<int>(l)));
        EXPECT_TRUE(a.px == b.px) << t.name << " " << t.layouts[l].name;
      }
    }
    if (t.checkedTargets) {
      EXPECT_GE(t.layouts.size(), 4u) << t.name << " is held to the targets with few layouts";
    }
  }
}

}  // namespace

namespace {

// A stage whose later set of differences fails after an earlier one stood is made, and says
// nothing went wrong: the package read any message as a failure (this camp stage stopped the
// whole default package).
TEST(StageBuilder, AStageMadeLeavesNoErrorBehind) {
  const auto dir = std::filesystem::temp_directory_path() / "stagegen_made_no_error";
  // The folder name is fixed, so whatever an interrupted run left behind is cleared first.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "StageImages");
  std::filesystem::create_directories(dir / "StageData");
  int built = 0;
  for (const StagePlan& p : PlanStages(kDefaultSeed, 60, 60)) {
    // The whole story is planned because the plans come from PlanStages, but just these two stages
    // are built.
    if (p.pictureName != "camp_003" && p.pictureName != "camp_001") continue;
    StageResult r;
    std::string error;
    EXPECT_TRUE(BuildStage(p, dir, r, error)) << error;
    // Success alone is not enough: a caller that looks at the message must find it empty as well.
    EXPECT_EQ(error, "") << p.pictureName;
    ++built;
  }
  // Had the plan no stage of either name, the loop would skip everything and still pass; the count
  // rules that out.
  EXPECT_EQ(built, 2);
  std::filesystem::remove_all(dir);
}

}  // namespace

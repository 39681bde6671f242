/*
 * Generates pictures with differences for the themes in the theme list and checks that they can be
 * found, are separate and leave the rest of the picture alone. A theme and a seed give a scene,
 * MakeDifferences turns it into two pictures and a list of differences, and VisibilityFor supplies
 * the limits for the same difficulty. The conversion from pixels to world units is checked on its
 * own.
 */
#include <gtest/gtest.h>

#include <set>

#include "Differences.h"
#include "StageBuilder.h"
#include "Themes.h"

using namespace StageGen;

namespace {

TEST(Differences, FairDisjointAndOnlyWhereTheySay) {
  for (const ThemeInfo& t : Themes()) {
    const Scene scene = BuildScene(t, 7, 1080, 720);
    // The combinations the stages use: five easy ones first, seven hard ones at the end.
    for (const auto& [count, d] : {std::pair{5, 0.0}, std::pair{7, 0.5}, std::pair{7, 1.0}}) {
      StagePictures pics;
      std::string err;
      ASSERT_TRUE(MakeDifferences(scene, count, d, 11, pics, err)) << t.name << ": " << err;
      ASSERT_EQ(static_cast<int>(pics.diffs.size()), count);
      const Visibility v = VisibilityFor(d);
      std::set<int> items;
      // One flag per pixel, row by row. The tap areas are marked here, and wherever no flag is set
      // both pictures must agree exactly.
      std::vector<uint8_t> covered(pics.p1.px.size(), 0);
      for (const Difference& df : pics.diffs) {
        // The insertion fails when the object already carries another difference.
        EXPECT_TRUE(items.insert(df.item).second) << "two differences on one object";
        EXPECT_GE(df.tap.w, 80);
        EXPECT_GE(df.tap.h, 80);
        EXPECT_GE(df.visiblePixels, v.minPixels) << t.name << " " << DiffKindName(df.kind);
        EXPECT_GE(df.meanDeltaE, v.minDeltaE) << t.name << " " << DiffKindName(df.kind);
        for (const Difference& o : pics.diffs) {
          if (&o != &df) {
            EXPECT_FALSE(df.tap.Intersects(o.tap)) << t.name;
          }
        }
        for (int y = df.tap.y; y < df.tap.Bottom(); ++y)
          for (int x = df.tap.x; x < df.tap.Right(); ++x)
            covered[static_cast<size_t>(y) * 1080 + x] = 1;
      }
      for (size_t i = 0; i < covered.size(); ++i) {
        if (!covered[i]) {
          ASSERT_EQ(pics.p1.px[i], pics.p2.px[i]) << t.name << " pixel " << i;
        }
      }
    }
  }
}

TEST(Differences, EarlyStagesAreEasierThanLateOnes) {
  // Difficulty 0 is the start and 1 the end; the limits shrink between them, but a tap side stays
  // at 80 pixels or more.
  const Visibility early = VisibilityFor(0), late = VisibilityFor(1);
  EXPECT_GT(early.minPixels, late.minPixels);
  EXPECT_GT(early.minDeltaE, late.minDeltaE);
  EXPECT_GT(early.minTapSide, late.minTapSide);
  EXPECT_GE(late.minTapSide, 80);
}

TEST(Differences, SixKindsAtLeastAcrossAFewStages) {
  std::set<DiffKind> kinds;
  int seed = 0;
  for (const ThemeInfo& t : Themes()) {
    StagePictures pics;
    std::string err;
    // The seed goes up with each theme, so the choice of kinds is not repeated.
    ASSERT_TRUE(MakeDifferences(BuildScene(t, 3, 1080, 720), 6, 0.5, ++seed, pics, err)) << err;
    for (const Difference& d : pics.diffs) kinds.insert(d.kind);
  }
  EXPECT_GE(kinds.size(), 6u);
}

TEST(Coordinates, PixelsToWorldUnits) {
  // The origin is the middle of a 1080 x 720 picture with 100 pixels to a unit, so 640 gives (640
  // - 540) / 100 = 1.
  EXPECT_DOUBLE_EQ(ToWorldX(540), 0);
  EXPECT_DOUBLE_EQ(ToWorldY(360), 0);
  EXPECT_DOUBLE_EQ(ToWorldX(640), 1);
  EXPECT_DOUBLE_EQ(ToWorldY(260), 1);  // y grows upwards
  EXPECT_DOUBLE_EQ(ToWorldX(0), -5.4);
  EXPECT_DOUBLE_EQ(ToWorldY(720), -3.6);
}

}  // namespace

// The difference finder over small made-up pictures with known changes.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "content/DifferenceFinder.h"

namespace {

using QuarvFindDifference::Common::DifferenceFinder;
using QuarvFindDifference::Common::DifferenceFinderSettings;
using QuarvFindDifference::Common::PicturePixels;
using QuarvFindDifference::Common::PixelRect;

constexpr std::uint32_t kSky = 0xff80b0e0u;
// Its lowest byte is 32 against 200 everywhere in the plain picture, 168 apart, so each painted
// pixel lies far beyond the default tolerance.
constexpr std::uint32_t kPaint = 0xffd03020u;

// The sums must fit in one byte or they spill into the neighbouring channel: 150 + x / 4 allows
// widths up to 424, and 100 + y / 3 heights up to 468.
PicturePixels Plain(int w = 400, int h = 300) {
  PicturePixels p(w, h, kSky);
  // A soft gradient, so "same" is not just one colour.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      p.At(x, y) = 0xff000000u | ((100 + y / 3) << 16) | ((150 + x / 4) << 8) | 200u;
  return p;
}

// The right and bottom edges are exclusive: {100, 100, 40, 30} paints x from 100 to 139. The
// rectangle must lie inside the picture.
void Paint(PicturePixels& p, PixelRect r, std::uint32_t colour = kPaint) {
  for (int y = r.y; y < r.Bottom(); ++y)
    for (int x = r.x; x < r.Right(); ++x) p.At(x, y) = colour;
}

struct FinderCase {
  const char* name;
  std::vector<PixelRect> changes;
  std::vector<PixelRect> wantChanged;  // the boxes of changed pixels found, in order
  int wantSpecks;
};

TEST(DifferenceFinder, FindsKnownChangesAsTapAreas) {
  const FinderCase cases[] = {
      {"one change", {{100, 100, 40, 30}}, {{100, 100, 40, 30}}, 0},
      {"two far apart",
       {{20, 20, 30, 30}, {300, 200, 40, 40}},
       {{20, 20, 30, 30}, {300, 200, 40, 40}},
       0},
      // 10 px apart, well within the merge distance: one difference around both.
      {"two close together merge",
       {{100, 100, 20, 20}, {130, 100, 20, 20}},
       {{100, 100, 50, 20}},
       0},
      // Too few pixels to count: ignored and reported.
      {"a speck", {{200, 150, 3, 3}}, {}, 1},
      {"a change and a speck", {{50, 200, 30, 30}, {300, 40, 2, 2}}, {{50, 200, 30, 30}}, 1},
  };
  const DifferenceFinder finder;
  for (const FinderCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PicturePixels a = Plain();
    PicturePixels b = a;
    for (const PixelRect& r : c.changes) Paint(b, r);
    const auto result = finder.Find(a, b);
    ASSERT_TRUE(result.Ok()) << result.error;
    // Stops the test on a wrong count, because the loop below indexes both lists together.
    ASSERT_EQ(result.differences.size(), c.wantChanged.size());
    for (std::size_t i = 0; i < c.wantChanged.size(); ++i) {
      const auto& d = result.differences[i];
      EXPECT_EQ(d.changed, c.wantChanged[i]);
      // The tap area holds the change with its padding and is at least the smallest size.
      EXPECT_LE(d.tap.x, d.changed.x - finder.Settings().padding);
      EXPECT_GE(d.tap.Right(), d.changed.Right() + finder.Settings().padding);
      EXPECT_GE(d.tap.w, finder.Settings().smallestTapSide);
      EXPECT_GE(d.tap.h, finder.Settings().smallestTapSide);
    }
    EXPECT_EQ(static_cast<int>(result.specks.size()), c.wantSpecks);
  }
}

TEST(DifferenceFinder, NoiseBelowTheToleranceGivesNothing) {
  const PicturePixels a = Plain();
  PicturePixels b = a;
  // A fixed seed repeats the same noise on every run.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> jitter(-20, 20);  // below the default tolerance of 32
  for (auto& p : b.px) {
    // Clamped so the sum stays in its byte: 249 + 20 gives 255 instead of carrying into the next
    // channel.
    const int g = std::clamp(static_cast<int>((p >> 8) & 0xff) + jitter(random), 0, 255);
    p = (p & 0xffff00ffu) | (static_cast<std::uint32_t>(g) << 8);
  }
  const auto result = DifferenceFinder().Find(a, b);
  ASSERT_TRUE(result.Ok());
  EXPECT_TRUE(result.differences.empty());
  EXPECT_TRUE(result.specks.empty());
}

TEST(DifferenceFinder, ChangesAtTheBorderKeepTheirTapAreaInsideThePicture) {
  const PixelRect corners[] = {
      {0, 0, 10, 10}, {390, 290, 10, 10}, {0, 140, 6, 40}, {380, 0, 20, 8}};
  for (const PixelRect& r : corners) {
    // Packs the position into one number for the failure message: {390, 290} shows as 390290.
    SCOPED_TRACE(r.x * 1000 + r.y);
    const PicturePixels a = Plain();
    PicturePixels b = a;
    Paint(b, r);
    const auto result = DifferenceFinder().Find(a, b);
    ASSERT_EQ(result.differences.size(), 1u);
    const PixelRect tap = result.differences[0].tap;
    EXPECT_EQ(tap.Intersect({0, 0, 400, 300}), tap)
        << tap.x << "," << tap.y << " " << tap.w << "x" << tap.h;
    EXPECT_EQ(tap.Intersect(r), r);  // still covers the change
    // The area must keep its full width at the border, so it has to be moved and not cut: centred
    // on x 395, an 80 px area would reach 435 in a picture 400 wide.
    EXPECT_GE(tap.w, 80);
  }
}

TEST(DifferenceFinder, TapAreasThatWouldOverlapBecomeOneDifference) {
  // 40 px apart: beyond the merge distance, but their 80 px tap areas would overlap.
  const PicturePixels a = Plain();
  PicturePixels b = a;
  Paint(b, {100, 100, 12, 12});
  // Centred on the changes, the areas would span 66 to 146 and 118 to 198. The joined box runs
  // from 100 to 164, hence the width of 64.
  Paint(b, {152, 100, 12, 12});
  const auto result = DifferenceFinder().Find(a, b);
  ASSERT_EQ(result.differences.size(), 1u);
  EXPECT_EQ(result.differences[0].changed, (PixelRect{100, 100, 64, 12}));
}

TEST(DifferenceFinder, SettingsChangeWhatCounts) {
  const PicturePixels a = Plain();
  PicturePixels b = a;
  Paint(b, {100, 100, 20, 20});
  Paint(b, {140, 100, 20, 20});  // 20 px apart
  // All three values matter: the gap of 20 must exceed the merge distance, and the small padded
  // areas, about 98 to 122 and 138 to 162, must not overlap as 80 px ones would.
  DifferenceFinderSettings tight;
  tight.mergeDistance = 8;
  tight.smallestTapSide = 20;
  tight.padding = 2;
  EXPECT_EQ(DifferenceFinder(tight).Find(a, b).differences.size(), 2u);
  DifferenceFinderSettings picky;
  picky.smallestRegion = 1000;
  const auto none = DifferenceFinder(picky).Find(a, b);
  EXPECT_TRUE(none.differences.empty());
  // Counts changed pixels, 2 × 20 × 20 = 800, not the 60 × 20 box around both squares, which would
  // be 1200 and pass the limit.
  EXPECT_EQ(none.speckPixels, 800);
}

TEST(DifferenceFinder, PicturesThatCannotBeComparedAreReported) {
  // Both pictures have 120000 pixels, so comparing the totals would not reveal the difference.
  EXPECT_NE(DifferenceFinder().Find(Plain(400, 300), Plain(300, 400)).error.find("differ in size"),
            std::string::npos);
  EXPECT_FALSE(DifferenceFinder().Find(PicturePixels(), Plain()).Ok());
  // Ok means the comparison could be made, not that something was found.
  const auto same = DifferenceFinder().Find(Plain(), Plain());
  EXPECT_TRUE(same.Ok());
  EXPECT_TRUE(same.differences.empty());
}

}  // namespace

namespace {

// Every channel moved by `by` (a brightened copy, another colour profile).
PicturePixels Shifted(const PicturePixels& a, int by) {
  PicturePixels b = a;
  for (auto& p : b.px) {
    std::uint32_t out = 0xff000000u;
    for (int shift : {16, 8, 0}) {
      const int c = std::clamp(static_cast<int>((p >> shift) & 0xff) + by, 0, 255);
      out |= static_cast<std::uint32_t>(c) << shift;
    }
    p = out;
  }
  return b;
}

// What a lossy JPEG does to a picture: a share of its pixels, all over, off by more than the
// tolerance (ringing round every edge), the rest close.
PicturePixels Lossy(const PicturePixels& a, double share) {
  PicturePixels b = a;
  std::mt19937 random(11);
  std::bernoulli_distribution hit(share);
  for (auto& p : b.px)
    if (hit(random)) p ^= 0x00300000u;  // red off by 48
  return b;
}

TEST(DifferenceFinder, APairThatDiffersAlmostEverywhereIsToldApart) {
  const PicturePixels a = Plain(600, 400);
  PicturePixels objects = a;
  Paint(objects, {60, 60, 40, 40});
  Paint(objects, {400, 250, 50, 30});
  const struct {
    const char* name;
    PicturePixels changed;
    bool identical, everywhere;
  } cases[] = {
      {"the same picture", a, true, false},
      {"two objects drawn in", objects, false, false},
      {"a copy 40 levels brighter", Shifted(a, 40), false, true},
      {"a lossy copy", Lossy(a, 0.05), false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = DifferenceFinder().Find(a, c.changed);
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.identical, c.identical);
    EXPECT_EQ(result.differsAlmostEverywhere, c.everywhere);
    if (c.everywhere) {
      EXPECT_GE(result.coveredShare, 0.5f);
    } else {
      EXPECT_LT(result.coveredShare, 0.125f);
    }
    EXPECT_EQ(result.differences.empty(), c.identical);
  }
}

}  // namespace

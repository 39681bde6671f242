// The stage maker's rules without a screen: names, refused file names, units and the checks
// before save.
#include <gtest/gtest.h>

#include "content/StageMakerRules.h"

namespace {

using namespace QuarvFindDifference::Common;

// A sprite name joins story, stage order and object name with underscores. A free name comes back
// unchanged; a taken one gets the first free number counting from 2, so with the plain name, _2
// and _3 in use the answer is _4.
TEST(StageMakerRules, DifferenceNamesFollowStoryOrderName) {
  EXPECT_EQ(HiddenObjSpriteName(2, 14, "cup"), "2_14_cup");
  EXPECT_EQ(HiddenObjSpriteName(1, 4, "cup"), "1_4_cup");
  EXPECT_EQ(UniqueName("1_61_diff", {}), "1_61_diff");
  EXPECT_EQ(UniqueName("1_61_diff", {"1_61_diff"}), "1_61_diff_2");
  EXPECT_EQ(UniqueName("1_61_diff", {"1_61_diff", "1_61_diff_2", "1_61_diff_3"}), "1_61_diff_4");
}

TEST(StageMakerRules, PathLikeFileNamesAreRefused) {
  const struct {
    const char* name;
    bool ok;
  } cases[] = {{"Beach Day.png", true},
               {"beach (changed).JPG", true},
               {"../secret.png", false},
               {"Pictures/beach.png", false},
               {"/etc/passwd", false},
               {"a\\b.png", false},
               {".hidden.png", false},
               {"..", false},
               {"", false},
               {"C:beach.png", false}};
  // FileNameProblem returns the reason for refusal as text, so an empty answer means the name is
  // accepted. Spaces, brackets and upper-case endings pass; separators of either kind, a leading
  // dot, a drive colon and an empty name do not.
  for (const auto& c : cases) EXPECT_EQ(FileNameProblem(c.name).empty(), c.ok) << c.name;
}

TEST(StageMakerRules, PictureNamesComeFromFileNames) {
  EXPECT_EQ(PictureNameFromFile("My Beach (changed).PNG"), "my_beach_changed");
  EXPECT_EQ(PictureNameFromFile("Beach Day.png"), "beach_day");
  // A name that would begin with a digit gets the prefix "picture_". When no usable character is
  // left, as with "***", the result is empty, and IsPackagePictureName refuses an empty name.
  EXPECT_EQ(PictureNameFromFile("2024 holiday.jpg"), "picture_2024_holiday");
  EXPECT_EQ(PictureNameFromFile("***.png"), "");
  EXPECT_TRUE(IsPackagePictureName("beach_day"));
  EXPECT_FALSE(IsPackagePictureName("Beach"));
  EXPECT_FALSE(IsPackagePictureName("beach-day"));
  EXPECT_FALSE(IsPackagePictureName(""));
}

TEST(StageMakerRules, UnitsAndPixelsConvertBothWays) {
  // A 1080 x 720 picture: its centre is (0, 0), y grows upwards, 100 pixels a unit.
  const PixelRect topLeft{0, 0, 80, 80};
  // A unit rectangle is placed by its centre, a pixel rectangle by its top left corner. The centre
  // here is pixel (40, 40), so x = (40 - 540) / 100 = -5 and y = (360 - 40) / 100 = 3.2.
  const UnitRect u = ToUnits(topLeft, 1080, 720);
  EXPECT_FLOAT_EQ(u.x, -5.0f);
  EXPECT_FLOAT_EQ(u.y, 3.2f);
  EXPECT_FLOAT_EQ(u.w, 0.8f);
  EXPECT_EQ(ToPixels(u, 1080, 720), topLeft);
  // One unit is 100 pixels, so the corner lies 50 pixels left of and above the picture's centre:
  // 540 - 50 = 490 and 360 - 50 = 310.
  EXPECT_EQ(ToPixels({0, 0, 1, 1}, 1080, 720), (PixelRect{490, 310, 100, 100}));
}

TEST(StageMakerRules, ChecksBeforeSaveNameEveryProblem) {
  const std::vector<MakerDifference> differences = {
      {"1_61_a", {100, 100, 100, 100}},   // fine
      {"1_61_b", {150, 150, 100, 100}},   // overlaps a
      {"1_61_c", {1040, 300, 100, 100}},  // reaches outside
      {"1_61_d", {500, 500, 40, 90}},     // too small
      {"1_61_e", {700, 100, 100, 100}},   // covers no change
  };
  // Plays the part of the picture comparison: it denies a change just for the rectangle at x 700,
  // which leaves 1_61_e with that single problem.
  const auto hasChange = [](const PixelRect& r) { return r.x != 700; };
  const auto problems = CheckBeforeSave(differences, 1080, 720, hasChange);
  std::vector<std::pair<std::string, std::string>> got;
  for (const auto& p : problems) got.push_back({p.name, p.kind});
  const std::vector<std::pair<std::string, std::string>> want = {{"1_61_b", "overlap"},
                                                                 {"1_61_c", "outside"},
                                                                 {"1_61_d", "too_small"},
                                                                 {"1_61_e", "no_change"}};
  // Problems follow the order of the differences. An overlapping pair is reported once, under the
  // later name, so 1_61_a has no entry.
  EXPECT_EQ(got, want);
  EXPECT_EQ(problems[0].text, "1_61_b overlaps 1_61_a");
  // Without the pictures, visible change is not judged.
  EXPECT_EQ(CheckBeforeSave(differences, 1080, 720, nullptr).size(), 3u);
  EXPECT_TRUE(CheckBeforeSave({differences[0]}, 1080, 720, hasChange).empty());
}

}  // namespace

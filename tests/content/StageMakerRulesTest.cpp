// The stage maker's rules without a screen: names, refused file names, units and the checks
// before save.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "content/StageMakerRules.h"

namespace {

using namespace QuarvFindDifference::Common;

// Story, order and name are joined by underscores, and the numbers are not padded: 2, 14 and "cup"
// give "2_14_cup".
TEST(StageMakerRules, DifferenceNamesFollowStoryOrderName) {
  EXPECT_EQ(HiddenObjSpriteName(2, 14, "cup"), "2_14_cup");
  EXPECT_EQ(HiddenObjSpriteName(1, 4, "cup"), "1_4_cup");
  // A free name comes back unchanged. A taken one gets a number that starts at 2 and climbs to the
  // first free value, so with the bare name, _2 and _3 in use the answer is _4.
  EXPECT_EQ(UniqueName("1_61_diff", {}), "1_61_diff");
  EXPECT_EQ(UniqueName("1_61_diff", {"1_61_diff"}), "1_61_diff_2");
  EXPECT_EQ(UniqueName("1_61_diff", {"1_61_diff", "1_61_diff_2", "1_61_diff_3"}), "1_61_diff_4");
}

// FileNameProblem returns the problem as text, and an empty text means the name is accepted.
// Either kind of slash, a leading dot, a drive colon and an empty name are refused, while spaces,
// brackets and an upper-case extension pass.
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
  for (const auto& c : cases) EXPECT_EQ(FileNameProblem(c.name).empty(), c.ok) << c.name;
}

TEST(StageMakerRules, PictureNamesComeFromFileNames) {
  // The space and bracket between the words shrink to one underscore, and the closing bracket
  // leaves none at the end.
  EXPECT_EQ(PictureNameFromFile("My Beach (changed).PNG"), "my_beach_changed");
  EXPECT_EQ(PictureNameFromFile("Beach Day.png"), "beach_day");
  // A name that would start with a digit gets "picture_" in front.
  EXPECT_EQ(PictureNameFromFile("2024 holiday.jpg"), "picture_2024_holiday");
  // When no usable character is left the result is empty, which IsPackagePictureName refuses
  // below.
  EXPECT_EQ(PictureNameFromFile("***.png"), "");
  EXPECT_TRUE(IsPackagePictureName("beach_day"));
  EXPECT_FALSE(IsPackagePictureName("Beach"));
  EXPECT_FALSE(IsPackagePictureName("beach-day"));
  EXPECT_FALSE(IsPackagePictureName(""));
}

TEST(StageMakerRules, UnitsAndPixelsConvertBothWays) {
  // A 1080 x 720 picture: its centre is (0, 0), y grows upwards, 100 pixels a unit.
  const PixelRect topLeft{0, 0, 80, 80};
  // A UnitRect's x and y are its centre. The square's centre is pixel (40, 40), so x = (40 - 540)
  // / 100 = -5 and y = (360 - 40) / 100 = 3.2.
  const UnitRect u = ToUnits(topLeft, 1080, 720);
  EXPECT_FLOAT_EQ(u.x, -5.0f);
  EXPECT_FLOAT_EQ(u.y, 3.2f);
  EXPECT_FLOAT_EQ(u.w, 0.8f);
  EXPECT_EQ(ToPixels(u, 1080, 720), topLeft);
  // One unit around the origin is 100 pixels around (540, 360), so the corner lands at 540 - 50 =
  // 490 and 360 - 50 = 310.
  EXPECT_EQ(ToPixels({0, 0, 1, 1}, 1080, 720), (PixelRect{490, 310, 100, 100}));
}

TEST(StageMakerRules, ChecksBeforeSaveNameEveryProblem) {
  // Each entry breaks one rule at most. The last starts at x 250, exactly where b ends, and
  // touching edges are no overlap. Its area is 400 x 260 = 104000, above 1080 x 720 / 8 = 97200.
  const std::vector<MakerDifference> differences = {
      {"1_61_a", {100, 100, 100, 100}},   // fine
      {"1_61_b", {150, 150, 100, 100}},   // overlaps a
      {"1_61_c", {1040, 300, 100, 100}},  // reaches outside
      {"1_61_d", {500, 500, 40, 90}},     // too small
      {"1_61_e", {700, 100, 100, 100}},   // covers no change
      {"1_61_f", {250, 220, 400, 260}},   // more than an eighth of the picture
  };
  // Stands in for comparing the two pictures: only e, at x 700, is said to cover no change.
  const auto hasChange = [](const PixelRect& r) { return r.x != 700; };
  const auto problems = CheckBeforeSave(differences, 1080, 720, hasChange, 0.125f);
  std::vector<std::pair<std::string, std::string>> got;
  for (const auto& p : problems) got.push_back({p.name, p.kind});
  const std::vector<std::pair<std::string, std::string>> want = {{"1_61_b", "overlap"},
                                                                 {"1_61_c", "outside"},
                                                                 {"1_61_d", "too_small"},
                                                                 {"1_61_e", "no_change"},
                                                                 {"1_61_f", "too_large"}};
  // Problems come in the order of the differences. An overlap is charged to the later of the two,
  // so a is absent here and appears only in b's text.
  EXPECT_EQ(got, want);
  EXPECT_EQ(problems[0].text, "1_61_b overlaps 1_61_a");
  // Without the pictures, visible change is not judged.
  EXPECT_EQ(CheckBeforeSave(differences, 1080, 720, nullptr, 0.125f).size(), 4u);
  EXPECT_TRUE(CheckBeforeSave({differences[0]}, 1080, 720, hasChange, 0.125f).empty());
}

TEST(StageMakerRules, APictureNameTakenByAnotherStageIsRefused) {
  const std::vector<StagePlace> catalogue = {
      {1, 5, "kitchen_005"}, {1, 61, "beach_day"}, {1, 62, ""}, {2, 3, "market_003"}};
  // Stage 1_61 is in both lists. A clash with it has to come back as Designers, although the
  // catalogue holds the same name.
  const std::vector<StagePlace> designers = {{1, 61, "beach_day"}};
  using Kind = PictureNameClash::Kind;
  const struct {
    const char* name;
    // The place being saved to. Its picture name stays empty because the wanted name is passed
    // separately.
    StagePlace place;
    const char* picture;
    Kind want;
    StagePlace owner;
  } cases[] = {
      {"a packaged stage's name at a new place",
       {1, 62, {}},
       "kitchen_005",
       Kind::Packaged,
       {1, 5, "kitchen_005"}},
      {"the designer's stage's name elsewhere",
       {1, 62, {}},
       "beach_day",
       Kind::Designers,
       {1, 61, "beach_day"}},
      {"the stage's own name", {1, 5, {}}, "kitchen_005", Kind::None, {}},
      {"the designer's stage at its own place", {1, 61, {}}, "beach_day", Kind::None, {}},
      {"a free name", {1, 62, {}}, "sunset", Kind::None, {}},
      {"the same order in another story",
       {1, 3, {}},
       "market_003",
       Kind::Packaged,
       {2, 3, "market_003"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A stage may keep its own name, and "own" means story and order both match. Place 1_3
    // therefore still clashes with 2_3 over "market_003".
    const PictureNameClash clash = FindPictureNameClash(c.picture, c.place, catalogue, designers);
    EXPECT_EQ(clash.kind, c.want);
    EXPECT_EQ(static_cast<bool>(clash), c.want != Kind::None);
    // Without a clash there is no owner or text to compare.
    if (c.want == Kind::None) continue;
    EXPECT_EQ(clash.stage.story, c.owner.story);
    EXPECT_EQ(clash.stage.order, c.owner.order);
    EXPECT_NE(clash.text.find(fmt::format("{}_{}", c.owner.story, c.owner.order)),
              std::string::npos)
        << clash.text;
    EXPECT_NE(clash.text.find(c.picture), std::string::npos) << clash.text;
  }
}

}  // namespace

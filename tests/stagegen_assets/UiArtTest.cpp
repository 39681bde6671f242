/*
 * Generates the UI atlas once, loads it back and checks both its index and its pixels. Index
 * checks compare names, page sets, rectangles and borders with what the generator lists and what
 * the tests expect. Pixel checks read sprites through their page and rectangle, to prove that they
 * are drawn, that they stretch without smearing and that the hand's pivot sits on its fingertip.
 * All tests share the one loaded atlas, and each asserts the stored generator result first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>

#include "AssetGenerators.h"
#include "AssetTestSupport.h"

namespace StageGenAssetsTest {
namespace {

class UiArtTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = std::make_unique<ScratchDir>();
    generated_ = StageGen::GenerateUiArt(dir_->Path());
    // Loading happens whatever the generator returned; the tests' first assertion stops them from
    // judging the atlas of a failed run.
    atlas_ = std::make_unique<LoadedAtlas>(LoadAtlas(dir_->Path() / "UI" / "UiAtlas"));
  }
  static void TearDownTestSuite() {
    // Releases the atlas before the folder it was loaded from, the reverse of setup.
    atlas_.reset();
    dir_.reset();
  }
  static const LoadedAtlas& Atlas() { return *atlas_; }
  static cairo_surface_t* Page(const SpriteEntry& s) {
    return Atlas().pages.at(static_cast<std::size_t>(s.page)).get();
  }

  static inline std::unique_ptr<ScratchDir> dir_;
  static inline std::unique_ptr<LoadedAtlas> atlas_;
  static inline bool generated_ = false;
};

// In Cairo's 32-bit ARGB pixels, alpha is the top byte, which needs no mask after the shift.
unsigned Alpha(std::uint32_t argb) {
  return argb >> 24;
}
int Channel(std::uint32_t argb, int shift) {
  return static_cast<int>((argb >> shift) & 0xff);
}

// The game decodes the pages side by side while it starts: several small pages, not one big one.
TEST_F(UiArtTest, TheArtIsSpreadOverSmallPages) {
  ASSERT_TRUE(generated_);
  EXPECT_GE(Atlas().pages.size(), 3u);
  for (const auto& page : Atlas().pages) {
    EXPECT_LE(cairo_image_surface_get_width(page.get()), 1152);
    EXPECT_LE(cairo_image_surface_get_height(page.get()), 512);
  }
}

TEST_F(UiArtTest, IndexNamesEveryPromisedSprite) {
  ASSERT_TRUE(generated_);
  EXPECT_EQ(Atlas().index.value("format", ""), "doubletake-atlas");
  EXPECT_EQ(Atlas().index.value("version", 0), 1);
  for (const char* name : {"Button_Green",
                           "Panel_White",
                           "Star_On",
                           "Star_Off",
                           "Padlock",
                           "Hand",
                           "Magnifier",
                           "HintBulb",
                           "Gear",
                           "Home",
                           "Close",
                           "Play",
                           "Checkbox_On",
                           "Checkbox_Off",
                           "TileFrame_Completed",
                           "TileFrame_Unlocked",
                           "Missed",
                           "BadgeDot",
                           "AdIcon",
                           "Title"}) {
    EXPECT_TRUE(Atlas().sprites.count(name)) << name;
  }
  std::set<std::string> listed;
  for (const auto& name : StageGen::UiSpriteNames()) listed.insert(name);
  std::set<std::string> written;
  for (const auto& [name, sprite] : Atlas().sprites) written.insert(name);
  // Comparing whole sets catches both a listed sprite that was not written and a written one that
  // is not listed.
  EXPECT_EQ(listed, written);
}

// A screen holds only the pages it draws from: the game screen none of the home map's.
TEST_F(UiArtTest, EachPageHoldsTheSpritesOfOneSetOfScreens) {
  ASSERT_TRUE(generated_);
  ASSERT_TRUE(Atlas().index.contains("sets"));
  // Maps each page to its one set: emplace refuses a page that is already present, which is how a
  // page claimed by two sets is caught.
  std::map<int, std::string> setOfPage;
  for (const auto& [set, pages] : Atlas().index["sets"].items())
    for (const auto& page : pages)
      EXPECT_TRUE(setOfPage.emplace(page.get<int>(), set).second) << "page " << page << " twice";
  EXPECT_EQ(setOfPage.size(), Atlas().pages.size()) << "a page in no set";
  const std::pair<const char*, const char*> expected[] = {
      {"HintBulb", "round"},   {"FoundRing", "round"},
      {"WrongMark", "round"},  {"Hand", "round"},
      {"Gear", "mapAndRound"}, {"Panel_Cream", "round"},
      {"Play", "results"},     {"Close", "results"},
      {"Title", "title"},      {"TileFrame_Locked", "menus"},
      {"Padlock", "menus"},    {"Missed", "menus"}};
  for (const auto& [name, set] : expected) {
    ASSERT_TRUE(Atlas().sprites.count(name)) << name;
    // A page in no set reads as an empty string here, which matches none of the expected names.
    EXPECT_EQ(setOfPage[Atlas().sprites.at(name).page], set) << name;
  }
}

TEST_F(UiArtTest, SpritesLieInsideTheirPagesAndDoNotOverlap) {
  ASSERT_TRUE(generated_);
  ASSERT_FALSE(Atlas().pages.empty());
  for (const auto& page : Atlas().pages) ASSERT_NE(page, nullptr);
  for (const auto& [name, s] : Atlas().sprites) {
    SCOPED_TRACE(name);
    ASSERT_GE(s.page, 0);
    ASSERT_LT(s.page, static_cast<int>(Atlas().pages.size()));
    EXPECT_GE(s.rect.x, 0);
    EXPECT_GE(s.rect.y, 0);
    EXPECT_GT(s.rect.w, 0);
    EXPECT_GT(s.rect.h, 0);
    EXPECT_LE(s.rect.x + s.rect.w, cairo_image_surface_get_width(Page(s)));
    EXPECT_LE(s.rect.y + s.rect.h, cairo_image_surface_get_height(Page(s)));
    for (const auto& [other, o] : Atlas().sprites) {
      // Skips the sprite itself and visits each pair once, since only the later name of a pair is
      // compared. Sprites on different pages cannot overlap.
      if (other <= name || o.page != s.page) continue;
      // Touching edges count as apart: a sprite at x 0 with width 10 and one at x 10 do not
      // overlap.
      const bool apart = s.rect.x + s.rect.w <= o.rect.x || o.rect.x + o.rect.w <= s.rect.x ||
                         s.rect.y + s.rect.h <= o.rect.y || o.rect.y + o.rect.h <= s.rect.y;
      EXPECT_TRUE(apart) << "overlaps " << other;
    }
  }
}

TEST_F(UiArtTest, PanelsAndButtonsAreNineSlicedInSeveralColours) {
  ASSERT_TRUE(generated_);
  int buttons = 0, panels = 0;
  for (const auto& [name, s] : Atlas().sprites) {
    if (s.border.empty()) continue;
    SCOPED_TRACE(name);
    ASSERT_EQ(s.border.size(), 4u);
    for (int b : s.border) EXPECT_GT(b, 0);
    // Entries 0 and 2 are taken from the width, 1 and 3 from the height. The strict comparison
    // leaves at least one pixel in the middle to stretch.
    EXPECT_LT(s.border[0] + s.border[2], s.rect.w);
    EXPECT_LT(s.border[1] + s.border[3], s.rect.h);
    // rfind from position 0 is a prefix test; its result adds 0 or 1.
    buttons += name.rfind("Button_", 0) == 0;
    panels += name.rfind("Panel_", 0) == 0;
  }
  EXPECT_GE(buttons, 4);
  EXPECT_GE(panels, 3);
  for (const char* name :
       {"Button_Green", "Panel_White", "TileFrame_Completed", "TileFrame_Unlocked"}) {
    EXPECT_FALSE(Atlas().sprites.at(name).border.empty()) << name;
  }
}

// Stretching repeats the middle columns, so every row must be flat between the borders; a border
// set too thin would smear a rounded corner or the gloss across the button.
TEST_F(UiArtTest, MiddleOfEverySlicedSpriteStretchesCleanly) {
  ASSERT_TRUE(generated_);
  for (const auto& [name, s] : Atlas().sprites) {
    if (s.border.size() != 4) continue;
    SCOPED_TRACE(name);
    int worst = 0;
    for (int y = 0; y < s.rect.h; ++y) {
      // The leftmost middle pixel is the reference for its row. Rows may differ from one another,
      // so a vertical gradient passes.
      const std::uint32_t first = PixelAt(Page(s), s.rect.x + s.border[0], s.rect.y + y);
      for (int x = s.border[0]; x < s.rect.w - s.border[2]; ++x) {
        const std::uint32_t p = PixelAt(Page(s), s.rect.x + x, s.rect.y + y);
        for (int shift : {0, 8, 16, 24})
          worst = std::max(worst, std::abs(Channel(p, shift) - Channel(first, shift)));
      }
    }
    // Allows a difference of 2 out of 255 per channel, alpha included.
    EXPECT_LE(worst, 2);
  }
}

TEST_F(UiArtTest, EverySpriteIsDrawn) {
  ASSERT_TRUE(generated_);
  for (const auto& [name, s] : Atlas().sprites) {
    int solid = 0;
    for (int y = 0; y < s.rect.h; ++y)
      for (int x = 0; x < s.rect.w; ++x)
        solid += Alpha(PixelAt(Page(s), s.rect.x + x, s.rect.y + y)) > 128;
    // More than a twentieth of the area must be over half opaque: a 64 x 64 sprite has 4096
    // pixels, 4096 / 20 = 204, so it needs 205.
    EXPECT_GT(solid, s.rect.w * s.rect.h / 20) << name;
  }
}

TEST_F(UiArtTest, HandPivotIsItsFingertip) {
  ASSERT_TRUE(generated_);
  const SpriteEntry& hand = Atlas().sprites.at("Hand");
  const int tipX = static_cast<int>(std::lround(hand.pivotX * hand.rect.w));
  // The pivot's y is measured from the bottom while pixel rows count from the top. With a pivotY
  // of 0.9 and a height of 100, the tip is expected at row 10.
  const int tipY = static_cast<int>(std::lround((1.0 - hand.pivotY) * hand.rect.h));
  int top = -1, topX = -1;
  // Finds the leftmost mostly opaque pixel of the highest row that has one; setting top ends the
  // outer loop as well.
  for (int y = 0; y < hand.rect.h && top < 0; ++y) {
    for (int x = 0; x < hand.rect.w; ++x) {
      if (Alpha(PixelAt(Page(hand), hand.rect.x + x, hand.rect.y + y)) > 128) {
        top = y;
        topX = x;
        break;
      }
    }
  }
  // Still -1 if the sprite has no such pixel, which would make the distances below meaningless.
  ASSERT_GE(top, 0);
  EXPECT_NEAR(top, tipY, 4);
  // The sideways tolerance is wider because the scan finds the left end of the top row, not its
  // middle.
  EXPECT_NEAR(topX, tipX, 8);
}

TEST_F(UiArtTest, TitleIsLargeWideLettering) {
  ASSERT_TRUE(generated_);
  const SpriteEntry& title = Atlas().sprites.at("Title");
  EXPECT_GE(title.rect.w, 800);
  // A title 800 pixels wide must be less than 320 tall.
  EXPECT_GT(title.rect.w, 2.5 * title.rect.h);
}

}  // namespace
}  // namespace StageGenAssetsTest

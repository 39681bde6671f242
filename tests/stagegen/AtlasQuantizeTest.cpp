/*
 * Checks how sprite atlases are stored, assembled and packed, and how pictures are reduced to a
 * palette and written as indexed PNGs. The file tests write into a temporary directory and read
 * back through the matching reader, while the composing, packing and palette tests work in memory.
 * Failures are expected as a false return, with the atlas reader also giving a message through the
 * err argument.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Atlas.h"
#include "Png.h"
#include "Quantize.h"
#include "TestPackage.h"

using namespace StageGen;

namespace {

TEST(Atlas, WriteThenReadGivesTheSameIndex) {
  AtlasIndex a;
  a.pages = {"p0.png", "p1.png"};
  AtlasSprite s;
  s.page = 0;
  s.rect = {0, 0, 1080, 720};
  // A patch is a source page, a rectangle on that page, then the x and y where it lands in the
  // sprite, so the second one lands at 7, 8.
  s.patches = {{1, {3, 4, 20, 30}, 100, 200}, {1, {30, 4, 10, 10}, 7, 8}};
  a.sprites["pic_P2"] = s;
  a.sprites["thing"] = {1, {5, 6, 7, 8}, 0.5, 0.5, 100, {}};
  const auto dir = StageGenTest::TempDir("atlas");
  std::string err;
  ASSERT_TRUE(WriteAtlas(dir / "a.atlas", a, err)) << err;
  AtlasIndex b;
  ASSERT_TRUE(ReadAtlas(dir / "a.atlas", b, err)) << err;
  EXPECT_EQ(b.pages, a.pages);
  ASSERT_EQ(b.sprites.size(), 2u);
  const AtlasSprite& r = b.sprites.at("pic_P2");
  ASSERT_EQ(r.patches.size(), 2u);
  EXPECT_EQ(r.patches[1].atX, 7);
  EXPECT_EQ(r.patches[0].rect.h, 30);
  EXPECT_EQ(b.sprites.at("thing").rect.w, 7);
  EXPECT_EQ(AtlasToJson(a)["format"], "doubletake-atlas");
}

TEST(Atlas, DamagedIndexIsReportedNotThrown) {
  const auto dir = StageGenTest::TempDir("atlas_bad");
  // says is only a fragment of the expected message. The last case uses 2 to the power 32, which
  // would wrap to 0 in a 32-bit int and pass for the existing page a.png.
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {"{", "damaged atlas"},
      {R"({"format":"other","version":1})", "not a doubletake atlas"},
      {R"({"format":"doubletake-atlas","version":1e30})", "not a doubletake atlas"},
      {R"({"format":"doubletake-atlas","version":1})", "damaged atlas"},
      // Numbers with no int to become.
      {R"({"format":"doubletake-atlas","version":1,"pages":["a.png"],
           "sprites":{"s":{"page":0,"rect":[0,0,4,4],"ppu":1e30}}})",
       "1e+30 is not a whole number"},
      {R"({"format":"doubletake-atlas","version":1,"pages":["a.png"],
           "sprites":{"s":{"page":0,"rect":[0,0,4.5,4]}}})",
       "4.5 is not a whole number"},
      {R"({"format":"doubletake-atlas","version":1,"pages":["a.png"],
           "sprites":{"s":{"page":0,"rect":[0,0,4,4],
                           "patches":[{"page":4294967296,"rect":[0,0,1,1],"at":[0,0]}]}}})",
       "4294967296 is not a whole number"},
  };
  for (const auto& c : cases) {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // ReadAtlas opens the file.
    std::ofstream(dir / "bad.atlas") << c.text;
    AtlasIndex a;
    std::string err;
    EXPECT_FALSE(ReadAtlas(dir / "bad.atlas", a, err)) << c.text;
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
  }
}

TEST(Atlas, ComposeAppliesPatchesInOrder) {
  Image base(4, 3, Pack(10, 10, 10)), patch(3, 2, Pack(200, 0, 0));
  patch.At(1, 1) = Pack(0, 200, 0);
  AtlasSprite s;
  s.page = 0;
  s.rect = {0, 0, 4, 3};
  // Copies a 2 x 1 strip from (1, 1) of page 1 to (2, 2): the green pixel lands at (2, 2), its red
  // neighbour at (3, 2), and (1, 2) keeps the base colour.
  s.patches = {{1, {1, 1, 2, 1}, 2, 2}};
  const Image out = ComposeSprite(s, {base, patch});
  EXPECT_EQ(out.At(0, 0), Pack(10, 10, 10));
  EXPECT_EQ(out.At(2, 2), Pack(0, 200, 0));
  EXPECT_EQ(out.At(3, 2), Pack(200, 0, 0));
  EXPECT_EQ(out.At(1, 2), Pack(10, 10, 10));
}

TEST(Atlas, ShelvesDoNotOverlapAndStayOnThePage) {
  // The 256 wide entry fills the page width exactly, so it only fits at x = 0.
  const std::vector<std::pair<int, int>> sizes = {{100, 40}, {200, 90}, {30, 30},
                                                  {256, 12}, {90, 91},  {10, 10}};
  int height = 0;
  const auto at = PackShelves(sizes, 256, 2, height);
  for (size_t i = 0; i < sizes.size(); ++i) {
    const RectI a{at[i].first, at[i].second, sizes[i].first, sizes[i].second};
    EXPECT_LE(a.Right(), 256);
    EXPECT_LE(a.Bottom(), height);
    for (size_t j = i + 1; j < sizes.size(); ++j)
      EXPECT_FALSE(a.Intersects({at[j].first, at[j].second, sizes[j].first, sizes[j].second}))
          << i << " " << j;
  }
}

TEST(Quantize, FewColoursStayExactManyAreReduced) {
  Image img(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) img.At(x, y) = x < 32 ? Pack(255, 0, 0) : Pack(0, 0, 255);
  const auto two = BuildPalette(CountColours(img), 16);
  EXPECT_EQ(two, (std::vector<uint32_t>{0x0000ffu, 0xff0000u}));
  // Gives 4096 distinct colours, since x and y can be read back from the first two channels.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) img.At(x, y) = Pack(x * 4, y * 4, (x + y) * 2);
  const auto pal = BuildPalette(CountColours(img), 32);
  EXPECT_LE(pal.size(), 32u);
  EXPECT_EQ(pal, BuildPalette(CountColours(img), 32));
  PaletteMapper m(pal);
  double worst = 0;
  // Palette entries carry no alpha, so opaque alpha is added before the Lab comparison.
  for (uint32_t p : img.px)
    worst = std::max(worst, DeltaE(PixelLab(p), PixelLab(0xff000000u | pal[m.Index(p)])));
  EXPECT_LT(worst, 30);
}

TEST(Png, IndexedPictureReadsBackExactly) {
  const auto dir = StageGenTest::TempDir("png");
  std::vector<uint8_t> idx = {0, 1, 2, 1, 0, 2};
  const std::vector<uint32_t> pal = {0x102030, 0xffeedd, 0x00ff00};
  std::string err;
  ASSERT_TRUE(WriteIndexedPng(dir / "a.png", 3, 2, idx, pal, err)) << err;
  Image img;
  ASSERT_TRUE(ReadPng(dir / "a.png", img, err)) << err;
  ASSERT_EQ(img.width, 3);
  // The mask drops the alpha byte, which the palette lacks.
  for (size_t i = 0; i < idx.size(); ++i) EXPECT_EQ(img.px[i] & 0xffffffu, pal[idx[i]]);
  std::ofstream(dir / "bad.png") << "nope";
  EXPECT_FALSE(ReadPng(dir / "bad.png", img, err));
}

}  // namespace

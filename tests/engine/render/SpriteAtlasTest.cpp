// Atlas indexes with PNG pages written into a temporary resources folder: parsing, lazy page
// decoding, patch composition, caching, and damaged or missing files reported without a crash.
#include "engine/render/SpriteAtlas.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "../storage/TempFolder.h"
#include "RenderFixture.h"
#include "engine/log/LogCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/PictureScaler.h"
#include "engine/render/ScaledCopyBudget.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Resources.h"

namespace Engine {
namespace {

using Testing::kRed, Testing::kGreen, Testing::kBlue;
using Testing::Rgba;

constexpr Rgba kYellow{255, 255, 0, 255};

constexpr const char* kIndex = R"({
  "format": "doubletake-atlas", "version": 1,
  "pages": ["Pictures_0.png", "Pictures_1.png", "Pictures_2.png"],
  "sprites": {
    "red":     { "page": 0, "rect": [0, 0, 32, 32], "pivot": [0, 1], "ppu": 50,
                 "border": [1, 2, 3, 4] },
    "green":   { "page": 0, "rect": [32, 0, 32, 32] },
    "patched": { "page": 0, "rect": [0, 0, 64, 32],
                 "patches": [ { "page": 1, "rect": [0, 0, 8, 8], "at": [4, 4] },
                              { "page": 0, "rect": [32, 0, 4, 4], "at": [0, 0] } ] },
    "yellow":  { "page": 2, "rect": [0, 0, 16, 16] }
  }
})";

// Two pages in two sets of screens: yellow for the game screen, blue for the menus.
constexpr const char* kTwoSets = R"({"format":"doubletake-atlas","version":1,
    "pages":["Pictures_2.png","Pictures_1.png"],"sets":{"round":[0],"menus":[1]},
    "sprites":{"yellow":{"page":0,"rect":[0,0,16,16]},"blue":{"page":1,"rect":[0,0,16,16]}}})";

// The files exist before the graphics open, so the fixture can hand the resources over.
class AtlasFiles {
 protected:
  AtlasFiles() : resources_(folder_ / "res") {
    std::filesystem::create_directories(folder_ / "res/atlases");
    // Page 0: left half red, right half green. Page 1: blue. Page 2: yellow.
    auto page0 = Testing::SolidSurface(64, 32, kRed);
    Testing::FillSurface(page0.get(), {32, 0, 32, 32}, kGreen);
    SavePng(page0.get(), "atlases/Pictures_0.png");
    SavePng(Testing::SolidSurface(16, 16, kBlue).get(), "atlases/Pictures_1.png");
    SavePng(Testing::SolidSurface(16, 16, kYellow).get(), "atlases/Pictures_2.png");
    Put("atlases/Pictures.atlas", kIndex);
  }
  void SavePng(SDL_Surface* s, const std::string& relative) {
    EXPECT_EQ(IMG_SavePNG(s, (folder_ / "res" / relative).string().c_str()), 0) << relative;
  }
  void Put(const std::string& relative, const std::string& text) {
    std::ofstream(folder_ / "res" / relative, std::ios::binary) << text;
  }

  Testing::TempFolder folder_;
  Resources resources_;
};

class SpriteAtlasTest : public AtlasFiles, public Testing::RenderTest {
 protected:
  SpriteAtlasTest() : RenderTest({200, 100}, 1.0 / 60.0, &resources_) {}

  // Draws the whole sprite at the frame's top-left, 1:1, on black.
  void Show(const Sprite& sprite) {
    Painter painter(graphics.NativeRenderer(), graphics.ScreenSize());
    painter.Clear({0, 0, 0, 1});
    painter.DrawTexture(
        *sprite.texture, sprite.rect,
        {0, 0, static_cast<float>(sprite.rect.w), static_cast<float>(sprite.rect.h)}, {}, 0, {},
        false, false, sprite.patches);
    SDL_RenderFlush(graphics.NativeRenderer());
  }
};

TEST_F(SpriteAtlasTest, IndexIsReadWithoutDecodingAnyPage) {
  SpriteAtlas* atlas = graphics.LoadAtlas("atlases/Pictures");
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->Path(), "atlases/Pictures");
  EXPECT_EQ(atlas->SpriteNames(), (std::vector<std::string>{"green", "patched", "red", "yellow"}));
  EXPECT_TRUE(atlas->HasSprite("red"));
  EXPECT_FALSE(atlas->HasSprite("blue"));
  EXPECT_EQ(atlas->LoadedPageCount(), 0);
  EXPECT_EQ(graphics.LoadAtlas("atlases/Pictures"), atlas);  // cached by path
}

TEST_F(SpriteAtlasTest, SpritesCarryTheirIndexFieldsAndDecodeOnlyTheirPage) {
  SpriteAtlas* atlas = graphics.LoadAtlas("atlases/Pictures");
  ASSERT_NE(atlas, nullptr);
  SpritePtr red = atlas->GetSprite("red");
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(atlas->LoadedPageCount(), 1);
  EXPECT_EQ(red->name, "red");
  EXPECT_EQ(red->rect, (RectI{0, 0, 32, 32}));
  EXPECT_EQ(red->pivot, (Vec2{0, 1}));
  EXPECT_EQ(red->pixelsPerUnit, 50);
  EXPECT_EQ(red->border, (std::array<int, 4>{1, 2, 3, 4}));
  EXPECT_EQ(red->SizeInUnits(), (Vec2{0.64f, 0.64f}));

  SpritePtr green = atlas->GetSprite("green");
  ASSERT_NE(green, nullptr);
  EXPECT_EQ(green->texture, red->texture);  // one page, one texture
  EXPECT_EQ(green->pivot, (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(green->pixelsPerUnit, 100);
  EXPECT_FALSE(green->HasBorder());
  EXPECT_EQ(atlas->LoadedPageCount(), 1);
  EXPECT_EQ(atlas->GetSprite("red"), red);

  Show(*green);
  EXPECT_EQ(Pixel(0, 0), kGreen);
  EXPECT_EQ(Pixel(31, 31), kGreen);

  ASSERT_NE(atlas->GetSprite("yellow"), nullptr);
  EXPECT_EQ(atlas->LoadedPageCount(), 2);
}

TEST_F(SpriteAtlasTest, PatchesAreCopiedOverTheBaseInOrder) {
  SpriteAtlas* atlas = graphics.LoadAtlas("atlases/Pictures");
  ASSERT_NE(atlas, nullptr);
  SpritePtr patched = atlas->GetSprite("patched");
  ASSERT_NE(patched, nullptr);
  EXPECT_EQ(atlas->LoadedPageCount(), 2);  // the base page and the patch page
  EXPECT_EQ(patched->rect, (RectI{0, 0, 64, 32}));
  EXPECT_EQ(patched->texture->Width(), 64);
  Show(*patched);
  EXPECT_EQ(Pixel(0, 0), kGreen);  // the second patch, from the base page's green half
  EXPECT_EQ(Pixel(3, 3), kGreen);
  EXPECT_EQ(Pixel(4, 4), kBlue);  // first patch over the red, partly covered by the second
  EXPECT_EQ(Pixel(11, 11), kBlue);
  EXPECT_EQ(Pixel(12, 12), kRed);
  EXPECT_EQ(Pixel(40, 20), kGreen);
  // The unpatched sprites of the page are untouched by the composition.
  Show(*atlas->GetSprite("red"));
  EXPECT_EQ(Pixel(5, 5), kRed);
}

TEST_F(SpriteAtlasTest, APictureAndItsPatchedCopyDecodeTheirSharedPageOnce) {
  Put("atlases/Again.atlas", kIndex);  // the same pages under a second atlas, asked the other way
  for (const auto& [path, plainFirst] :
       {std::pair{"atlases/Pictures", true}, std::pair{"atlases/Again", false}}) {
    SCOPED_TRACE(path);
    SpriteAtlas* atlas = graphics.LoadAtlas(path);
    ASSERT_NE(atlas, nullptr);
    SpritePtr first = atlas->GetSprite(plainFirst ? "red" : "patched");
    SpritePtr second = atlas->GetSprite(plainFirst ? "patched" : "red");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(atlas->DecodeCount(), 2);  // page 0 once for both, page 1 for the patch
    Show(*(plainFirst ? second : first));
    EXPECT_EQ(Pixel(4, 4), kBlue);
    EXPECT_EQ(Pixel(12, 12), kRed);
    Show(*(plainFirst ? first : second));
    EXPECT_EQ(Pixel(5, 5), kRed);
  }
}

TEST_F(SpriteAtlasTest, UnknownSpriteIsAWarningAndNull) {
  SpriteAtlas* atlas = graphics.LoadAtlas("atlases/Pictures");
  ASSERT_NE(atlas, nullptr);
  LogCapture log;
  EXPECT_EQ(atlas->GetSprite("purple"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Atlas 'atlases/Pictures' has no sprite 'purple'"));
}

TEST_F(SpriteAtlasTest, DamagedIndexesAreReportedAndGiveNoAtlas) {
  struct Case {
    std::string label;
    std::string text;
    std::string fault;  // part of the logged error
  };
  const Case cases[] = {
      {"not JSON", R"({"format": "doubletake-atlas",)", "is damaged"},
      {"empty file", "", "is damaged"},
      {"not an object", "[1, 2]", "not a JSON object"},
      {"other format", R"({"format":"other","version":1,"pages":["a.png"],"sprites":{}})",
       "format"},
      {"newer version",
       R"({"format":"doubletake-atlas","version":2,"pages":["a.png"],"sprites":{}})", "version"},
      {"no pages", R"({"format":"doubletake-atlas","version":1,"pages":[],"sprites":{}})", "pages"},
      {"page not a name", R"({"format":"doubletake-atlas","version":1,"pages":[3],"sprites":{}})",
       "pages"},
      {"no sprites", R"({"format":"doubletake-atlas","version":1,"pages":["a.png"]})", "sprites"},
      {"page out of range",
       R"({"format":"doubletake-atlas","version":1,"pages":["a.png"],
           "sprites":{"s":{"page":1,"rect":[0,0,4,4]}}})",
       "sprite 's' page names page 1 of 1"},
      {"patch outside the sprite",
       R"({"format":"doubletake-atlas","version":1,"pages":["a.png"],
           "sprites":{"s":{"page":0,"rect":[0,0,4,4],
                           "patches":[{"page":0,"rect":[0,0,2,2],"at":[3,3]}]}}})",
       "does not fit"},
      {"patch without at",
       R"({"format":"doubletake-atlas","version":1,"pages":["a.png"],
           "sprites":{"s":{"page":0,"rect":[0,0,4,4],"patches":[{"page":0,"rect":[0,0,2,2]}]}}})",
       "needs a page, a rect and an at"},
      {"set of a page that is not there",
       R"({"format":"doubletake-atlas","version":1,"pages":["a.png"],"sets":{"menus":[0,2]},
           "sprites":{}})",
       "set 'menus' page names page 2 of 1"},
      {"set not a list",
       R"({"format":"doubletake-atlas","version":1,"pages":["a.png"],"sets":{"menus":0},
           "sprites":{}})",
       "set 'menus' must be an array of pages"},
  };
  for (const Case& c : cases) {
    Put("atlases/Broken.atlas", c.text);
    LogCapture log;
    EXPECT_EQ(SpriteAtlas::Load(graphics, "atlases/Broken"), nullptr) << c.label;
    const auto lines = log.Lines();
    const bool named = std::any_of(lines.begin(), lines.end(), [&](const LogLine& l) {
      return l.level == LogLevel::Error && l.text.find("'atlases/Broken'") != std::string::npos &&
             l.text.find(c.fault) != std::string::npos;
    });
    EXPECT_TRUE(named) << c.label << ": " << (lines.empty() ? "no log" : lines.back().text);
  }
}

// A sprite is read in full when first asked for: a fault in it is reported then and costs only
// that sprite, while the atlas and its other sprites serve on.
TEST_F(SpriteAtlasTest, AFaultySpriteIsReportedWhenAskedForAndCostsOnlyItself) {
  struct Case {
    std::string label;
    std::string text;
    std::string fault;  // part of the logged warning
  };
  const Case cases[] = {
      {"rect of three",
       R"({"format":"doubletake-atlas","version":1,"pages":["Pictures_2.png"],
           "sprites":{"good":{"page":0,"rect":[0,0,4,4]},"s":{"page":0,"rect":[0,0,4]}}})",
       "sprite 's' rect"},
      {"empty rect",
       R"({"format":"doubletake-atlas","version":1,"pages":["Pictures_2.png"],
           "sprites":{"good":{"page":0,"rect":[0,0,4,4]},"s":{"page":0,"rect":[0,0,0,4]}}})",
       "positive size"},
      {"text for a number",
       R"({"format":"doubletake-atlas","version":1,"pages":["Pictures_2.png"],
           "sprites":{"good":{"page":0,"rect":[0,0,4,4]},"s":{"page":0,"rect":[0,"0",4,4]}}})",
       "whole number"},
      {"zero ppu",
       R"({"format":"doubletake-atlas","version":1,"pages":["Pictures_2.png"],
           "sprites":{"good":{"page":0,"rect":[0,0,4,4]},"s":{"page":0,"rect":[0,0,4,4],"ppu":0}}})",
       "ppu"},
      {"ppu past a float",
       R"({"format":"doubletake-atlas","version":1,"pages":["Pictures_2.png"],
           "sprites":{"good":{"page":0,"rect":[0,0,4,4]},"s":{"page":0,"rect":[0,0,4,4],"ppu":1e39}}})",
       "sprite 's' ppu is out of range"},
      {"pivot past a float",
       R"({"format":"doubletake-atlas","version":1,"pages":["Pictures_2.png"],
           "sprites":{"good":{"page":0,"rect":[0,0,4,4]},"s":{"page":0,"rect":[0,0,4,4],"pivot":[0.5,-3.5e38]}}})",
       "sprite 's' pivot is out of range"},
      {"entry not JSON",
       R"({"format":"doubletake-atlas","version":1,"pages":["Pictures_2.png"],
           "sprites":{"good":{"page":0,"rect":[0,0,4,4]},"s":{"page":0,"rect":[0,0,4,4],"ppu":nul}}})",
       "Sprite 's' of atlas 'atlases/Broken' is unavailable: its entry is damaged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Put("atlases/Broken.atlas", c.text);
    graphics.UnloadAtlas("atlases/Broken");
    SpriteAtlas* atlas = graphics.LoadAtlas("atlases/Broken");
    ASSERT_NE(atlas, nullptr);
    EXPECT_TRUE(atlas->HasSprite("s"));
    LogCapture log;
    EXPECT_EQ(atlas->GetSprite("s"), nullptr);
    EXPECT_EQ(atlas->GetSprite("s"), nullptr);  // reported once
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_NE(lines[0].text.find(c.fault), std::string::npos) << lines[0].text;
    EXPECT_NE(atlas->GetSprite("good"), nullptr);
  }
}

TEST_F(SpriteAtlasTest, MissingAtlasIsAnErrorAndNull) {
  LogCapture log;
  EXPECT_EQ(graphics.LoadAtlas("atlases/Nowhere"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Atlas 'atlases/Nowhere' could not be read"));
}

TEST_F(SpriteAtlasTest, DamagedOrMissingPagesGiveNullSpritesOnce) {
  Put("atlases/Pictures_1.png", "\x89PNG\r\n\x1a\n but then nothing an image needs");
  std::filesystem::remove(folder_ / "res/atlases/Pictures_2.png");
  Put("atlases/Odd.atlas", R"({"format":"doubletake-atlas","version":1,"pages":["Pictures_0.png"],
      "sprites":{"wide":{"page":0,"rect":[40,0,32,32]}}})");
  Put("atlases/Early.atlas", kIndex);  // the same pages, decoded beside the main thread
  for (const auto& [path, early] :
       {std::pair{"atlases/Pictures", false}, std::pair{"atlases/Early", true}}) {
    SCOPED_TRACE(path);
    SpriteAtlas* atlas = graphics.LoadAtlas(path);
    ASSERT_NE(atlas, nullptr);
    LogCapture log;
    if (early) {
      atlas->ShareBetweenScreens();
      atlas->DecodeEarly("");
    }
    EXPECT_EQ(atlas->GetSprite("patched"), nullptr);  // its patch page is damaged
    EXPECT_EQ(atlas->GetSprite("yellow"), nullptr);   // its page is missing
    EXPECT_NE(atlas->GetSprite("red"), nullptr);      // the good page still serves
    auto mentions = [&](const std::string& text) {
      const auto lines = log.Lines();
      return std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) {
        return l.level != LogLevel::Info && l.text.find(text) != std::string::npos;
      });
    };
    EXPECT_EQ(mentions("'atlases/Pictures_1' could not be decoded"), 1);
    EXPECT_EQ(mentions("Sprite 'patched' of atlas '" + std::string(path) +
                       "' is unavailable: patch page 'Pictures_1.png' could not be loaded"),
              1);
    EXPECT_EQ(mentions("Resource 'atlases/Pictures_2' (image) not found"), 1);
    // Asking again neither decodes again nor repeats the report.
    EXPECT_EQ(atlas->GetSprite("patched"), nullptr);
    EXPECT_EQ(mentions("could not be decoded"), 1);
  }
  SpriteAtlas* odd = graphics.LoadAtlas("atlases/Odd");
  ASSERT_NE(odd, nullptr);
  LogCapture log;
  EXPECT_EQ(odd->GetSprite("wide"), nullptr);  // its rect leaves the page
  const auto lines = log.Lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const LogLine& l) {
                            return l.text.find("its rect lies outside page 'Pictures_0.png'") !=
                                   std::string::npos;
                          }),
            1);
}

// The browser build's package arrives in parts: a page asked for before its file is there serves
// its sprite once the file has come, while a damaged page stays refused.
TEST_F(SpriteAtlasTest, APageThatArrivesLaterServesItsSpritesThen) {
  const std::filesystem::path page = folder_ / "res/atlases/Pictures_2.png";
  const std::filesystem::path kept = folder_ / "Pictures_2.png.later";
  std::filesystem::rename(page, kept);
  SpriteAtlas* atlas = graphics.LoadAtlas("atlases/Pictures");
  ASSERT_NE(atlas, nullptr);
  atlas->ShareBetweenScreens();
  atlas->DecodeEarly("");  // must not start a decode that fails for good
  {
    LogCapture log;
    EXPECT_EQ(atlas->GetSprite("yellow"), nullptr);
    EXPECT_EQ(atlas->GetSprite("yellow"), nullptr);
    const auto lines = log.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const LogLine& l) {
                              return l.text.find("Sprite 'yellow'") != std::string::npos;
                            }),
              1)
        << "reported once while it is on its way";
  }
  std::filesystem::rename(kept, page);
  const SpritePtr yellow = atlas->GetSprite("yellow");
  ASSERT_NE(yellow, nullptr);
  EXPECT_EQ(yellow->rect.w, 16);
}

TEST_F(SpriteAtlasTest, PagesDecodedBesideTheMainThreadServeTheSameSpritesOnce) {
  Put("atlases/Early.atlas", kIndex);
  Put("atlases/One.atlas", kIndex);
  // Every page started at once, or only what one sprite is made from.
  for (const auto& [path, all] :
       {std::pair{"atlases/Early", true}, std::pair{"atlases/One", false}}) {
    SCOPED_TRACE(path);
    SpriteAtlas* atlas = graphics.LoadAtlas(path);
    ASSERT_NE(atlas, nullptr);
    if (all) {
      atlas->ShareBetweenScreens();
      atlas->DecodeEarly("");
    } else
      atlas->DecodeInBackground("patched");
    atlas->DecodeInBackground("no such sprite");  // nothing to start
    EXPECT_EQ(atlas->LoadedPageCount(), 0) << "nothing is counted until a sprite takes it";
    SpritePtr patched = atlas->GetSprite("patched");
    SpritePtr red = atlas->GetSprite("red");
    ASSERT_NE(patched, nullptr);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(atlas->DecodeCount(), 2);  // page 0 once for both, page 1 for the patch
    Show(*patched);
    EXPECT_EQ(Pixel(0, 0), kGreen);
    EXPECT_EQ(Pixel(4, 4), kBlue);
    EXPECT_EQ(Pixel(12, 12), kRed);
    Show(*red);
    EXPECT_EQ(Pixel(5, 5), kRed);
    ASSERT_NE(atlas->GetSprite("yellow"), nullptr);
    EXPECT_EQ(atlas->DecodeCount(), 3);
  }
}

// The UI art is drawn by every screen: a page stays for the screen built in the frame the one
// before it closes, and goes with the first frame drawn without it. Other atlases give the
// memory back at once and decode again.
TEST_F(SpriteAtlasTest, ASharedAtlasKeepsAPageForTheNextScreenAndThenLetsItGo) {
  Put("atlases/Shared.atlas", kTwoSets);
  Put("atlases/Plain.atlas", kTwoSets);
  for (const auto& [path, shared] :
       {std::pair{"atlases/Shared", true}, std::pair{"atlases/Plain", false}}) {
    SCOPED_TRACE(path);
    SpriteAtlas* atlas = graphics.LoadAtlas(path);
    ASSERT_NE(atlas, nullptr);
    if (shared) atlas->ShareBetweenScreens();
    ASSERT_NE(atlas->GetSprite("yellow"), nullptr);  // shown by one screen, then let go
    SpritePtr yellow = atlas->GetSprite("yellow");   // the next screen, built in that frame
    ASSERT_NE(yellow, nullptr);
    EXPECT_EQ(atlas->DecodeCount(), shared ? 1 : 2);
    Steps(3);  // in use all along: it stays
    EXPECT_EQ(atlas->GetSprite("yellow"), yellow);
    Show(*yellow);
    EXPECT_EQ(Pixel(5, 5), kYellow);
    yellow.reset();
    Steps(1);  // a frame without it
    ASSERT_NE(atlas->GetSprite("yellow"), nullptr);
    EXPECT_EQ(atlas->DecodeCount(), shared ? 2 : 3);
  }
}

// A screen about to decode large pictures lets go at once of what only the screen before it
// showed, and keeps what it will draw from itself.
TEST_F(SpriteAtlasTest, PagesOutsideTheSetsKeptGoAtOnceWhenNothingUsesThem) {
  Put("atlases/Screens.atlas", kTwoSets);
  SpriteAtlas* atlas = graphics.LoadAtlas("atlases/Screens");
  ASSERT_NE(atlas, nullptr);
  atlas->ShareBetweenScreens();
  SpritePtr blueInUse = atlas->GetSprite("blue");
  ASSERT_NE(atlas->GetSprite("yellow"), nullptr);  // the screen before, gone
  ASSERT_NE(blueInUse, nullptr);
  atlas->ReleaseUnusedOutside({"round"});
  ASSERT_NE(atlas->GetSprite("yellow"), nullptr);
  EXPECT_EQ(atlas->GetSprite("blue"), blueInUse) << "a page in use stays whatever its set";
  EXPECT_EQ(atlas->DecodeCount(), 2);
  blueInUse.reset();
  atlas->ReleaseUnusedOutside({"round"});
  ASSERT_NE(atlas->GetSprite("yellow"), nullptr);
  ASSERT_NE(atlas->GetSprite("blue"), nullptr);
  EXPECT_EQ(atlas->DecodeCount(), 3) << "only the unused menus page decoded again";
}

// A set decoded early for the first screen serves it whenever that screen comes; a set the atlas
// does not have is reported.
TEST_F(SpriteAtlasTest, ASetDecodedEarlyServesTheFirstScreenAndAnUnknownSetIsReported) {
  Put("atlases/Sets.atlas", kTwoSets);
  SpriteAtlas* atlas = graphics.LoadAtlas("atlases/Sets");
  ASSERT_NE(atlas, nullptr);
  atlas->ShareBetweenScreens();
  atlas->DecodeEarly("round");
  {
    LogCapture log;
    atlas->DecodeEarly("daily");
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "Atlas 'atlases/Sets' has no pages of set 'daily'"));
  }
  Steps(3);
  EXPECT_EQ(atlas->LoadedPageCount(), 0);
  SpritePtr yellow = atlas->GetSprite("yellow");
  ASSERT_NE(yellow, nullptr);
  EXPECT_EQ(atlas->DecodeCount(), 1);
  Show(*yellow);
  EXPECT_EQ(Pixel(5, 5), kYellow);
  SpritePtr blue = atlas->GetSprite("blue");
  ASSERT_NE(blue, nullptr);
  Show(*blue);
  EXPECT_EQ(Pixel(5, 5), kBlue);
  EXPECT_EQ(atlas->DecodeCount(), 2);
}

TEST_F(SpriteAtlasTest, ACutOutAtlasMakesEachSpriteItsOwnTextureAndLetsThePageGoAfterTheFrame) {
  Put("atlases/Thumbs.atlas", kIndex);
  SpriteAtlas* atlas = graphics.LoadAtlas("atlases/Thumbs");
  ASSERT_NE(atlas, nullptr);
  atlas->CutSpritesOut();
  SpritePtr red = atlas->GetSprite("red");
  SpritePtr green = atlas->GetSprite("green");  // the same frame: the page is decoded once
  ASSERT_NE(red, nullptr);
  ASSERT_NE(green, nullptr);
  EXPECT_EQ(atlas->DecodeCount(), 1);
  for (const auto& [sprite, colour] : {std::pair{green, kGreen}, std::pair{red, kRed}}) {
    EXPECT_NE(sprite->texture, (sprite == red ? green : red)->texture);
    EXPECT_EQ(sprite->rect, (RectI{0, 0, 32, 32}));
    EXPECT_EQ(sprite->texture->Width(), 32);
    EXPECT_EQ(sprite->texture->Height(), 32);
    Show(*sprite);
    EXPECT_EQ(Pixel(0, 0), colour);
    EXPECT_EQ(Pixel(31, 31), colour);
  }
  EXPECT_EQ(red->pivot, (Vec2{0, 1}));  // the index's fields stay
  EXPECT_EQ(red->border, (std::array<int, 4>{1, 2, 3, 4}));
  // A patched picture of the same atlas is still composed whole.
  SpritePtr patched = atlas->GetSprite("patched");
  ASSERT_NE(patched, nullptr);
  Show(*patched);
  EXPECT_EQ(Pixel(4, 4), kBlue);
  red.reset();
  Steps(1);  // the frame is drawn: the page's pixels go
  ASSERT_NE(atlas->GetSprite("red"), nullptr);
  // Page 0 once for the three sprites of the first frame and again after it; page 1 once.
  EXPECT_EQ(atlas->DecodeCount(), 3);
}

TEST_F(SpriteAtlasTest, WholeImagesLoadAsSpritesAndTexturesAreCached) {
  SpritePtr sprite = graphics.LoadSprite("atlases/Pictures_1");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->name, "Pictures_1");
  EXPECT_EQ(sprite->rect, (RectI{0, 0, 16, 16}));
  EXPECT_EQ(sprite->pivot, (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(graphics.LoadSprite("atlases/Pictures_1"), sprite);
  EXPECT_EQ(graphics.LoadTexture("atlases/Pictures_1"), sprite->texture);
  // Once nobody holds it, it goes, and is read again when asked for.
  std::weak_ptr<Texture> texture = sprite->texture;
  sprite.reset();
  EXPECT_TRUE(texture.expired());
  // A picture without alpha, kept in the file's own three bytes a pixel until it is uploaded.
  SurfacePtr rgb(SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 24, SDL_PIXELFORMAT_RGB24));
  Testing::FillSurface(rgb.get(), {0, 0, 8, 4}, kYellow);
  Testing::FillSurface(rgb.get(), {4, 0, 4, 4}, kBlue);
  SavePng(rgb.get(), "atlases/Plain.png");
  sprite = graphics.LoadSprite("atlases/Plain");
  ASSERT_NE(sprite, nullptr);
  EXPECT_TRUE(sprite->texture->Opaque());
  Show(*sprite);
  EXPECT_EQ(Pixel(0, 0), kYellow);
  EXPECT_EQ(Pixel(7, 3), kBlue);
  // With see-through pixels: they stay see-through, and the texture is not taken as opaque.
  auto halfClear = Testing::SolidSurface(8, 4, kGreen);
  Testing::FillSurface(halfClear.get(), {0, 0, 4, 4}, {255, 0, 0, 0});
  SavePng(halfClear.get(), "atlases/HalfClear.png");
  sprite = graphics.LoadSprite("atlases/HalfClear");
  ASSERT_NE(sprite, nullptr);
  EXPECT_FALSE(sprite->texture->Opaque());
  Show(*sprite);
  EXPECT_EQ(Pixel(1, 1), Testing::kBlack);
  EXPECT_EQ(Pixel(6, 2), kGreen);
  LogCapture log;
  Put("atlases/Broken.png", "\x89PNG\r\n\x1a\n but no image after it");
  EXPECT_EQ(graphics.LoadSprite("atlases/Broken"), nullptr);
  EXPECT_EQ(graphics.LoadTexture("atlases/Nothing"), nullptr);
  EXPECT_EQ(graphics.LoadSprite("../outside"), nullptr);
  EXPECT_FALSE(log.Lines().empty());
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// A picture large enough to be scaled as pictures are (with a copy of its own), with detail
// for a resampling error to show, and its second copy: a blue square and a piece of itself.
constexpr const char* kStage = R"({"format":"doubletake-atlas","version":1,
    "pages":["Stage_0.png","Pictures_1.png"],
    "sprites":{"first":{"page":0,"rect":[0,0,256,256]},
               "second":{"page":0,"rect":[0,0,256,256],
                         "patches":[{"page":1,"rect":[0,0,16,16],"at":[100,50]},
                                    {"page":0,"rect":[0,0,40,30],"at":[180,200]}]}}})";

SurfacePtr Detail(int w, int h) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Uint32 v = 0xFF000000u | static_cast<Uint32>((x * 11) & 255) << 16 |
                       static_cast<Uint32>((y * 7) & 255) << 8 |
                       (((x / 3 + y / 5) & 1) ? 200u : 30u);
      std::memcpy(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4, &v, 4);
    }
  return s;
}

// The second copy as the game used to hold it: composed whole on the CPU.
SurfacePtr Composed(SDL_Surface* page, SDL_Surface* patch) {
  SurfacePtr out(SDL_ConvertSurfaceFormat(page, SDL_PIXELFORMAT_ARGB8888, 0));
  SurfacePtr piece(SDL_ConvertSurfaceFormat(page, SDL_PIXELFORMAT_ARGB8888, 0));
  SDL_SetSurfaceBlendMode(patch, SDL_BLENDMODE_NONE);
  SDL_SetSurfaceBlendMode(piece.get(), SDL_BLENDMODE_NONE);
  SDL_Rect blue{100, 50, 16, 16}, from{0, 0, 40, 30}, to{180, 200, 40, 30};
  SDL_BlitSurface(patch, nullptr, out.get(), &blue);
  SDL_BlitSurface(piece.get(), &from, out.get(), &to);
  return out;
}

// The stage atlas above, loaded over a page of detail, and a camera to look at its copies.
class StageCopiesTest : public SpriteAtlasTest {
 protected:
  void SetUp() override {
    SavePng(page.get(), "atlases/Stage_0.png");
    Put("atlases/Stage.atlas", kStage);
    atlas = graphics.LoadAtlas("atlases/Stage");
    ASSERT_NE(atlas, nullptr);
    first = atlas->GetSprite("first");
    second = atlas->GetSprite("second");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
  }
  Camera& AddEye(Vec3 at) {
    GameObject& eye = world.CreateObject("Eye");
    eye.GetTransform().SetPosition(at);
    Camera& camera = eye.AddComponent<Camera>();
    camera.backgroundColor = {0, 0, 0, 1};
    return camera;
  }
  SurfacePtr page = Detail(256, 256);
  SpriteAtlas* atlas = nullptr;
  SpritePtr first, second;
};

TEST_F(StageCopiesTest, ASecondCopyIsItsPicturesTextureWithPiecesOverItAndLooksComposedAtAnySize) {
  // One picture-sized texture for both copies.
  EXPECT_EQ(second->texture, first->texture);
  ASSERT_NE(second->patches, nullptr);
  ASSERT_EQ(second->patches->Pieces().size(), 2u);
  EXPECT_EQ(atlas->DecodeCount(), 2);

  SurfacePtr blue = Testing::SolidSurface(16, 16, kBlue);
  SurfacePtr whole = Composed(page.get(), blue.get());
  Camera& camera = AddEye({0, 0, -10});
  auto& renderer = world.CreateObject("Second").AddComponent<SpriteRenderer>();
  renderer.sprite = second;
  // At its own size, then shrunk and grown by uneven ratios: drawn in the frame its size is
  // new (scaled for that frame alone), then drawn whole again (from its scaled tiles).
  for (const auto& [pixelsPerUnit, fromTiles] :
       {std::pair{100.f, false}, std::pair{37.f, false}, std::pair{37.f, true},
        std::pair{23.f, false}, std::pair{23.f, true}, std::pair{130.f, false},
        std::pair{130.f, true}}) {
    SCOPED_TRACE(testing::Message() << pixelsPerUnit << " pixels a unit"
                                    << (fromTiles ? ", from tiles" : ", new size"));
    camera.orthographicSize = 100.f / (2 * pixelsPerUnit);
    graphics.retainFrame = !fromTiles;
    Steps(1);
    graphics.retainFrame = true;
    if (fromTiles) {
      EXPECT_GT(first->texture->ScaledCopyCount(), 0);
    }
    // Where it landed: the picture has no black pixels.
    int left = 200, top = 100, right = -1, bottom = -1;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x)
        if (Pixel(x, y) != Testing::kBlack) {
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
    ASSERT_GE(right, left);
    // The whole picture's size on screen (one size however it sits on the pixel grid); a
    // picture larger than the screen is cut by it.
    const float size = 256.f * pixelsPerUnit / 100.f;
    const int w = static_cast<int>(std::lround(size)), h = w;
    const int x0 = static_cast<int>(std::lround(100 - size / 2));
    const int y0 = static_cast<int>(std::lround(50 - size / 2));
    EXPECT_EQ(left, std::max(x0, 0));
    EXPECT_EQ(top, std::max(y0, 0));
    std::vector<std::uint32_t> expected(static_cast<std::size_t>(w) * h);
    ScaleBilinear({static_cast<const std::uint8_t*>(whole->pixels), whole->pitch}, {256, 256}, {},
                  {w, h}, reinterpret_cast<std::uint8_t*>(expected.data()), w * 4);
    int wrong = 0;
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x) {
        const std::uint32_t e = expected[static_cast<std::size_t>(y - y0) * w + (x - x0)];
        const Testing::Rgba want{static_cast<std::uint8_t>(e >> 16),
                                 static_cast<std::uint8_t>(e >> 8), static_cast<std::uint8_t>(e),
                                 255};
        if (Pixel(x, y) != want && wrong++ < 3)
          ADD_FAILURE() << "pixel " << x << "," << y << ": " << Pixel(x, y) << " instead of "
                        << want;
      }
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(StageCopiesTest, AZoomedPictureHoldsTheTilesThatShowSharedWithItsCopyUntilItRests) {
  // Three times its size (768 x 768 pixels), looking at the blue patch (picture pixels 100..115
  // across, 50..65 down): the screen's 200 x 100 pixels cover columns 1 to 3 and rows 0 and 1
  // of the 128-pixel tiles, and of those only tile (2, 1) samples the patch.
  Camera& camera = AddEye({-0.2f, 0.7f, -10});
  camera.orthographicSize = 100.f / (2 * 300.f);
  Transform& eye = camera.GetTransform();
  auto& one = world.CreateObject("First").AddComponent<SpriteRenderer>();
  one.sprite = first;
  auto& two = world.CreateObject("Second").AddComponent<SpriteRenderer>();
  two.sprite = second;
  two.sortingOrder = 1;
  // Dragged by a fraction of a pixel a frame: drawn again each frame, at one size.
  for (int f = 0; f < 3; ++f) {
    eye.SetPosition({-0.2f + 0.001f * static_cast<float>(f), 0.7f, -10});
    Steps(1);
  }
  static_assert(Texture::kScaledTile == 128);
  EXPECT_EQ(first->texture->ScaledCopyCount(), 7);  // six of the picture's, one of the copy's
  EXPECT_EQ(Pixel(100, 50), kBlue);  // the copy, drawn over the picture, shows its patch
  // Left still for half a second, the frame stays on screen and the tiles go.
  Steps(32);
  EXPECT_EQ(first->texture->ScaledCopyCount(), 0);
  EXPECT_EQ(Pixel(100, 50), kBlue);
}

TEST_F(StageCopiesTest, AZoomedPictureWhoseTilesDoNotAllFitIsDrawnWithTheSamePixels) {
  // Three times its size: the 200 x 100 screen shows four of the picture's 128-pixel tiles.
  const Texture& texture = *first->texture;
  const RectF dst{-150, -120, 768, 768};
  auto drawWith = [&](long picturePixels, int& tilesKept) {
    auto budget = std::make_shared<ScaledCopyBudget>(0, picturePixels);
    for (std::int64_t frame = 1; frame <= 3; ++frame) {
      Painter painter(graphics.NativeRenderer(), graphics.ScreenSize(), budget, frame);
      painter.Clear({0, 0, 0, 1});
      painter.DrawTexture(texture, first->rect, dst);
      SDL_RenderFlush(graphics.NativeRenderer());
    }
    tilesKept = texture.ScaledCopyCount();
    return graphics.ReadFrame();
  };
  int roomyTiles = 0, tightTiles = 0;
  SurfacePtr roomy = drawWith(16L * 128 * 128, roomyTiles);
  SurfacePtr tight = drawWith(2L * 128 * 128, tightTiles);
  ASSERT_TRUE(roomy && tight);
  EXPECT_EQ(roomyTiles, 4);
  EXPECT_EQ(tightTiles, 2);  // the other two are scaled for each frame alone
  int differing = 0;
  for (int y = 0; y < roomy->h; ++y)
    for (int x = 0; x < roomy->w; ++x)
      differing += Testing::PixelOf(roomy.get(), x, y) != Testing::PixelOf(tight.get(), x, y);
  EXPECT_EQ(differing, 0);
}

TEST_F(StageCopiesTest, APictureComingToRestAtANewSizeLetsItsTilesOfTheOldSizeGo) {
  const Texture& texture = *first->texture;
  auto budget = std::make_shared<ScaledCopyBudget>(0, 64L * 128 * 128);
  std::int64_t frame = 0;
  auto drawAt = [&](RectF dst, int frames) {
    for (int i = 0; i < frames; ++i) {
      Painter painter(graphics.NativeRenderer(), graphics.ScreenSize(), budget, ++frame);
      painter.Clear({0, 0, 0, 1});
      painter.DrawTexture(texture, first->rect, dst);
      SDL_RenderFlush(graphics.NativeRenderer());
    }
  };
  // Three times its size, then four: the screen shows four tiles at each.
  drawAt({-150, -120, 768, 768}, 3);
  EXPECT_EQ(texture.ScaledCopyCount(), 4);
  drawAt({-150, -120, 1024, 1024}, 3);
  EXPECT_EQ(texture.ScaledCopyCount(), 4);
  EXPECT_EQ(budget->UsedFor(256L * 256), 4L * 128 * 128);
}

}  // namespace
}  // namespace Engine

// The index opened lazily (its sprites' entries read when asked for) against the full reader:
// whatever the full reader takes, the lazy one takes with the same pages and sprites, and the
// damage the full reader refuses is refused too where the scan can see it.
#include "engine/render/AtlasIndex.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Engine {
namespace {

// Turns a sprite into one line of text, so that a single comparison covers its fields and patches
// and a failure prints both sides. Sprite x of the "plain" case becomes "page 1 [0 0 4 4] pivot 0
// 1 ppu 50 border [1 2 3 4]". Floats are written in the shortest form that reads back to the same
// value, so a small difference is not rounded away.
std::string Describe(const AtlasSprite& s) {
  std::string text = fmt::format("page {} [{} {} {} {}] pivot {} {} ppu {} border [{}]", s.page,
                                 s.rect.x, s.rect.y, s.rect.w, s.rect.h, s.pivot.x, s.pivot.y,
                                 s.ppu, fmt::join(s.border, " "));
  for (const AtlasPatch& p : s.patches)
    text += fmt::format(" (page {} [{} {} {} {}] at {} {})", p.page, p.rect.x, p.rect.y, p.rect.w,
                        p.rect.h, p.dx, p.dy);
  return text;
}

// Lists file and set in page order, because sprites refer to pages by their number.
std::string Describe(const std::vector<AtlasPage>& pages) {
  std::string text;
  for (const AtlasPage& p : pages) text += p.file + " in '" + p.set + "'; ";
  return text;
}

TEST(LazyAtlasIndexTest, ReadsWhatTheFullReaderReads) {
  using namespace std::string_view_literals;
  // The texts are string views because one of them has zero bytes after the index: the sv suffix
  // keeps its full length, where a plain C string would end at the first zero. The cases vary the
  // order of keys, the escapes, brackets inside strings and white space, which a scan that does
  // not parse each entry could trip over.
  const struct {
    const char* label;
    std::string_view text;
  } cases[] = {
      {"a byte-order mark before it",
       "\xEF\xBB\xBF{\"format\":\"doubletake-atlas\",\"version\":1,\"pages\":[\"a.png\"],"
       "\"sprites\":{\"x\":{\"page\":0,\"rect\":[0,0,1,1]}}}"},
      {"zero bytes after it",
       "{\"format\":\"doubletake-atlas\",\"version\":1,\"pages\":[\"a.png\"],\"sprites\":{}}\n\0\0x"sv},
      {"plain", R"({"format":"doubletake-atlas","version":1,"pages":["a.png","b.png"],
                   "sprites":{"x":{"page":1,"rect":[0,0,4,4],"pivot":[0,1],"ppu":50,
                                   "border":[1,2,3,4]}}})"},
      {"sprites before the pages and sets",
       R"({"sprites":{"x":{"rect":[1,2,3,4],"page":1}},"sets":{"round":[1]},
           "pages":["a.png","b.png"],"version":1,"format":"doubletake-atlas"})"},
      {"names and strings with escapes and brackets",
       R"({"format":"doubletake-atlas","version":1,"pages":["a \"{[.png"],
           "note":"}]\\\"{","sprites":{"x\u00e9\"y":{"page":0,"rect":[0,0,4,4]},
           "}":{"page":0,"rect":[0,0,2,2],"extra":{"deep":[[{"a":"]"}]]}}}})"},
      {"patches and a page written as another number are read at once",
       R"({"format":"doubletake-atlas","version":1,"pages":["a.png","b.png"],
           "sprites":{"copy":{"page":0,"rect":[0,0,8,8],
                              "patches":[{"page":1,"rect":[0,0,2,2],"at":[1,1]}]},
                      "odd":{"page":-0,"rect":[0,0,2,2]}}})"},
      {"a later name wins", R"({"format":"doubletake-atlas","version":1,"pages":["a.png"],
                                "sprites":{"x":{"page":0,"rect":[0,0,1,1]},
                                           "x":{"page":0,"rect":[0,0,2,2]}}})"},
      {"white space everywhere",
       " \n{ \"format\" : \"doubletake-atlas\" ,\t\"version\" : 1 ,"
       " \"pages\" : [ \"a.png\" ] , \"sprites\" : { \"x\" : {"
       " \"page\" : 0 , \"rect\" : [ 0 , 0 , 3 , 3 ] } } }\r\n"},
      {"no sprites at all", R"({"format":"doubletake-atlas","version":1,"pages":["a.png"],
                                "sprites":{}})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::string error;
    // The full reader sets the expectation, so a case it refuses stops the test before the lazy
    // reader is judged.
    const std::optional<AtlasIndex> full = AtlasIndex::Parse(c.text, error);
    ASSERT_TRUE(full) << error;
    const std::optional<LazyAtlasIndex> lazy = LazyAtlasIndex::Open(std::string(c.text), error);
    ASSERT_TRUE(lazy) << error;
    EXPECT_EQ(Describe(lazy->pages), Describe(full->pages));
    // Equal counts together with each name being found below mean that the lazy index has no
    // sprite too many. With a name listed twice both must end up with one sprite, the later 2 x 2
    // one.
    ASSERT_EQ(lazy->sprites.size(), full->sprites.size());
    for (const auto& [name, sprite] : full->sprites) {
      const auto found = lazy->sprites.find(name);
      ASSERT_NE(found, lazy->sprites.end()) << name;
      // The page is known from the opening alone, before the sprite's entry has been read.
      EXPECT_EQ(found->second.page, sprite.page) << name;
      // Only here is the entry itself asked for, out of the text the index was opened with.
      const std::optional<AtlasSprite> read = lazy->ReadSprite(name, found->second, error);
      ASSERT_TRUE(read) << name << ": " << error;
      EXPECT_EQ(Describe(*read), Describe(sprite)) << name;
    }
  }
}

TEST(LazyAtlasIndexTest, RefusesTheDamageItsScanSees) {
  // Each text must be refused by Open() itself, with no sprite asked for, and the message must
  // contain the fault. Page numbers start at 0, so with one page only page 0 exists: the set [0,2]
  // fails on its second entry. The 2 x 2 patch placed at 3,3 would reach 5 in a sprite only 4
  // wide; it is found this early because a sprite with patches is read at once.
  const struct {
    const char* label;
    const char* text;
    const char* fault;
  } cases[] = {
      {"empty", "", "damaged"},
      {"cut short", R"({"format":"doubletake-atlas","version":1,"pages":["a.png"],"sprites":{"x")",
       "damaged"},
      {"a string not closed", R"({"format":"doubletake-atlas","pages":["a.png)", "damaged"},
      {"brackets crossed", R"({"format":"doubletake-atlas","version":1,"pages":["a.png"],
                              "sprites":{"x":{"page":0,"rect":[0,0,1,1}}})",
       "damaged"},
      {"something after the index",
       R"({"format":"doubletake-atlas","version":1,"pages":["a.png"],"sprites":{}} {})", "damaged"},
      {"not an object", "[1, 2]", "not a JSON object"},
      {"no sprites", R"({"format":"doubletake-atlas","version":1,"pages":["a.png"]})", "sprites"},
      {"a page past the pages", R"({"format":"doubletake-atlas","version":1,"pages":["a.png"],
                                   "sprites":{"x":{"page":3,"rect":[0,0,1,1]}}})",
       "sprite 'x' page names page 3 of 1"},
      {"a patch outside its sprite", R"({"format":"doubletake-atlas","version":1,"pages":["a.png"],
           "sprites":{"x":{"page":0,"rect":[0,0,4,4],
                           "patches":[{"page":0,"rect":[0,0,2,2],"at":[3,3]}]}}})",
       "does not fit"},
      {"a page that is not a whole number",
       R"({"format":"doubletake-atlas","version":1,"pages":["a.png"],
           "sprites":{"x":{"page":"0","rect":[0,0,1,1]}}})",
       "whole number"},
      {"a set of a page that is not there",
       R"({"format":"doubletake-atlas","version":1,"pages":["a.png"],"sets":{"menus":[0,2]},
           "sprites":{}})",
       "set 'menus' page names page 2 of 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // A fresh string for each case, so a message left from the one before cannot satisfy the
    // check.
    std::string error;
    EXPECT_FALSE(LazyAtlasIndex::Open(c.text, error));
    EXPECT_NE(error.find(c.fault), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace Engine

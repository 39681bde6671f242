#pragma once
// The JSON index of an atlas (docs/atlas-format.md) as read, before any page is touched.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Geometry.h"

namespace Engine {

struct AtlasPatch {
  int page = 0;
  RectI rect;
  int dx = 0, dy = 0;  // the patch's top-left from the sprite's top-left
};

struct AtlasSprite {
  int page = 0;
  RectI rect;
  Vec2 pivot{0.5f, 0.5f};
  float ppu = 100;
  std::array<int, 4> border{0, 0, 0, 0};
  std::vector<AtlasPatch> patches;
};

struct AtlasPage {
  std::string file;  // as written in the index
  std::string set;   // "" for none named
};

// An index opened for the few sprites a screen asks for: the pages and sets are read at once,
// and each sprite's name and page, but the rest of its entry only when it is first asked for
// (ReadSprite), so an atlas of thousands of stage thumbnails opens at the cost of one scan of
// its text. A sprite with patches, or whose page is not written as a plain whole number, is read
// in full at once. A fault in a sprite read later is that sprite's alone.
struct LazyAtlasIndex {
  struct Entry {
    int page = 0;
    std::optional<AtlasSprite> read;  // when read in full at once
    std::size_t from = 0, size = 0;   // the entry's text
    bool readAtOnce = false;
  };
  std::vector<AtlasPage> pages;
  std::map<std::string, Entry> sprites;
  std::string text;

  // As AtlasIndex::Parse, but only the names, the pages of the sprites and the entries read at
  // once are checked.
  static std::optional<LazyAtlasIndex> Open(std::string text, std::string& error);
  // The sprite of `entry` (named `name`) in full; none with `error` naming the fault. The
  // entries may have been moved out of `sprites`; the text stays.
  std::optional<AtlasSprite> ReadSprite(const std::string& name, const Entry& entry,
                                        std::string& error) const;
};

struct AtlasIndex {
  std::vector<AtlasPage> pages;
  std::map<std::string, AtlasSprite> sprites;

  // The index, or none with `error` saying whether the text is damaged (not JSON) or malformed
  // and naming the fault.
  static std::optional<AtlasIndex> Parse(std::string_view text, std::string& error);
};

}  // namespace Engine

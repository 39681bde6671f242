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

struct AtlasIndex {
  std::vector<AtlasPage> pages;
  std::map<std::string, AtlasSprite> sprites;

  // The index, or none with `error` saying whether the text is damaged (not JSON) or malformed
  // and naming the fault.
  static std::optional<AtlasIndex> Parse(std::string_view text, std::string& error);
};

}  // namespace Engine

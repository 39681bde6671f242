#pragma once
// Writing and reading our sprite-atlas index (a JSON file beside its PNG pages), and packing
// rectangles onto a page.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Image.h"

namespace StageGen {

struct AtlasPatch {
  int page = 0;
  RectI rect;
  int atX = 0, atY = 0;
};

struct AtlasSprite {
  int page = 0;
  RectI rect;
  double pivotX = 0.5, pivotY = 0.5;
  int ppu = 100;
  std::vector<AtlasPatch> patches;
};

struct AtlasIndex {
  std::vector<std::string> pages;
  std::map<std::string, AtlasSprite> sprites;
};

// The resource name (in StageImages/, without extension) of one stage's own atlas: the stage's
// pages and sprites as its story's atlas has them, for a game that opens a single stage.
std::string StageAtlasName(int storyId, const std::string& pictureName);

nlohmann::json AtlasToJson(const AtlasIndex& atlas);
// `compact`: on one line, for the many small indexes of single stages.
bool WriteAtlas(const std::filesystem::path& file, const AtlasIndex& atlas, std::string& error,
                bool compact = false);
bool ReadAtlas(const std::filesystem::path& file, AtlasIndex& atlas, std::string& error);
// The index's text; false with a message naming `file` when it is not an atlas index.
bool ParseAtlas(std::string_view text, const std::string& file, AtlasIndex& atlas,
                std::string& error);

// Shelf packing: places each size on a page `width` wide, returns top-left corners in input order
// and the page height needed. `gap` pixels between neighbours.
std::vector<std::pair<int, int>> PackShelves(const std::vector<std::pair<int, int>>& sizes,
                                             int width, int gap, int& height);

// Decodes a sprite (its rect on its page, then its patches) from pages already loaded.
Image ComposeSprite(const AtlasSprite& sprite, const std::vector<Image>& pages);

}  // namespace StageGen

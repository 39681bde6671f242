/*
 * Turns an atlas index into JSON and back, packs rectangles onto a page and rebuilds a sprite's
 * picture from loaded pages. Writing and reading share one layout, so a field added to one side
 * needs its counterpart on the other. Page numbers in sprites and patches are indexes into the
 * page list, and ComposeSprite expects the images in that same order.
 */
#include "Atlas.h"

#include <algorithm>
#include <fstream>
#include <numeric>

namespace StageGen {

using nlohmann::json;

json AtlasToJson(const AtlasIndex& atlas) {
  json sprites = json::object();
  for (const auto& [name, s] : atlas.sprites) {
    json j = {{"page", s.page},
              {"rect", {s.rect.x, s.rect.y, s.rect.w, s.rect.h}},
              {"pivot", {s.pivotX, s.pivotY}},
              {"ppu", s.ppu}};
    if (!s.patches.empty()) {
      json patches = json::array();
      for (const AtlasPatch& p : s.patches)
        patches.push_back({{"page", p.page},
                           {"rect", {p.rect.x, p.rect.y, p.rect.w, p.rect.h}},
                           {"at", {p.atX, p.atY}}});
      j["patches"] = patches;
    }
    sprites[name] = j;
  }
  return {
      {"format", "doubletake-atlas"}, {"version", 1}, {"pages", atlas.pages}, {"sprites", sprites}};
}

bool WriteAtlas(const std::filesystem::path& file, const AtlasIndex& atlas, std::string& error) {
  std::ofstream out(file, std::ios::binary);
  out << AtlasToJson(atlas).dump(1) << "\n";
  // One test after writing covers a file that did not open as well as a failed write.
  if (!out) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

static RectI RectFrom(const json& j) {
  return {j.at(0).get<int>(), j.at(1).get<int>(), j.at(2).get<int>(), j.at(3).get<int>()};
}

bool ReadAtlas(const std::filesystem::path& file, AtlasIndex& atlas, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "missing atlas " + file.string();
    return false;
  }
  try {
    const json j = json::parse(in);
    // The defaults make a missing format or version fail this test instead of throwing.
    if (j.value("format", "") != "doubletake-atlas" || j.value("version", 0) != 1) {
      error = "not a doubletake atlas: " + file.string();
      return false;
    }
    // Cleared only once the header is accepted; an error further on leaves the index partly
    // filled.
    atlas = {};
    atlas.pages = j.at("pages").get<std::vector<std::string>>();
    for (const auto& [name, s] : j.at("sprites").items()) {
      AtlasSprite sp;
      sp.page = s.at("page").get<int>();
      sp.rect = RectFrom(s.at("rect"));
      if (s.contains("pivot")) {
        sp.pivotX = s["pivot"].at(0).get<double>();
        sp.pivotY = s["pivot"].at(1).get<double>();
      }
      sp.ppu = s.value("ppu", 100);
      if (s.contains("patches"))
        for (const json& p : s["patches"])
          sp.patches.push_back({p.at("page").get<int>(), RectFrom(p.at("rect")),
                                p.at("at").at(0).get<int>(), p.at("at").at(1).get<int>()});
      atlas.sprites[name] = sp;
    }
  } catch (const std::exception& e) {
    error = "damaged atlas " + file.string() + ": " + e.what();
    return false;
  }
  return true;
}

std::vector<std::pair<int, int>> PackShelves(const std::vector<std::pair<int, int>>& sizes,
                                             int width, int gap, int& height) {
  // Tallest first, so each shelf is as high as its first item. With width 100 and gap 2, sizes
  // 30x10, 50x20 and 40x20 land at (0,22), (0,0) and (52,0), and the height is 32.
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return sizes[a].second > sizes[b].second; });
  std::vector<std::pair<int, int>> at(sizes.size());
  int x = 0, y = 0, shelf = 0;
  for (size_t i : order) {
    const auto [w, h] = sizes[i];
    // Without x > 0 an item wider than the page would open a new shelf below an empty one.
    if (x > 0 && x + w > width) {
      x = 0;
      y += shelf + gap;
      shelf = 0;
    }
    at[i] = {x, y};
    x += w + gap;
    shelf = std::max(shelf, h);
  }
  height = y + shelf;
  return at;
}

// Patches are laid over the base in list order, so a later one wins where they overlap. A page
// number outside the list throws.
Image ComposeSprite(const AtlasSprite& sprite, const std::vector<Image>& pages) {
  const Image& base = pages.at(static_cast<size_t>(sprite.page));
  Image out = base.Crop(sprite.rect);
  for (const AtlasPatch& p : sprite.patches)
    out.Blit(pages.at(static_cast<size_t>(p.page)).Crop(p.rect), p.atX, p.atY);
  return out;
}

}  // namespace StageGen

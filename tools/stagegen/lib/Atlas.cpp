/*
 * Turns an atlas index into JSON text and back, lays rectangles out on a page, and cuts sprites
 * from loaded pages. WriteAtlas saves what AtlasToJson builds; ReadAtlas loads the whole file and
 * leaves the decoding to ParseAtlas, so the writer and that parser must agree on keys and version.
 * Sprites refer to pages by number, so ComposeSprite needs its images in the order of the index's
 * page list.
 */
#include "Atlas.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <numeric>
#include <sstream>
#include <stdexcept>

namespace StageGen {

using nlohmann::json;

std::string StageAtlasName(int storyId, const std::string& pictureName) {
  return "AtlasStory_" + std::to_string(storyId) + "_" + pictureName;
}

json AtlasToJson(const AtlasIndex& atlas) {
  json sprites = json::object();
  for (const auto& [name, s] : atlas.sprites) {
    json j = {{"page", s.page},
              {"rect", {s.rect.x, s.rect.y, s.rect.w, s.rect.h}},
              {"pivot", {s.pivotX, s.pivotY}},
              {"ppu", s.ppu}};
    // Left out when empty; ParseAtlas reads a missing key as no patches.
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

bool WriteAtlas(const std::filesystem::path& file, const AtlasIndex& atlas, std::string& error,
                bool compact) {
  std::ofstream out(file, std::ios::binary);
  out << AtlasToJson(atlas).dump(compact ? -1 : 1) << "\n";
  // Also catches a file that could not be opened, since writing to it leaves the stream failed.
  if (!out) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

namespace {

// A whole number in an int's range: a larger one, or one with a fraction, has no int to become.
int Int(const json& j) {
  // The type is tested first, so 2.0 is refused as well as 2.5. 3000000000 is an integer in JSON
  // but too large for an int.
  if (!j.is_number_integer() || j < std::numeric_limits<int>::min() ||
      j > std::numeric_limits<int>::max())
    throw std::runtime_error(j.dump() + " is not a whole number");
  return j.get<int>();
}

RectI RectFrom(const json& j) {
  return {Int(j.at(0)), Int(j.at(1)), Int(j.at(2)), Int(j.at(3))};
}

}  // namespace

bool ReadAtlas(const std::filesystem::path& file, AtlasIndex& atlas, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "missing atlas " + file.string();
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseAtlas(text.str(), file.string(), atlas, error);
}

// Helpers and the JSON library throw on bad content, and the catch turns that into a message. A
// failure past the header can leave `atlas` partly filled, so use it only after true.
bool ParseAtlas(std::string_view text, const std::string& file, AtlasIndex& atlas,
                std::string& error) {
  try {
    const json j = json::parse(text);
    // contains() must come before the [] lookup, which is undefined for a missing key on a const
    // object.
    if (j.value("format", "") != "doubletake-atlas" || !j.contains("version") ||
        j["version"] != 1) {
      error = "not a doubletake atlas: " + file;
      return false;
    }
    atlas = {};
    atlas.pages = j.at("pages").get<std::vector<std::string>>();
    for (const auto& [name, s] : j.at("sprites").items()) {
      AtlasSprite sp;
      sp.page = Int(s.at("page"));
      sp.rect = RectFrom(s.at("rect"));
      // Absent optional keys keep the defaults of AtlasSprite.
      if (s.contains("pivot")) {
        sp.pivotX = s["pivot"].at(0).get<double>();
        sp.pivotY = s["pivot"].at(1).get<double>();
      }
      if (s.contains("ppu")) sp.ppu = Int(s["ppu"]);
      if (s.contains("patches"))
        for (const json& p : s["patches"])
          sp.patches.push_back({Int(p.at("page")), RectFrom(p.at("rect")), Int(p.at("at").at(0)),
                                Int(p.at("at").at(1))});
      atlas.sprites[name] = sp;
    }
  } catch (const std::exception& e) {
    error = "damaged atlas " + file + ": " + e.what();
    return false;
  }
  return true;
}

// Fills rows from the tallest size down. With width 110 and gap 2, sizes 60x20, 50x40 and 50x30
// land at (0,42), (0,0) and (52,0), and the height is 62.
std::vector<std::pair<int, int>> PackShelves(const std::vector<std::pair<int, int>>& sizes,
                                             int width, int gap, int& height) {
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return sizes[a].second > sizes[b].second; });
  std::vector<std::pair<int, int>> at(sizes.size());
  int x = 0, y = 0, shelf = 0;
  for (size_t i : order) {
    const auto [w, h] = sizes[i];
    // The x > 0 test keeps a size wider than the page from opening an empty shelf; it is placed at
    // the left edge and overhangs.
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

Image ComposeSprite(const AtlasSprite& sprite, const std::vector<Image>& pages) {
  // at() throws for a page that isn't loaded, including a negative number, which the cast makes
  // huge.
  const Image& base = pages.at(static_cast<size_t>(sprite.page));
  Image out = base.Crop(sprite.rect);
  for (const AtlasPatch& p : sprite.patches)
    out.Blit(pages.at(static_cast<size_t>(p.page)).Crop(p.rect), p.atX, p.atY);
  return out;
}

}  // namespace StageGen

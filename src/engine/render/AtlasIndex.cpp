#include "engine/render/AtlasIndex.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Engine {

namespace {

using nlohmann::json;

// Thrown while reading the index; the message names what is wrong.
struct IndexError {
  std::string what;
};

int ReadInt(const json& value, const std::string& what) {
  if (!value.is_number_integer()) throw IndexError{what + " must be a whole number"};
  const auto v = value.get<long long>();
  if (v < -1'000'000'000 || v > 1'000'000'000) throw IndexError{what + " is out of range"};
  return static_cast<int>(v);
}

float ReadFloat(const json& value, const std::string& what) {
  if (!value.is_number()) throw IndexError{what + " must be a number"};
  // A number past a float's range would become infinite.
  const double v = value.get<double>();
  if (!(std::abs(v) <= std::numeric_limits<float>::max()))
    throw IndexError{what + " is out of range"};
  return static_cast<float>(v);
}

const json& Array(const json& value, std::size_t size, const std::string& what) {
  if (!value.is_array() || value.size() != size)
    throw IndexError{what + " must be an array of " + std::to_string(size) + " numbers"};
  return value;
}

RectI ReadRect(const json& value, const std::string& what) {
  const json& a = Array(value, 4, what);
  const RectI r{ReadInt(a[0], what), ReadInt(a[1], what), ReadInt(a[2], what), ReadInt(a[3], what)};
  if (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0)
    throw IndexError{what + " must have a non-negative corner and a positive size"};
  return r;
}

int ReadPage(const json& value, std::size_t pageCount, const std::string& what) {
  const int page = ReadInt(value, what);
  if (page < 0 || static_cast<std::size_t>(page) >= pageCount)
    throw IndexError{what + " names page " + std::to_string(page) + " of " +
                     std::to_string(pageCount)};
  return page;
}

AtlasSprite ReadSprite(const std::string& name, const json& value, std::size_t pageCount) {
  const std::string where = "sprite '" + name + "'";
  if (!value.is_object()) throw IndexError{where + " must be an object"};
  AtlasSprite entry;
  if (!value.contains("page") || !value.contains("rect"))
    throw IndexError{where + " needs a page and a rect"};
  entry.page = ReadPage(value["page"], pageCount, where + " page");
  entry.rect = ReadRect(value["rect"], where + " rect");
  if (value.contains("pivot")) {
    const json& p = Array(value["pivot"], 2, where + " pivot");
    entry.pivot = {ReadFloat(p[0], where + " pivot"), ReadFloat(p[1], where + " pivot")};
  }
  if (value.contains("ppu")) {
    entry.ppu = ReadFloat(value["ppu"], where + " ppu");
    if (!(entry.ppu > 0)) throw IndexError{where + " ppu must be positive"};
  }
  if (value.contains("border")) {
    const json& b = Array(value["border"], 4, where + " border");
    for (std::size_t i = 0; i < 4; ++i) {
      entry.border[i] = ReadInt(b[i], where + " border");
      if (entry.border[i] < 0) throw IndexError{where + " border must not be negative"};
    }
  }
  if (value.contains("patches")) {
    const json& patches = value["patches"];
    if (!patches.is_array()) throw IndexError{where + " patches must be an array"};
    for (std::size_t i = 0; i < patches.size(); ++i) {
      const std::string at = where + " patch " + std::to_string(i);
      const json& p = patches[i];
      if (!p.is_object() || !p.contains("page") || !p.contains("rect") || !p.contains("at"))
        throw IndexError{at + " needs a page, a rect and an at"};
      AtlasPatch patch;
      patch.page = ReadPage(p["page"], pageCount, at + " page");
      patch.rect = ReadRect(p["rect"], at + " rect");
      const json& to = Array(p["at"], 2, at + " at");
      patch.dx = ReadInt(to[0], at + " at");
      patch.dy = ReadInt(to[1], at + " at");
      if (patch.dx < 0 || patch.dy < 0 || patch.dx + patch.rect.w > entry.rect.w ||
          patch.dy + patch.rect.h > entry.rect.h)
        throw IndexError{at + " does not fit inside the sprite"};
      entry.patches.push_back(patch);
    }
  }
  return entry;
}

}  // namespace

std::optional<AtlasIndex> AtlasIndex::Parse(std::string_view text, std::string& error) {
  AtlasIndex atlas;
  try {
    const json index = json::parse(text);
    if (!index.is_object()) throw IndexError{"the index is not a JSON object"};
    if (index.value("format", std::string()) != "doubletake-atlas")
      throw IndexError{"the format is not doubletake-atlas"};
    if (!index.contains("version") || !index["version"].is_number_integer() ||
        index["version"].get<int>() != 1)
      throw IndexError{"only version 1 is understood"};
    if (!index.contains("pages") || !index["pages"].is_array() || index["pages"].empty())
      throw IndexError{"pages must be a non-empty array of file names"};
    for (const json& page : index["pages"]) {
      if (!page.is_string() || page.get<std::string>().empty())
        throw IndexError{"pages must be a non-empty array of file names"};
      atlas.pages.push_back({page.get<std::string>(), ""});
    }
    if (index.contains("sets")) {
      const json& sets = index["sets"];
      if (!sets.is_object()) throw IndexError{"sets must be an object"};
      for (const auto& [set, pages] : sets.items()) {
        if (!pages.is_array()) throw IndexError{"set '" + set + "' must be an array of pages"};
        for (const json& page : pages)
          atlas
              .pages[static_cast<std::size_t>(
                  ReadPage(page, atlas.pages.size(), "set '" + set + "' page"))]
              .set = set;
      }
    }
    if (!index.contains("sprites") || !index["sprites"].is_object())
      throw IndexError{"sprites must be an object"};
    for (const auto& [name, value] : index["sprites"].items())
      atlas.sprites.emplace(name, ReadSprite(name, value, atlas.pages.size()));
  } catch (const json::exception& e) {
    error = std::string("damaged: ") + e.what();
    return std::nullopt;
  } catch (const IndexError& e) {
    error = "malformed: " + e.what;
    return std::nullopt;
  }
  return atlas;
}

}  // namespace Engine

// An atlas index (packaged, or a designer stage's part of a story atlas): read, written in the
// format the content generator writes, read again; and opened lazily, as the game opens it, with
// the same pages and sprites wherever the full reader takes the text.
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "RoundTrip.h"
#include "engine/render/AtlasIndex.h"

namespace {

using Engine::AtlasIndex;
using FuzzRoundTrip::Bits;

std::string Describe(const Engine::RectI& r) {
  return fmt::format("[{} {} {} {}]", r.x, r.y, r.w, r.h);
}

// Names, files and sets carry their lengths, so text containing the separators cannot make two
// different indexes read alike. For example, a page file "a" in no set gives " [1] a in [0] ;".
std::string Describe(const AtlasIndex& atlas) {
  std::string text = "pages";
  for (const Engine::AtlasPage& page : atlas.pages)
    text +=
        fmt::format(" [{}] {} in [{}] {};", page.file.size(), page.file, page.set.size(), page.set);
  for (const auto& [name, s] : atlas.sprites) {
    text += fmt::format(" sprite [{}] {}: page {} {} pivot {} {} ppu {} border [{}] patches",
                        name.size(), name, s.page, Describe(s.rect), Bits(s.pivot.x),
                        Bits(s.pivot.y), Bits(s.ppu), fmt::join(s.border, " "));
    for (const Engine::AtlasPatch& p : s.patches)
      text += fmt::format(" (page {} {} at {} {})", p.page, Describe(p.rect), p.dx, p.dy);
  }
  return text;
}

// Four numbers in braces become a JSON array, since nlohmann::json makes an object only from pairs
// that begin with a string.
nlohmann::json Write(const Engine::RectI& r) {
  return {r.x, r.y, r.w, r.h};
}

std::string Write(const AtlasIndex& atlas) {
  nlohmann::json pages = nlohmann::json::array();
  // Turns the set name held by each page into lists of page numbers. If pages 0 and 2 belong to
  // set "a" and page 1 to none, this gives {"a": [0, 2]}.
  nlohmann::json sets = nlohmann::json::object();
  for (std::size_t i = 0; i < atlas.pages.size(); ++i) {
    pages.push_back(atlas.pages[i].file);
    // The first push_back for a set finds a null value and turns it into an array, so no list has
    // to be prepared.
    if (!atlas.pages[i].set.empty()) sets[atlas.pages[i].set].push_back(i);
  }
  nlohmann::json sprites = nlohmann::json::object();
  for (const auto& [name, s] : atlas.sprites) {
    nlohmann::json& out = sprites[name];
    out = {{"page", s.page},
           {"rect", Write(s.rect)},
           {"pivot", {s.pivot.x, s.pivot.y}},
           {"ppu", s.ppu},
           {"border", s.border}};
    // Without patches the key is left out, so the reader also meets sprites that lack it.
    if (!s.patches.empty()) {
      nlohmann::json& patches = out["patches"];
      for (const Engine::AtlasPatch& p : s.patches)
        patches.push_back({{"page", p.page}, {"rect", Write(p.rect)}, {"at", {p.dx, p.dy}}});
    }
  }
  return nlohmann::json{{"format", "doubletake-atlas"},
                        {"version", 1},
                        {"pages", pages},
                        {"sets", sets},
                        {"sprites", sprites}}
      .dump();
}

// The lazy reader's view of the index, every sprite read in full, described as Describe does.
std::string DescribeLazy(const Engine::LazyAtlasIndex& lazy, std::string_view text) {
  AtlasIndex read;
  read.pages = lazy.pages;
  for (const auto& [name, entry] : lazy.sprites) {
    std::string error;
    // Open leaves each sprite as an entry; its fields are read here. Refusing one now is a
    // failure, because the full reader has already accepted the same text.
    std::optional<Engine::AtlasSprite> sprite = lazy.ReadSprite(name, entry, error);
    if (!sprite) FuzzRoundTrip::Fail("a sprite the full reader took is refused: " + error, text);
    // The page is held twice, in the entry and in the sprite read from it, and the two must agree.
    if (sprite->page != entry.page) FuzzRoundTrip::Fail("a sprite's page differs", text);
    read.sprites.emplace(name, *sprite);
  }
  return Describe(read);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const std::string_view text = FuzzRoundTrip::Text(data, size);
  const auto first = AtlasIndex::Parse(text, error);
  // Open runs before the result of Parse is checked, so the lazy reader also gets texts the full
  // reader refuses. Those are not compared.
  const auto lazy = Engine::LazyAtlasIndex::Open(std::string(text), error);
  if (!first) return 0;
  FuzzRoundTrip::RequireRead(lazy.has_value(), error, text);
  FuzzRoundTrip::RequireSame(Describe(*first), DescribeLazy(*lazy, text), text);
  const std::string written = Write(*first);
  const auto second = AtlasIndex::Parse(written, error);
  FuzzRoundTrip::RequireRead(second.has_value(), error, written);
  FuzzRoundTrip::RequireSame(Describe(*first), Describe(*second), written);
  return 0;
}

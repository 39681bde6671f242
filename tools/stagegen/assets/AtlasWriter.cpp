/*
 * Collects sprites, packs them onto pages and writes the pages as PNG files together with a JSON
 * index. Callers add sprites, dropping duplicate images through AddUnique if they wish, may assign
 * them to sets, and then call Write. Write checks sizes, asks Pack for a page and position per
 * sprite, draws and encodes each page, and writes the index last. Placements are stored in the
 * same order as the sprites, and that shared position links the two throughout. Sorting before
 * packing and before indexing keeps the output repeatable.
 */
#include "AtlasWriter.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <span>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "AssetFiles.h"

namespace StageGen::Assets {
namespace {

// Transparent gap between sprites; the outer pixel ring of each sprite is repeated into it so
// that filtering at a sprite's edge never samples its neighbour.
constexpr int kPadding = 2;

// Hashes the pixel memory four bytes at a time. Equal hashes merely mark candidates, which
// AddUnique confirms with SameImage.
std::uint64_t HashImage(cairo_surface_t* s) {
  const int h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  std::uint64_t hash = 1469598103934665603ull;
  for (int i = 0; i + 4 <= h * stride; i += 4) {
    std::uint32_t word;
    std::memcpy(&word, data + i, 4);
    hash ^= word;
    hash *= 1099511628211ull;
  }
  // Mixes in the size, so blank 8 x 2 and 4 x 4 images, which hold the same 64 zero bytes, still
  // hash differently.
  return hash ^ (static_cast<std::uint64_t>(cairo_image_surface_get_width(s)) << 32) ^
         static_cast<std::uint64_t>(h);
}

// Sizes are compared before the bytes because memcmp reads the same length, taken from a, out of
// both images.
bool SameImage(cairo_surface_t* a, cairo_surface_t* b) {
  const int h = cairo_image_surface_get_height(a);
  return cairo_image_surface_get_width(a) == cairo_image_surface_get_width(b) &&
         h == cairo_image_surface_get_height(b) &&
         std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(b),
                     static_cast<std::size_t>(h * cairo_image_surface_get_stride(a))) == 0;
}

// Cairo calls this repeatedly with pieces of the PNG; closure is the vector that EncodePng passed
// in.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

// Repeats the sprite's edge pixels into the padding around it on the page.
void Extrude(cairo_t* page, cairo_surface_t* image, int x, int y) {
  const int w = cairo_image_surface_get_width(image);
  const int h = cairo_image_surface_get_height(image);
  cairo_save(page);
  // Replaces the page's pixels instead of blending, so translucent sprite pixels arrive unchanged.
  cairo_set_operator(page, CAIRO_OPERATOR_SOURCE);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(image);
  // Outside the image, this mode returns the nearest edge pixel, which is what fills the ring
  // around the sprite.
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  cairo_matrix_t m;
  // A pattern matrix maps page coordinates to image coordinates, hence the negative offsets.
  cairo_matrix_init_translate(&m, -x, -y);
  cairo_pattern_set_matrix(pattern, &m);
  cairo_set_source(page, pattern);
  // Half the padding goes on each side: a 10 x 10 sprite at (1, 1) fills the 12 x 12 square from
  // (0, 0).
  cairo_rectangle(page, x - kPadding / 2, y - kPadding / 2, w + kPadding, h + kPadding);
  cairo_fill(page);
  cairo_pattern_destroy(pattern);
  cairo_restore(page);
}

}  // namespace

std::vector<std::uint8_t> EncodePng(cairo_surface_t* surface) {
  std::vector<std::uint8_t> bytes;
  if (cairo_surface_write_to_png_stream(surface, AppendBytes, &bytes) != CAIRO_STATUS_SUCCESS) {
    // An empty result is the failure signal that Write tests for, so a partly written PNG must not
    // remain.
    bytes.clear();
  }
  return bytes;
}

void AtlasWriter::Add(AtlasSprite sprite) {
  // Must come before push_back: the current size is the index the sprite is about to get, and its
  // image has not been moved away yet.
  byHash_.emplace(HashImage(sprite.image.get()), sprites_.size());
  sprites_.push_back(std::move(sprite));
}

// Returns the name under which the image is stored, which for a duplicate is the earlier sprite's
// name. Callers must refer to the returned name, since the requested one may not exist.
std::string AtlasWriter::AddUnique(std::string name, SurfacePtr image) {
  const std::uint64_t hash = HashImage(image.get());
  const auto [first, last] = byHash_.equal_range(hash);
  for (auto it = first; it != last; ++it) {
    if (SameImage(sprites_[it->second].image.get(), image.get())) return sprites_[it->second].name;
  }
  Add(AtlasSprite{.name = name, .image = std::move(image)});
  return name;
}

// Changes the first sprite with this name and returns false if there is none.
bool AtlasWriter::PutInSet(const std::string& name, const std::string& set) {
  for (AtlasSprite& sprite : sprites_)
    if (sprite.name == name) {
      sprite.set = set;
      return true;
    }
  return false;
}

std::vector<AtlasWriter::Placement> AtlasWriter::Pack(
    std::vector<std::array<int, 2>>& pageSizes) const {
  // Shelf packing, a set at a time and tallest first; ties broken by name so the layout never
  // depends on order of insertion quirks.
  std::vector<std::size_t> order(sprites_.size());
  std::iota(order.begin(), order.end(), 0);
  auto width = [&](std::size_t i) {
    return cairo_image_surface_get_width(sprites_[i].image.get());
  };
  auto height = [&](std::size_t i) {
    return cairo_image_surface_get_height(sprites_[i].image.get());
  };
  // The set comes first so that its sprites lie next to each other, which the grouping loop below
  // relies on.
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (sprites_[a].set != sprites_[b].set) return sprites_[a].set < sprites_[b].set;
    if (height(a) != height(b)) return height(a) > height(b);
    if (width(a) != width(b)) return width(a) > width(b);
    return sprites_[a].name < sprites_[b].name;
  });
  // One set's sprites in shelves at most `shelfWidth` wide; the pages' total area.
  struct Layout {
    std::vector<Placement> placements;  // in the set's order, pages counted from 0
    std::vector<std::array<int, 2>> pageSizes;
    long area = 0;
  };
  auto shelves = [&](std::span<const std::size_t> set, int shelfWidth) {
    Layout layout;
    int page = -1, x = 0, y = 0, shelf = 0;
    for (std::size_t i : set) {
      const int w = width(i) + kPadding, h = height(i) + kPadding;
      // With a shelf width of 256 and padded sprites 100 wide, two fit at x 0 and 100; the third
      // would reach 300, so it starts a new shelf below the tallest sprite of the last one.
      if (page >= 0 && x + w > shelfWidth) {
        x = 0;
        y += shelf;
        shelf = 0;
      }
      // Also opens the first page, as page starts at -1. The sprite that no longer fits goes to
      // the top left of the new page.
      if (page < 0 || y + h > maxPageHeight_) {
        ++page;
        layout.pageSizes.push_back({0, 0});
        x = y = shelf = 0;
      }
      // Records the sprite's own corner, inside its share of the padding.
      layout.placements.push_back({page, x + kPadding / 2, y + kPadding / 2});
      auto& size = layout.pageSizes.back();
      // The page grows just to the extent in use, so it may end up smaller than the limits.
      size = {std::max(size[0], x + w), std::max(size[1], y + h)};
      x += w;
      shelf = std::max(shelf, h);
    }
    for (const auto& size : layout.pageSizes) layout.area += static_cast<long>(size[0]) * size[1];
    return layout;
  };
  std::vector<Placement> placements(sprites_.size());
  for (std::size_t from = 0; from < order.size();) {
    std::size_t to = from;
    int widest = 0;
    // The first sprite matches its own set, so to moves past from and the outer loop makes
    // progress.
    while (to < order.size() && sprites_[order[to]].set == sprites_[order[from]].set)
      widest = std::max(widest, width(order[to++]) + kPadding);
    const std::span<const std::size_t> set(order.data() + from, to - from);
    // Tight: the shelf width that leaves the least empty page (a screen decodes whole pages),
    // a page more costing as much as a 128-pixel square.
    Layout best = shelves(set, maxPageSize_);
    // One 256 x 256 page costs 65536 + 16384 = 81920, while two 128 x 128 pages cost 32768 + 32768
    // = 65536 and win.
    auto cost = [](const Layout& l) {
      return l.area + static_cast<long>(l.pageSizes.size()) * 128 * 128;
    };
    // Tries shelves 8 pixels narrower each time, but not narrower than the widest padded sprite.
    // Without tight_ the loop does not run and the full-width layout stands.
    for (int w = maxPageSize_ - 8; tight_ && w >= widest; w -= 8) {
      Layout layout = shelves(set, w);
      // The strict comparison keeps the earlier, wider layout on a tie.
      if (cost(layout) < cost(best)) best = std::move(layout);
    }
    // Each layout counts its pages from 0, so they are shifted past those already emitted: after a
    // set with two pages, the next set's page 0 becomes page 2. No page is shared between sets.
    const int firstPage = static_cast<int>(pageSizes.size());
    pageSizes.insert(pageSizes.end(), best.pageSizes.begin(), best.pageSizes.end());
    for (std::size_t k = 0; k < set.size(); ++k) {
      Placement placed = best.placements[k];
      placed.page += firstPage;
      // Stored under the sprite's original index, not its sorted position, because Write looks
      // placements up that way.
      placements[set[k]] = placed;
    }
    from = to;
  }
  return placements;
}

bool AtlasWriter::Write(const std::filesystem::path& atlasPath) {
  for (const AtlasSprite& s : sprites_) {
    // Checked before packing because Pack places a sprite even when it is larger than a page.
    if (cairo_image_surface_get_width(s.image.get()) + kPadding > maxPageSize_ ||
        cairo_image_surface_get_height(s.image.get()) + kPadding > maxPageHeight_) {
      return Fail(fmt::format("sprite {} does not fit a {} x {} px page", s.name, maxPageSize_,
                              maxPageHeight_));
    }
  }
  std::vector<std::array<int, 2>> pageSizes;
  const std::vector<Placement> placements = Pack(pageSizes);
  const std::string stem = atlasPath.filename().string();
  nlohmann::ordered_json index;
  index["format"] = "doubletake-atlas";
  index["version"] = 1;
  index["pages"] = nlohmann::ordered_json::array();
  for (std::size_t p = 0; p < pageSizes.size(); ++p) {
    const std::string file = fmt::format("{}_{}.png", stem, p);
    index["pages"].push_back(file);
    Canvas page(pageSizes[p][0], pageSizes[p][1],
                opaque_ ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32);
    for (std::size_t i = 0; i < sprites_.size(); ++i) {
      if (placements[i].page != static_cast<int>(p)) continue;
      Extrude(page.Cr(), sprites_[i].image.get(), placements[i].x, placements[i].y);
    }
    SurfacePtr surface = page.Take();
    const std::vector<std::uint8_t> png = EncodePng(surface.get());
    if (png.empty()) return Fail(fmt::format("cannot encode the page {}", file));
    if (!WriteFileBytes(atlasPath.parent_path() / file, png)) return false;
  }
  // Listing by name keeps the index independent of the order in which sprites were added.
  std::vector<std::size_t> byName(sprites_.size());
  std::iota(byName.begin(), byName.end(), 0);
  std::sort(byName.begin(), byName.end(),
            [&](std::size_t a, std::size_t b) { return sprites_[a].name < sprites_[b].name; });
  nlohmann::ordered_json sprites = nlohmann::ordered_json::object();
  for (std::size_t i : byName) {
    const AtlasSprite& s = sprites_[i];
    nlohmann::ordered_json entry;
    entry["page"] = placements[i].page;
    // The rectangle excludes the padding, so the repeated edge pixels do not count as part of the
    // sprite.
    entry["rect"] = {placements[i].x, placements[i].y, cairo_image_surface_get_width(s.image.get()),
                     cairo_image_surface_get_height(s.image.get())};
    entry["pivot"] = {s.pivotX, s.pivotY};
    entry["ppu"] = 100;
    if (s.border) entry["border"] = *s.border;
    sprites[s.name] = std::move(entry);
  }
  index["sprites"] = std::move(sprites);
  // Which pages hold each named set (sprites of no set are left out).
  nlohmann::ordered_json sets = nlohmann::ordered_json::object();
  for (std::size_t i : byName) {
    const std::string& set = sprites_[i].set;
    if (set.empty()) continue;
    if (!sets.contains(set)) sets[set] = nlohmann::ordered_json::array();
    nlohmann::ordered_json& pages = sets[set];
    // A page is listed once per set however many of its sprites lie there; the numbers are sorted
    // afterwards, as sprites are visited by name.
    if (std::find(pages.begin(), pages.end(), placements[i].page) == pages.end())
      pages.push_back(placements[i].page);
  }
  for (auto& [set, pages] : sets.items()) std::sort(pages.begin(), pages.end());
  if (!sets.empty()) index["sets"] = std::move(sets);
  // Reached once all pages are written, so a failed page returns without writing a new index that
  // would name it.
  return WriteFileText(atlasPath.string() + ".atlas", index.dump(1) + "\n");
}

}  // namespace StageGen::Assets

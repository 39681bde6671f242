#pragma once
// Packs drawn sprites into PNG pages and writes the atlas index (docs/atlas-format.md).
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CairoKit.h"

namespace StageGen::Assets {

struct AtlasSprite {
  std::string name;
  SurfacePtr image;
  std::optional<std::array<int, 4>> border;  // nine-slice left, top, right, bottom
  double pivotX = 0.5, pivotY = 0.5;         // 0..1, origin bottom-left
  // The screens that show it: sprites of different sets never share a page, so a screen holds
  // only the pages of the sets it draws from.
  std::string set;
};

class AtlasWriter {
 public:
  // Pages are at most `maxPageSize` wide and `maxPageHeight` (0: as wide) high; `opaque` writes
  // RGB pages (for clip frames).
  explicit AtlasWriter(int maxPageSize = 2048, bool opaque = false, int maxPageHeight = 0)
      : maxPageSize_(maxPageSize),
        maxPageHeight_(maxPageHeight > 0 ? maxPageHeight : maxPageSize),
        opaque_(opaque) {}

  void Add(AtlasSprite sprite);
  // Adds the frame unless an identical image is already in; returns the name that holds it.
  std::string AddUnique(std::string name, SurfacePtr image);
  // Puts an added sprite into `set` (see AtlasSprite::set); false for an unknown name.
  bool PutInSet(const std::string& name, const std::string& set);
  // Each set's pages as narrow as leaves them least empty, instead of as wide as allowed.
  void PackTightly() { tight_ = true; }

  // Writes `atlasPath`.atlas and `atlasPath`_<n>.png beside it. `atlasPath` has no extension.
  bool Write(const std::filesystem::path& atlasPath);

 private:
  struct Placement {
    int page, x, y;
  };
  std::vector<Placement> Pack(std::vector<std::array<int, 2>>& pageSizes) const;

  int maxPageSize_;
  int maxPageHeight_;
  bool opaque_;
  bool tight_ = false;
  std::vector<AtlasSprite> sprites_;
  std::multimap<std::uint64_t, std::size_t> byHash_;
};

// Encodes a surface as PNG bytes (RGB for RGB24 surfaces); empty on failure.
std::vector<std::uint8_t> EncodePng(cairo_surface_t* surface);

}  // namespace StageGen::Assets

// How the atlas writer lays sprites out on pages: a tightly packed set leaves less of its pages
// empty than one laid out as wide as allowed, and its sprites still lie apart inside them.
#include <gtest/gtest.h>

#include "AssetTestSupport.h"
#include "AtlasWriter.h"

namespace StageGenAssetsTest {
namespace {

using StageGen::Assets::AtlasSprite;
using StageGen::Assets::AtlasWriter;
using StageGen::Assets::SurfacePtr;

SurfacePtr Square(int side) {
  SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side));
  cairo_t* cr = cairo_create(s.get());
  cairo_set_source_rgba(cr, 0.2, 0.5, 0.9, 1);
  cairo_paint(cr);
  cairo_destroy(cr);
  return s;
}

long PageArea(const LoadedAtlas& atlas) {
  long area = 0;
  for (const auto& page : atlas.pages)
    area += static_cast<long>(cairo_image_surface_get_width(page.get())) *
            cairo_image_surface_get_height(page.get());
  return area;
}

TEST(AtlasPackingTest, ATightSetLeavesLessOfItsPagesEmptyAndKeepsItsSpritesApart) {
  ScratchDir dir;
  long areas[2] = {0, 0};
  for (const bool tight : {false, true}) {
    SCOPED_TRACE(tight ? "tight" : "wide");
    // One row of five as wide as allowed, then one alone on a second shelf: most of the second
    // shelf is empty. Tight, the six make two shelves of three.
    AtlasWriter writer(1152, false, 512);
    if (tight) writer.PackTightly();
    for (int i = 0; i < 6; ++i) writer.Add(AtlasSprite{"s" + std::to_string(i), Square(200)});
    const std::filesystem::path path = dir.Path() / (tight ? "Tight" : "Wide");
    ASSERT_TRUE(writer.Write(path));
    const LoadedAtlas atlas = LoadAtlas(path);
    ASSERT_EQ(atlas.sprites.size(), 6u);
    areas[tight] = PageArea(atlas);
    for (const auto& [name, a] : atlas.sprites) {
      cairo_surface_t* page = atlas.pages.at(static_cast<std::size_t>(a.page)).get();
      EXPECT_LE(a.rect.x + a.rect.w, cairo_image_surface_get_width(page)) << name;
      EXPECT_LE(a.rect.y + a.rect.h, cairo_image_surface_get_height(page)) << name;
      for (const auto& [other, b] : atlas.sprites)
        if (other != name && a.page == b.page) {
          EXPECT_TRUE(a.rect.x + a.rect.w <= b.rect.x || b.rect.x + b.rect.w <= a.rect.x ||
                      a.rect.y + a.rect.h <= b.rect.y || b.rect.y + b.rect.h <= a.rect.y)
              << name << " overlaps " << other;
        }
    }
  }
  EXPECT_LT(areas[1], areas[0] * 3 / 4);
}

}  // namespace
}  // namespace StageGenAssetsTest

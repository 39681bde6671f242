/*
 * Tests the drawing code without building a package. The painter tests draw each listed kind alone
 * on plain grey, count the pixels it changed inside and outside ItemBounds, and look each kind up
 * by its name. The theme tests build scenes from several seeds, count their visible and optional
 * items, and render one seed twice to show that theme and seed alone settle the picture.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include "Painter.h"
#include "Scene.h"
#include "Themes.h"

using namespace StageGen;

namespace {

const std::vector<const std::vector<KindInfo>*> kAllKinds = {
    &NatureKinds(), &TownKinds(), &IndoorKinds(), &SeaSkyKinds(), &DeepKinds()};

// The tap areas rely on every painter staying inside its item's bounds, in every variant, count,
// mirror and rotation.
TEST(Painters, StayInsideTheirBounds) {
  for (const auto* list : kAllKinds)
    for (const KindInfo& k : *list) {
      // Each variant is drawn 8 times: with the smallest and the largest count, plain and
      // mirrored, upright and turned by 37 degrees.
      for (int variant = 0; variant < k.variants; ++variant)
        for (int count : {k.countMin, k.countMax})
          for (bool flip : {false, true})
            for (double rot : {0.0, 37.0}) {
              // The canvas is twice the item's size plus 100, so paint that strays has room to
              // show. An item 120 wide on 340 px has 110 px free on either side.
              const double w = 120, h = 120 * k.aspect;
              Scene s;
              s.width = static_cast<int>(w * 2 + 100);
              s.height = static_cast<int>(h * 2 + 100);
              s.haze = Hex(0x808080);
              Item it;
              it.kind = k.name;
              it.x = s.width / 2.0;
              it.y = s.height / 2.0;
              it.w = w;
              it.h = h;
              it.rot = rot;
              it.flip = flip;
              it.count = count;
              it.variant = variant;
              it.c1 = Hex(0xff0000);
              it.c2 = Hex(0x00ff00);
              it.c3 = Hex(0x0000ff);
              it.seed = 1234;
              s.items.push_back(it);
              // Drawn without the renderer's clip, to see where the painter itself goes.
              cairo_surface_t* surface =
                  cairo_image_surface_create(CAIRO_FORMAT_RGB24, s.width, s.height);
              cairo_t* cr = cairo_create(surface);
              cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
              cairo_paint(cr);
              // Cairo applies the transform set last to the drawing first: the item is mirrored
              // about its own axis, then turned, then moved to its place. In another order a
              // mirrored item would turn the other way.
              cairo_translate(cr, it.x, it.y);
              if (rot != 0) cairo_rotate(cr, rot * 3.14159265358979323846 / 180);
              if (flip) cairo_scale(cr, -1, 1);
              Painter p(cr);
              p.SetLineWidth(3.4);
              k.draw(p, it);
              cairo_destroy(cr);
              // Cairo requires a flush before the pixels are read directly, or drawing still
              // pending could be missed.
              cairo_surface_flush(surface);
              Image img(s.width, s.height);
              // Rows are found through the stride, as Cairo may pad a row beyond width * 4 bytes.
              for (int y = 0; y < s.height; ++y)
                for (int x = 0; x < s.width; ++x)
                  img.At(x, y) = reinterpret_cast<const uint32_t*>(
                      cairo_image_surface_get_data(surface) +
                      y * cairo_image_surface_get_stride(surface))[x];
              cairo_surface_destroy(surface);
              const RectI b = ItemBounds(it);
              int outside = 0, inside = 0;
              for (int y = 0; y < img.height; ++y)
                for (int x = 0; x < img.width; ++x) {
                  // The top byte is masked off because RGB24 leaves it unused. The background of
                  // 0.5 falls between two byte values, 0.5 * 255 = 127.5, so both 0x7f and 0x80
                  // count as unpainted.
                  const bool painted = (img.At(x, y) & 0xffffffu) != 0x808080u &&
                                       (img.At(x, y) & 0xffffffu) != 0x7f7f7fu;
                  if (painted && !b.Contains(x, y)) ++outside;
                  if (painted && b.Contains(x, y)) ++inside;
                }
              // Up to 7 stray pixels are let through.
              EXPECT_LT(outside, 8) << k.name << " variant " << variant << " count " << count
                                    << " flip " << flip << " rot " << rot;
              // A painter that draws nothing would pass the test above, so a least amount of paint
              // is required too.
              EXPECT_GT(inside, 300) << k.name << " draws almost nothing";
            }
    }
}

TEST(Painters, EveryKindIsFoundByName) {
  // Addresses are compared, not names, so two kinds sharing one name would fail: FindKind can
  // return just one of them.
  for (const auto* list : kAllKinds)
    for (const KindInfo& k : *list) EXPECT_EQ(FindKind(k.name), &k);
  EXPECT_EQ(FindKind("no_such_kind"), nullptr);
}

TEST(Themes, AtLeastTenThemesEachWithThirtyObjectsAndRoomForAdditions) {
  ASSERT_GE(Themes().size(), 10u);
  for (const ThemeInfo& t : Themes()) {
    int rich = 0, optional = 0;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
      const Scene s = BuildScene(t, seed, 1080, 720);
      // Scenes vary with the seed, so four of the six must reach 30 objects, not all of them.
      rich += CountVisibleObjects(s) >= 30;
      for (const Item& it : s.items) {
        optional += it.optional;
        EXPECT_NE(FindKind(it.kind), nullptr) << t.name << " uses unknown kind " << it.kind;
        // Optional items are what a difference can add to the picture, so they have to start out
        // hidden.
        if (it.optional) {
          EXPECT_FALSE(it.visible);
        }
      }
    }
    EXPECT_GE(rich, 4) << t.name << " is too sparse";
    EXPECT_GT(optional, 0) << t.name << " offers nothing to add";
  }
}

TEST(Themes, SameSeedSameScene) {
  for (const ThemeInfo& t : Themes()) {
    // The scene is built anew for each picture, so chance in the building as well as in the
    // drawing would show.
    const Image a = RenderScene(BuildScene(t, 99, 1080, 720));
    const Image b = RenderScene(BuildScene(t, 99, 1080, 720));
    EXPECT_TRUE(a.px == b.px) << t.name;
  }
}

}  // namespace

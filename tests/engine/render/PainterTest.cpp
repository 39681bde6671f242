// Immediate drawing onto the headless frame: nested clips, viewports, rectangles, triangles,
// overlays after the cameras, and screenshots of the frame.
#include "engine/render/Painter.h"

#include <SDL_image.h>
#include <SDL_render.h>
#include <gtest/gtest.h>

#include <functional>

#include "../storage/TempFolder.h"
#include "RenderFixture.h"
#include "engine/log/LogCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"

namespace Engine {
namespace {

using Testing::kBlack, Testing::kRed, Testing::kGreen, Testing::kBlue;
using Testing::Rgba;

// The painter takes colours as floats from 0 to 1; kRed and its like are the byte values read back
// from the frame.
constexpr Color kRedColor{1, 0, 0, 1};
constexpr Color kGreenColor{0, 1, 0, 1};
constexpr Color kBlueColor{0, 0, 1, 1};

// A painter of its own on the fixture's 200 x 100 frame, cleared to opaque black so that untouched
// pixels compare equal to kBlack.
class PainterTest : public Testing::RenderTest {
 protected:
  PainterTest() : painter(graphics.NativeRenderer(), graphics.ScreenSize()) {
    painter.Clear({0, 0, 0, 1});
  }
  // SDL may hold draw commands back in a batch. The flush carries them out first; without it the
  // pixel read could be from before the last draw.
  Rgba At(int x, int y) {
    SDL_RenderFlush(graphics.NativeRenderer());
    return Pixel(x, y);
  }
  static constexpr RectF kWhole{0, 0, 200, 100};
  Painter painter;
};

TEST_F(PainterTest, NestedClipsIntersectAndPopRestoresTheOuterOne) {
  painter.PushClip({10, 10, 50, 50});
  painter.PushClip({30, 30, 50, 50});
  ASSERT_TRUE(painter.CurrentClip().has_value());
  // The clips span 10 to 60 and 30 to 80 on both axes and share 30 to 60, hence a size of 30. The
  // far edge is exclusive: pixel 59 is drawn, 60 is not.
  EXPECT_EQ(*painter.CurrentClip(), (RectF{30, 30, 30, 30}));
  painter.FillRect(kWhole, kGreenColor);
  EXPECT_EQ(At(30, 30), kGreen);
  EXPECT_EQ(At(59, 59), kGreen);
  EXPECT_EQ(At(29, 40), kBlack);
  EXPECT_EQ(At(60, 40), kBlack);
  EXPECT_EQ(At(40, 60), kBlack);

  painter.PopClip();
  // The outer clip from 10 to 60 applies again, so of this fill from 0 to 30 only 10 to 30 lands.
  painter.FillRect({0, 0, 30, 30}, kRedColor);
  EXPECT_EQ(At(10, 10), kRed);
  EXPECT_EQ(At(9, 10), kBlack);
  EXPECT_EQ(At(30, 30), kGreen);  // the fill stopped at its own rectangle

  painter.PopClip();
  EXPECT_FALSE(painter.CurrentClip().has_value());
  painter.FillRect({150, 80, 10, 10}, kBlueColor);
  EXPECT_EQ(At(155, 85), kBlue);
  painter.PopClip();  // one pop too many is harmless
}

TEST_F(PainterTest, DisjointClipsHideEverything) {
  painter.PushClip({0, 0, 10, 10});
  painter.PushClip({50, 50, 10, 10});
  // Clips with nothing in common leave an empty clip, which must hide everything and not be taken
  // for having no clip.
  EXPECT_EQ(painter.CurrentClip()->w, 0);
  painter.FillRect(kWhole, kRedColor);
  painter.DrawTriangles(
      nullptr, std::vector<PaintVertex>{
                   {{0, 0}, kRedColor, {}}, {{200, 0}, kRedColor, {}}, {{0, 100}, kRedColor, {}}});
  // One point in each clip and one outside both. All three lie inside the fill and inside the
  // triangle, so only the empty clip can keep them black.
  for (auto [x, y] : {std::pair{5, 5}, {55, 55}, {100, 10}}) EXPECT_EQ(At(x, y), kBlack);
  painter.PopClip();
  painter.FillRect(kWhole, kRedColor);  // the outer clip is back
  EXPECT_EQ(At(5, 5), kRed);
  EXPECT_EQ(At(55, 55), kBlack);
}

TEST_F(PainterTest, ViewportLimitsDrawingButCoordinatesStayScreenPixels) {
  // Covers x from 100 to 180 and y from 20 to 80, far edges exclusive.
  painter.SetViewport(RectI{100, 20, 80, 60});
  painter.Clear(kBlueColor);
  EXPECT_EQ(At(100, 20), kBlue);
  EXPECT_EQ(At(179, 79), kBlue);
  EXPECT_EQ(At(99, 50), kBlack);  // clearing stays inside the viewport
  EXPECT_EQ(At(180, 50), kBlack);

  // If coordinates counted from the viewport's corner, this rectangle would land at x 210, outside
  // the screen.
  painter.FillRect({110, 30, 5, 5}, kRedColor);
  EXPECT_EQ(At(110, 30), kRed);
  EXPECT_EQ(At(114, 34), kRed);
  EXPECT_EQ(At(115, 34), kBlue);

  painter.PushClip({90, 20, 30, 10});  // screen pixels, cut by the viewport as well
  // The clip spans x 90 to 120 and the viewport starts at 100, so green lands on x 100 to 120 and
  // y 20 to 30 only.
  painter.FillRect(kWhole, kGreenColor);
  EXPECT_EQ(At(100, 25), kGreen);
  EXPECT_EQ(At(119, 29), kGreen);
  EXPECT_EQ(At(95, 25), kBlack);
  EXPECT_EQ(At(120, 25), kBlue);
  EXPECT_EQ(At(100, 30), kBlue);
  painter.PopClip();

  painter.SetViewport(std::nullopt);
  painter.FillRect({0, 0, 5, 5}, kGreenColor);
  EXPECT_EQ(At(0, 0), kGreen);
}

TEST_F(PainterTest, StrokeDrawsInsideTheEdgeOnly) {
  // The rectangle spans x 20 to 60 and y 20 to 50. With a width of 3 the left edge fills columns
  // 20 to 22, so 23 is the first empty one, and nothing is drawn at 19 or 60.
  painter.StrokeRect({20, 20, 40, 30}, kRedColor, 3);
  EXPECT_EQ(At(20, 20), kRed);
  EXPECT_EQ(At(22, 35), kRed);
  EXPECT_EQ(At(59, 49), kRed);
  EXPECT_EQ(At(23, 35), kBlack);
  EXPECT_EQ(At(40, 35), kBlack);
  EXPECT_EQ(At(19, 35), kBlack);
  EXPECT_EQ(At(60, 35), kBlack);
}

TEST_F(PainterTest, TrianglesListedOrIndexedCoverTheirArea) {
  const std::vector<PaintVertex> quad{{{10, 10}, kGreenColor, {0, 0}},
                                      {{50, 10}, kGreenColor, {1, 0}},
                                      {{50, 50}, kGreenColor, {1, 1}},
                                      {{10, 50}, kGreenColor, {0, 1}}};
  // The two triangles share the diagonal from (10,10) to (50,50). The points checked lie in the
  // second triangle, in the first and on the diagonal itself, where a gap would show.
  const std::vector<int> indices{0, 1, 2, 0, 2, 3};
  painter.DrawTriangles(nullptr, quad, indices);
  EXPECT_EQ(At(12, 48), kGreen);
  EXPECT_EQ(At(48, 12), kGreen);
  EXPECT_EQ(At(30, 30), kGreen);
  EXPECT_EQ(At(55, 30), kBlack);

  // A textured triangle list, without indices, tinted by its vertex colours.
  auto surface = Testing::SolidSurface(4, 4, {255, 255, 255, 255});
  TexturePtr white = graphics.CreateTexture(surface.get());
  const std::vector<PaintVertex> list{{{100, 10}, kBlueColor, {0, 0}},
                                      {{190, 10}, kBlueColor, {1, 0}},
                                      {{100, 90}, kBlueColor, {0, 1}}};
  painter.DrawTriangles(white.get(), list);
  // White times the vertex colour gives pure blue. The other point lies beyond the slanted side,
  // within the triangle's bounding box but outside its area.
  EXPECT_EQ(At(105, 15), kBlue);
  EXPECT_EQ(At(185, 85), kBlack);
}

TEST_F(PainterTest, TexturesAreBlendedByTheirAlphaAndTint) {
  auto surface = Testing::SolidSurface(10, 10, {255, 255, 255, 128});
  TexturePtr half = graphics.CreateTexture(surface.get());
  painter.FillRect(kWhole, kBlueColor);
  painter.DrawTexture(*half, {0, 0, 10, 10}, {0, 0, 10, 10}, kRedColor);
  // White tinted red is drawn with alpha 128 of 255, about one half: red becomes 128 and the blue
  // underneath keeps 255 * 127 / 255 = 127.
  const Rgba mixed = At(5, 5);
  EXPECT_NEAR(mixed.r, 128, 2);
  EXPECT_EQ(mixed.g, 0);
  EXPECT_NEAR(mixed.b, 127, 2);
  painter.DrawTexture(*half, {0, 0, 10, 10}, {20, 0, 10, 10}, {1, 1, 1, 0});  // invisible
  EXPECT_EQ(At(25, 5), kBlue);
}

// Pictures come as palette pages, art in other layouts; the software renderer's textures are
// made from them directly.
// A software renderer's textures are made in the frame's own format, so no draw converts
// pixels and a scaled draw scales straight into the frame; they show what SDL's own would.
TEST_F(PainterTest, ASurfaceOfAnotherFormatBecomesATextureOfTheFramesFormat) {
  // Only one of the three colours used takes this alpha, so a case below 255 mixes opaque and
  // see-through pixels.
  struct Case {
    const char* name;
    Uint32 format;
    Uint8 alpha;
  };
  const Case cases[] = {{"opaque palette", SDL_PIXELFORMAT_INDEX8, 255},
                        {"palette with alpha", SDL_PIXELFORMAT_INDEX8, 128},
                        {"32-bit, other order", SDL_PIXELFORMAT_ABGR8888, 128},
                        {"32-bit, opaque, other order", SDL_PIXELFORMAT_ABGR8888, 255},
                        {"24-bit", SDL_PIXELFORMAT_RGB24, 255}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, c.format));
    const SDL_Color colours[3] = {{250, 10, 10, 255}, {10, 250, 10, c.alpha}, {10, 10, 250, 255}};
    if (surface->format->palette) SDL_SetPaletteColors(surface->format->palette, colours, 0, 3);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 20; ++x) {
        // The colour changes from each pixel to the next in both directions, so a shift by one
        // pixel or a wrong scaling step shows up in the comparison.
        const SDL_Color& colour = colours[(x + y) % 3];
        SDL_Rect pixel{x, y, 1, 1};
        // SDL_FillRect wants the palette index on a palette surface and a mapped colour on the
        // others.
        SDL_FillRect(surface.get(), &pixel,
                     surface->format->palette
                         ? Uint32((x + y) % 3)
                         : SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, colour.a));
      }
    TexturePtr made = graphics.CreateTexture(surface.get());
    // SDL's own conversion of the same surface is the reference that the painter's texture is
    // measured against.
    SDL_Texture* sdl = SDL_CreateTextureFromSurface(graphics.NativeRenderer(), surface.get());
    ASSERT_TRUE(made && sdl);
    Uint32 madeFormat = 0;
    SDL_QueryTexture(made->Native(), &madeFormat, nullptr, nullptr, nullptr);
    // Names are compared instead of numbers, so a failure can be read.
    EXPECT_STREQ(SDL_GetPixelFormatName(madeFormat),
                 SDL_GetPixelFormatName(graphics.FrameSurface()->format->format));
    EXPECT_EQ(made->Opaque(), c.alpha == 255);
    // Set by hand, so the reference blends in every case and does not depend on the mode SDL
    // derives from the surface.
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    // The colour a screen shows: SDL's blitters for two formats may leave the frame's own alpha
    // a step apart.
    auto Shown = [&](int x, int y) {
      Rgba shown = At(x, y);
      shown.a = 255;
      return shown;
    };
    // At its own size and scaled up, over black.
    for (const SDL_Rect to : {SDL_Rect{0, 0, 20, 10}, SDL_Rect{0, 20, 60, 30}}) {
      // Black again before each size, since see-through pixels would otherwise blend with the
      // previous picture.
      painter.FillRect(kWhole, {0, 0, 0, 1});
      painter.DrawTexture(*made, {0, 0, 20, 10},
                          {float(to.x), float(to.y), float(to.w), float(to.h)}, {1, 1, 1, 1});
      // The painter's picture is in the left half and the reference 100 pixels to its right, so
      // both are compared within one frame.
      SDL_Rect right{100 + to.x, to.y, to.w, to.h};
      SDL_RenderCopy(graphics.NativeRenderer(), sdl, nullptr, &right);
      for (int y = to.y; y < to.y + to.h; ++y)
        for (int x = 0; x < to.w; ++x)
          ASSERT_EQ(Shown(x, y), Shown(100 + x, y))
              << x << "," << y << " of " << to.w << "x" << to.h;
      if (to.w == 20) {
        EXPECT_EQ(At(0, 0), (Rgba{250, 10, 10, 255}));
        // Pixel (1,0) has the second colour. With alpha 128 over black its green is 250 * 128 /
        // 255 = 125.
        EXPECT_NEAR(At(1, 0).g, 250 * c.alpha / 255, 2);
      }
    }
    SDL_DestroyTexture(sdl);
  }
}

// Opaque parts are drawn without blending, so a see-through pixel must mark its whole block.
TEST_F(PainterTest, ATextureKnowsWhichOfItsBlocksAreOpaque) {
  // 40 x 20 in blocks of 16: a 3 x 2 grid whose last column and row are partial.
  auto surface = Testing::SolidSurface(40, 20, {10, 20, 30, 255});
  // Alpha 254 is one step short of opaque and already marks the block at x 16 to 32, y 0 to 16.
  // The pixel at (39,19) marks the partial corner block at x 32 to 40, y 16 to 20.
  Testing::FillSurface(surface.get(), {17, 3, 1, 1}, {10, 20, 30, 254});
  Testing::FillSurface(surface.get(), {39, 19, 1, 1}, {0, 0, 0, 0});
  TexturePtr texture = graphics.CreateTexture(surface.get());
  ASSERT_NE(texture, nullptr);
  EXPECT_FALSE(texture->Opaque());
  struct Region {
    RectI rect;
    bool opaque;
  };
  // The answer is given per block: the 4 x 4 region at (20,8) holds only opaque pixels, yet it is
  // false because its block contains (17,3). The region at x 30 touches both marked blocks, while
  // the left 16 columns touch none.
  const Region regions[] = {
      {{0, 0, 16, 16}, true},  {{16, 0, 16, 16}, false}, {{20, 8, 4, 4}, false},
      {{32, 0, 8, 16}, true},  {{0, 16, 32, 4}, true},   {{32, 16, 8, 4}, false},
      {{0, 0, 40, 20}, false}, {{0, 0, 16, 20}, true},   {{30, 0, 10, 20}, false},
      {{0, 0, 41, 20}, false},  // outside the texture
  };
  for (const Region& r : regions)
    EXPECT_EQ(texture->OpaqueIn(r.rect), r.opaque)
        << r.rect.x << "," << r.rect.y << " " << r.rect.w << "x" << r.rect.h;

  auto solid = Testing::SolidSurface(40, 20, {10, 20, 30, 255});
  EXPECT_TRUE(graphics.CreateTexture(solid.get())->Opaque());
  // One colour throughout is not enough: with alpha 200 no block counts as opaque.
  auto faint = Testing::SolidSurface(40, 20, {10, 20, 30, 200});
  EXPECT_FALSE(graphics.CreateTexture(faint.get())->OpaqueIn({0, 0, 16, 16}));
}

TEST_F(PainterTest, ATextureKnowsWhereAllItsPixelsAreOne) {
  auto surface = Testing::SolidSurface(40, 20, {10, 20, 30, 200});
  Testing::FillSurface(surface.get(), {25, 5, 1, 1}, {10, 20, 31, 200});   // one channel apart
  Testing::FillSurface(surface.get(), {0, 15, 40, 5}, {10, 20, 30, 201});  // alpha apart
  TexturePtr texture = graphics.CreateTexture(surface.get());
  ASSERT_NE(texture, nullptr);
  struct Region {
    RectI rect;
    bool uniform;
  };
  // Here the answer is exact to the pixel, not per block: a width of 25 is uniform, and 26 takes
  // in the odd pixel at x 25. The band from row 15 down differs from the rest but is uniform in
  // itself, so it is true alone and false together with the rows above.
  const Region regions[] = {
      {{0, 0, 25, 15}, true},  {{0, 0, 26, 15}, false}, {{26, 0, 14, 15}, true},
      {{0, 0, 40, 16}, false}, {{0, 15, 40, 5}, true},  {{25, 5, 1, 1}, true},
      {{0, 0, 40, 21}, false},  // outside the texture
  };
  // Asked twice: the second answer comes from what the first found.
  for (int pass = 0; pass < 2; ++pass)
    for (const Region& r : regions)
      EXPECT_EQ(texture->UniformIn(r.rect), r.uniform)
          << r.rect.x << "," << r.rect.y << " " << r.rect.w << "x" << r.rect.h;
}

// An overlay that runs a drawing function.
class TestOverlay final : public OverlayRenderable {
 public:
  TestOverlay(int order, std::function<void(Painter&)> draw) : order_(order), draw_(draw) {}
  void DrawOverlay(Painter& painter) override { draw_(painter); }
  int OverlaySortingOrder() const override { return order_; }

 private:
  int order_;
  std::function<void(Painter&)> draw_;
};

TEST_F(PainterTest, OverlaysDrawOverTheCamerasInSortingOrderOnTheWholeScreen) {
  GameObject& o = world.CreateObject("Camera");
  Camera& camera = o.AddComponent<Camera>();
  // The left half of the screen, x 0 to 100, so the right half shows what no camera has cleared.
  camera.viewportRect = {0, 0, 0.5f, 1};
  camera.backgroundColor = kBlueColor;
  TestOverlay top(10, [](Painter& p) { p.FillRect({40, 40, 20, 20}, {0, 1, 0, 1}); });
  // Lower order: drawn first although registered later; leaves a clip pushed by mistake.
  TestOverlay bottom(-5, [](Painter& p) {
    // The cameras are done by now, and the viewport of the last one must not carry over: overlays
    // draw on the whole screen.
    EXPECT_FALSE(p.Viewport().has_value());
    p.PushClip({0, 0, 50, 50});
    p.FillRect({0, 0, 200, 100}, {1, 0, 0, 1});
  });
  graphics.AddOverlay(&top);
  graphics.AddOverlay(&bottom);
  Steps(1);
  // Point by point: (10,10) is inside the bottom overlay's clip, (10,70) is below it and shows the
  // camera, (150,70) is covered by neither, and (55,55) lies in the top overlay but outside the
  // leftover clip that ends at 50.
  EXPECT_EQ(Pixel(10, 10), kRed);
  EXPECT_EQ(Pixel(10, 70), kBlue);
  EXPECT_EQ(Pixel(150, 70), kBlack);
  EXPECT_EQ(Pixel(55, 55), kGreen);  // not clipped by the previous overlay's leftover clip
  // The overlays are locals registered by address, so they are taken out before they go out of
  // scope. The next frame shows that nothing of them stays behind.
  graphics.RemoveOverlay(&top);
  graphics.RemoveOverlay(&bottom);
  Steps(1);
  EXPECT_EQ(Pixel(10, 10), kBlue);
}

TEST_F(PainterTest, ScreenshotHoldsTheLastFrame) {
  GameObject& o = world.CreateObject("Camera");
  Camera& camera = o.AddComponent<Camera>();
  // The camera has the right half only, so the picture must also hold the clear colour of the left
  // half, where no camera draws.
  camera.viewportRect = {0.5f, 0, 0.5f, 1};
  camera.backgroundColor = kGreenColor;
  graphics.clearColor = kRedColor;
  Steps(1);
  Testing::TempFolder folder;
  const auto file = folder / "shot.png";
  ASSERT_TRUE(graphics.Screenshot(file));
  SurfacePtr shot(IMG_Load(file.string().c_str()));
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 200);
  EXPECT_EQ(shot->h, 100);
  // A loaded PNG may come in another pixel layout, so it is brought to a known one before its
  // pixels are compared.
  SurfacePtr argb(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  EXPECT_EQ(Testing::PixelOf(argb.get(), 10, 50), kRed);
  EXPECT_EQ(Testing::PixelOf(argb.get(), 150, 50), kGreen);

  LogCapture log;
  // A folder that does not exist must give false and a line in the log, not a silent loss of the
  // picture.
  EXPECT_FALSE(graphics.Screenshot(folder / "no/such/folder/shot.png"));
  EXPECT_FALSE(log.Lines().empty());
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// A dimming layer (a translucent overlay) must darken what a camera cleared as much as what it
// drew, or pop-ups would dim only the pictures.
TEST_F(PainterTest, TranslucentOverlaysBlendOverACamerasClearedArea) {
  GameObject& o = world.CreateObject("Camera");
  Camera& camera = o.AddComponent<Camera>();
  camera.backgroundColor = kBlueColor;
  TestOverlay dim(0, [](Painter& p) {
    // The left half is dimmed by a rectangle and the right half by triangles, because both ways of
    // drawing have to blend over the cleared area.
    p.FillRect({0, 0, 100, 100}, {0, 0, 0, 0.5f});
    const Color c{0, 0, 0, 0.5f};
    const PaintVertex quad[] = {{{100, 0}, c, {}}, {{200, 0}, c, {}},   {{200, 100}, c, {}},
                                {{100, 0}, c, {}}, {{200, 100}, c, {}}, {{100, 100}, c, {}}};
    p.DrawTriangles(nullptr, quad);
  });
  graphics.AddOverlay(&dim);
  Steps(1);
  for (int x : {50, 150}) {
    const Testing::Rgba dimmed = Pixel(x, 50);
    // Half-transparent black leaves about half of 255, so 128. The point at x 150 lies on the
    // diagonal shared by the two triangles: a gap there would leave 255, and blending twice would
    // give about 64.
    EXPECT_NEAR(dimmed.b, 128, 3) << "at x " << x;
    EXPECT_EQ(dimmed.r, 0) << "at x " << x;
  }
  graphics.RemoveOverlay(&dim);
}

// Fills and clears that an opaque picture drawn later overwrites are left out of a recorded
// frame: the frame must still be what drawing every command gives, wherever the picture lands.
TEST_F(PainterTest, AFillLeftOutUnderAnOpaquePictureChangesNoPixel) {
  // The top left quarter has another colour, so a picture that lands shifted or wrongly scaled is
  // noticed, not only one that is missing.
  auto solid = Testing::SolidSurface(40, 30, {30, 60, 200, 255});
  Testing::FillSurface(solid.get(), {0, 0, 20, 15}, {220, 200, 10, 255});
  TexturePtr opaque = graphics.CreateTexture(solid.get());
  auto holey = Testing::SolidSurface(40, 30, {30, 60, 200, 255});
  Testing::FillSurface(holey.get(), {10, 10, 5, 5}, {0, 0, 0, 0});
  TexturePtr seeThrough = graphics.CreateTexture(holey.get());
  // One fill or clear, red or green, followed by one picture over it. The cases sit on both sides
  // of the question whether the picture hides all of what came before.
  struct Case {
    const char* what;
    std::optional<RectI> viewport;
    // A width of 0 selects the clear in the loop below.
    RectF fill;  // empty: the viewport's clear
    std::optional<RectF> clip;
    const Texture* texture;
    RectF picture;
    Color tint;
  };
  // In several cases part of the fill stays visible, so leaving it out would change pixels. The
  // picture 79 wide ends at x 99 and shows the clear in the last column; the clip ends at x 70
  // while the fill goes on to 90; a tint of half alpha and the hole in the second texture let the
  // colour underneath through.
  const Case cases[] = {
      {"exactly over the clear", RectI{20, 10, 80, 60}, {}, {}, opaque.get(), {20, 10, 80, 60}, {}},
      {"past the clear on every side",
       RectI{20, 10, 80, 60},
       {},
       {},
       opaque.get(),
       {12.3f, 4.6f, 97.5f, 71.2f},
       {}},
      {"a pixel narrower than the clear",
       RectI{20, 10, 80, 60},
       {},
       {},
       opaque.get(),
       {20, 10, 79, 60},
       {}},
      {"a fraction short of the clear",
       RectI{20, 10, 80, 60},
       {},
       {},
       opaque.get(),
       {20.6f, 10, 79.4f, 60},
       {}},
      {"over a fill, at fractions",
       {},
       {30, 20, 60, 40},
       {},
       opaque.get(),
       {29.6f, 19.5f, 60.8f, 41},
       {}},
      {"a fill wider than the picture",
       {},
       {30, 20, 60, 40},
       {},
       opaque.get(),
       {30, 20, 50, 40},
       {}},
      {"clipped narrower than the fill",
       {},
       {30, 20, 60, 40},
       RectF{30, 20, 40, 40},
       opaque.get(),
       {20, 10, 90, 60},
       {}},
      {"faded", RectI{20, 10, 80, 60}, {}, {}, opaque.get(), {20, 10, 80, 60}, {1, 1, 1, 0.5f}},
      {"with see-through pixels",
       RectI{20, 10, 80, 60},
       {},
       {},
       seeThrough.get(),
       {20, 10, 80, 60},
       {}},
  };
  for (const Case& c : cases) {
    SurfacePtr frames[2];
    // The same commands run twice, first drawn directly and then recorded. The direct frame is the
    // truth that the recorded one has to match.
    for (int recorded = 0; recorded < 2; ++recorded) {
      // A new painter for each pass, so no viewport or clip is carried from one into the other.
      Painter p(graphics.NativeRenderer(), graphics.ScreenSize());
      // Done before the recording begins, so both passes start on the same black whatever the
      // previous case left in the frame.
      p.Clear({0, 0, 0, 1});
      if (recorded) p.BeginRecording();
      p.SetViewport(c.viewport);
      if (c.fill.w > 0)
        p.FillRect(c.fill, kRedColor);
      else
        p.Clear({0, 1, 0, 1});
      if (c.clip) p.PushClip(*c.clip);
      p.DrawTexture(*c.texture, {0, 0, 40, 30}, c.picture, c.tint);
      p.ResetClips();
      if (recorded) p.FinishRecording(nullptr);
      // Read only after FinishRecording(), so that the recorded commands are in the frame.
      frames[recorded] = graphics.ReadFrame();
      ASSERT_TRUE(frames[recorded]);
    }
    // Counts differing pixels over the whole frame with no tolerance, because leaving a fill out
    // may not change even a blended edge.
    int differing = 0;
    for (int y = 0; y < frames[0]->h; ++y)
      for (int x = 0; x < frames[0]->w; ++x)
        differing +=
            Testing::PixelOf(frames[0].get(), x, y) != Testing::PixelOf(frames[1].get(), x, y);
    EXPECT_EQ(differing, 0) << c.what;
  }
}

}  // namespace
}  // namespace Engine

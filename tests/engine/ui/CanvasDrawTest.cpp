/*
 * Builds small canvases out of coloured panels, runs some frames and reads single pixels back, so
 * what is tested is the finished picture and not the meshes behind it. A test sets up its objects
 * through the fixture's helpers, calls Steps() to have them drawn, then compares Pixel() with a
 * flat colour. Changes to sorting order, alpha or fill need another Steps() before the next pixel
 * is read. Panel rectangles are x, y, width and height from the parent's top-left corner, with y
 * growing downwards.
 */
#include <SDL_surface.h>
#include <gtest/gtest.h>

#include <memory>

#include "UiFixture.h"
#include "engine/render/SurfacePtr.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"

namespace Engine {
namespace {

using Testing::Rgba;
using Testing::UiTest;

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

class CanvasDrawTest : public UiTest {
 protected:
  // A 30 x 30 blue sprite with a 10-pixel red frame, sliced along the frame.
  SpritePtr FramedSprite() {
    // SurfacePtr owns the surface, so it is released on return; the sprite keeps only the texture
    // made from it.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    const SDL_Rect inner{10, 10, 10, 10};
    SDL_FillRect(s.get(), &inner, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = graphics.CreateTexture(s.get());
    sprite->rect = {0, 0, 30, 30};
    sprite->border = {10, 10, 10, 10};
    return sprite;
  }
};

TEST_F(CanvasDrawTest, ChildrenDrawOverParentsAndHigherCanvasesOverLower) {
  Canvas& low = MakeCanvas("Low", 0);
  Canvas& high = MakeCanvas("High", 1);
  Image& parent = Panel(low.GetGameObject(), "Parent", {100, 100, 200, 200}, {1, 0, 0, 1});
  Panel(parent.GetGameObject(), "Child", {50, 50, 50, 50}, {0, 1, 0, 1});
  Panel(high.GetGameObject(), "Top", {250, 250, 100, 100}, {0, 0, 1, 1});
  Steps();
  // On screen the parent covers 100 to 300 and the child, offset by 50, covers 150 to 200. Top
  // covers 250 to 350, so (260, 260) lies on both Top and the parent and shows which canvas is
  // drawn last.
  EXPECT_EQ(Pixel(110, 110), kRed);
  EXPECT_EQ(Pixel(170, 170), kGreen);
  EXPECT_EQ(Pixel(260, 260), kBlue);
  EXPECT_EQ(Pixel(50, 50), kBlack);
  // With High now below Low, the shared pixel turns red, while (320, 320) is past the parent's
  // edge at 300 and stays blue.
  high.sortingOrder = -1;
  Steps();
  EXPECT_EQ(Pixel(260, 260), kRed);
  EXPECT_EQ(Pixel(320, 320), kBlue);
}

TEST_F(CanvasDrawTest, MasksClipAndGroupsFade) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& view = Panel(canvas.GetGameObject(), "View", {100, 100, 200, 200}, {0, 0, 1, 1});
  view.GetGameObject().AddComponent<RectMask2D>();
  // Spill starts at 200 on screen and would reach 500, but the view ends at 300.
  Panel(view.GetGameObject(), "Spill", {100, 0, 300, 100}, {0, 1, 0, 1});
  Image& faded = Panel(canvas.GetGameObject(), "Faded", {500, 500, 100, 100});
  CanvasGroup& group = faded.GetGameObject().AddComponent<CanvasGroup>();
  group.alpha = 0.5f;
  Steps();
  EXPECT_EQ(Pixel(250, 150), kGreen);
  EXPECT_EQ(Pixel(350, 150), kBlack);  // clipped at the view's edge
  EXPECT_EQ(Pixel(150, 250), kBlue);
  // Half of 255 over black is 127.5; the tolerance of 2 leaves room for rounding in the blend.
  EXPECT_NEAR(Pixel(550, 550).r, 128, 2);
  group.alpha = 0;
  Steps();
  EXPECT_EQ(Pixel(550, 550), kBlack);
}

class HalfSizeDrawTest : public UiTest {
 protected:
  HalfSizeDrawTest() : UiTest({540, 960}) {}
};

TEST_F(HalfSizeDrawTest, CanvasScaleMapsUnitsToPixels) {
  // Half the reference size: every unit is half a pixel.
  Canvas& canvas = MakeCanvas("Canvas");
  // At a scale of 0.5 the box covers pixels 100 to 200 on both axes; the probes sit just inside
  // and just outside those edges.
  Panel(canvas.GetGameObject(), "Box", {200, 200, 200, 200}, {1, 0, 0, 1});
  Steps();
  EXPECT_EQ(Pixel(101, 101), kRed);
  EXPECT_EQ(Pixel(198, 198), kRed);
  EXPECT_EQ(Pixel(202, 150), kBlack);
  EXPECT_EQ(Pixel(150, 98), kBlack);
}

TEST_F(CanvasDrawTest, SlicedImagesKeepTheirBordersWhileSimpleOnesStretch) {
  Canvas& canvas = MakeCanvas("Canvas");
  const SpritePtr sprite = FramedSprite();
  Image& sliced = Panel(canvas.GetGameObject(), "Sliced", {0, 0, 300, 100});
  sliced.sprite = sprite;
  sliced.type = ImageType::Sliced;
  Image& simple = Panel(canvas.GetGameObject(), "Simple", {0, 200, 300, 100});
  simple.sprite = sprite;
  Steps();
  // Sliced keeps a 10-pixel frame at any size, so x = 5 is red and x = 15 is already centre.
  EXPECT_EQ(Pixel(5, 50), kRed);
  EXPECT_EQ(Pixel(15, 50), kBlue);
  EXPECT_EQ(Pixel(295, 50), kRed);
  EXPECT_EQ(Pixel(150, 95), kRed);
  // The simple image scales 30 pixels to 300, which makes its left border 100 wide, so the same x
  // = 15 is still frame here.
  EXPECT_EQ(Pixel(15, 250), kRed);  // a third of the width is border when stretched
  EXPECT_EQ(Pixel(150, 250), kBlue);
  sliced.fillCenter = false;
  Steps();
  EXPECT_EQ(Pixel(150, 50), kBlack);
}

TEST_F(CanvasDrawTest, RadialFillDrawsItsShareFromTheOrigin) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& pie = Panel(canvas.GetGameObject(), "Pie", {100, 100, 400, 400}, {0, 1, 0, 1});
  pie.type = ImageType::Filled;
  pie.fillMethod = FillMethod::Radial360;
  pie.fillOrigin = FillOrigin::Bottom;
  pie.fillClockwise = true;
  pie.SetFillAmount(0.25f);
  Steps();
  // The pie spans 100 to 500 with its centre at (300, 300), so each probe lies in a different
  // quadrant. A quarter turn clockwise from the bottom sweeps the bottom-left one; three quarters
  // leave only the bottom-right empty.
  EXPECT_EQ(Pixel(150, 450), kGreen);  // bottom-left quadrant
  EXPECT_EQ(Pixel(450, 450), kBlack);
  EXPECT_EQ(Pixel(150, 150), kBlack);
  pie.SetFillAmount(0.75f);
  Steps();
  EXPECT_EQ(Pixel(150, 150), kGreen);
  EXPECT_EQ(Pixel(450, 150), kGreen);
  EXPECT_EQ(Pixel(450, 450), kBlack);
  // Amounts above 1 are held to 1 by the setter itself, so no frame is needed before reading the
  // value back.
  pie.SetFillAmount(3);
  EXPECT_FLOAT_EQ(pie.GetFillAmount(), 1);
}

TEST_F(CanvasDrawTest, RotatedElementsDraw) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& bar = Panel(canvas.GetGameObject(), "Bar", {0, 0, 400, 40}, {1, 1, 1, 1});
  RectTransform& r = bar.GetRectTransform();
  r.pivot = {0.5f, 0.5f};
  // Anchored positions count y upwards, hence the minus sign for a pivot 960 below the top. Turned
  // by 90 degrees about its centre, the 400 x 40 bar covers x 520 to 560 and y 760 to 1160.
  r.anchoredPosition = {540, -960};
  bar.GetTransform().SetLocalRotation(90);
  Steps();
  EXPECT_EQ(Pixel(540, 800), (Rgba{255, 255, 255, 255}));
  EXPECT_EQ(Pixel(700, 960), kBlack);
}

}  // namespace
}  // namespace Engine

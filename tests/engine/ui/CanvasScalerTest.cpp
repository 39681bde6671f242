/*
 * Checks how a canvas scale is worked out from the screen size and how that scale turns into
 * canvas units. The blend is tested as a plain function over a table of screens, the fixed-factor
 * mode on a scaler without a canvas, and the resulting size on a real canvas in a landscape
 * window.
 */
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include "UiFixture.h"

namespace Engine {
namespace {

struct ScalerCase {
  SizeI screen;
  float match;
  float scale;
};

class CanvasScalerTest : public ::testing::TestWithParam<ScalerCase> {};

TEST_P(CanvasScalerTest, BlendsWidthAndHeightInLogSpace) {
  const ScalerCase& c = GetParam();
  // At 1170 x 2532 the axes give 1.08333 and 1.31875. An even blend in log space is the square
  // root of their product, 1.19526; a plain average would be 1.20104 and fail the 1e-4 tolerance.
  EXPECT_NEAR(CanvasScaler::ScaleWithScreenSize(c.screen, {1080, 1920}, c.match), c.scale, 1e-4)
      << c.screen.w << "x" << c.screen.h << " match " << c.match;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScalerTest,
    ::testing::Values(ScalerCase{{1080, 1920}, 0, 1}, ScalerCase{{1080, 1920}, 1, 1},
                      ScalerCase{{1080, 1920}, 0.5f, 1}, ScalerCase{{1170, 2532}, 0, 1.083333f},
                      ScalerCase{{1170, 2532}, 1, 1.31875f},
                      ScalerCase{{1170, 2532}, 0.5f, 1.195260f},
                      ScalerCase{{1536, 2048}, 0, 1.422222f},
                      ScalerCase{{1536, 2048}, 1, 1.066667f},
                      ScalerCase{{1536, 2048}, 0.5f, 1.231681f},
                      ScalerCase{{1920, 1080}, 0, 1.777778f}, ScalerCase{{1920, 1080}, 1, 0.5625f},
                      // Twice as wide and half as tall per axis cancel out at an even blend.
                      ScalerCase{{1920, 1080}, 0.5f, 1}, ScalerCase{{1920, 1080}, 0.25f, 1.333333f},
                      // Out-of-range blends are held to the ends.
                      ScalerCase{{1920, 1080}, 2, 0.5625f}, ScalerCase{{1920, 1080}, -1, 1.777778f},
                      // A screen with no size yet gets a harmless 1.
                      ScalerCase{{0, 0}, 0, 1}));

TEST(CanvasScalerModeTest, ConstantPixelSizeUsesTheFixedFactor) {
  CanvasScaler scaler;
  scaler.uiScaleMode = ScaleMode::ConstantPixelSize;
  scaler.scaleFactor = 2;
  EXPECT_FLOAT_EQ(scaler.ScaleFactorFor({1920, 1080}), 2);
  // A factor of zero falls back to 1, since screen pixels are divided by the scale to get canvas
  // units.
  scaler.scaleFactor = 0;
  EXPECT_FLOAT_EQ(scaler.ScaleFactorFor({1920, 1080}), 1);
}

class CanvasSizeTest : public Testing::UiTest {
 protected:
  CanvasSizeTest() : UiTest({1920, 1080}) {}
};

TEST_F(CanvasSizeTest, CanvasUnitsAreScreenPixelsOverTheScale) {
  Canvas& canvas = MakeCanvas("Canvas");
  // The scale follows the width here: 1920 / 1080 = 1.7778, and 1080 / 1.7778 = 607.5.
  EXPECT_NEAR(canvas.Size().x, 1080, 1e-2);
  EXPECT_NEAR(canvas.Size().y, 607.5, 1e-2);
  // Matching the height gives 1080 / 1920 = 0.5625, so the width becomes 1920 / 0.5625 = 3413.33.
  // No frame runs in between: Size() has to reflect the new setting at once.
  canvas.GetGameObject().GetComponent<CanvasScaler>()->matchWidthOrHeight = 1;
  EXPECT_NEAR(canvas.Size().x, 3413.33, 1e-2);
  EXPECT_NEAR(canvas.Size().y, 1920, 1e-2);
}

}  // namespace
}  // namespace Engine

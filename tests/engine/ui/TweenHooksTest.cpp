/*
 * Checks at compile time that UI components offer the properties tweens act on, then runs three
 * tweens at once on one image and compares the values midway and after the end.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

static_assert(HasAnchoredPosition<RectTransform>);
static_assert(HasAlpha<CanvasGroup> && HasAlpha<Image> && HasAlpha<Text>);
static_assert(HasColor<Image> && HasColor<Text>);
static_assert(HasFillAmount<Image>);
static_assert(HasNormalizedPosition<ScrollRect>);

using Testing::UiTest;

TEST_F(UiTest, TweensDriveUiProperties) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& image = Panel(canvas.GetGameObject(), "Pie", {0, 0, 100, 100});
  CanvasGroup& group = image.GetGameObject().AddComponent<CanvasGroup>();
  image.type = ImageType::Filled;
  DoFillAmount(image, 0.25f, 0.5f).SetEase(Ease::Linear);
  DoFade(group, 0, 0.5f).SetEase(Ease::Linear);
  DoAnchorPos(image.GetRectTransform(), {300, -400}, 0.5f).SetEase(Ease::Linear);
  Steps(15);
  // Fifteen frames are about half of the 0.5 seconds, so the fill has gone from 1 halfway to 0.25:
  // 0.625.
  EXPECT_NEAR(image.GetFillAmount(), 0.625f, 0.03f);
  Steps(30);
  EXPECT_FLOAT_EQ(image.GetFillAmount(), 0.25f);
  EXPECT_FLOAT_EQ(group.alpha, 0);
  // Anchored y grows upwards, so -400 shows as 400 down the screen.
  EXPECT_EQ(image.GetRectTransform().ScreenRect(), (RectF{300, 400, 100, 100}));
}

}  // namespace
}  // namespace Engine

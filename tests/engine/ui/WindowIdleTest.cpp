// A window left alone shows nothing new: while nothing on screen changes no frame is presented,
// and the next tap that changes something presents again. Frames run on the virtual clock.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"

namespace Engine {
namespace {

class WindowIdleTest : public Testing::UiTest,
                       public ::testing::WithParamInterface<Testing::Screen> {
 protected:
  WindowIdleTest() : UiTest({360, 640}, GetParam()) {}

  std::int64_t PresentedOver(int frames) {
    const std::int64_t before = graphics.PresentedFrames();
    Steps(frames);
    return graphics.PresentedFrames() - before;
  }
};

TEST_P(WindowIdleTest, PresentsNothingWhileNothingChangesAndPresentsAgainAtATap) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& lamp = Panel(canvas.GetGameObject(), "Lamp", {600, 100, 300, 300}, {0.2f, 0.2f, 0.2f, 1});
  Button& button = Panel(canvas.GetGameObject(), "Button", {100, 100, 400, 200}, {0, 0.6f, 1, 1})
                       .GetGameObject()
                       .AddComponent<Button>();
  int clicks = 0;
  button.onClick.Add([&] {
    ++clicks;
    lamp.color = {1, 0.9f, 0.1f, 1};
  });

  EXPECT_EQ(PresentedOver(1), 1);   // the first frame shows
  EXPECT_EQ(PresentedOver(60), 0);  // then a second with nothing new

  // The canvas is a third of the 1080-wide reference: the button's middle is at (100, 66).
  const std::int64_t beforeTap = graphics.PresentedFrames();
  Press({100, 66});  // the button shrinks
  EXPECT_EQ(graphics.PresentedFrames() - beforeTap, 1);
  Release({100, 66});  // and the lamp lights
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(graphics.PresentedFrames() - beforeTap, 2);
  Steps(30);
  EXPECT_EQ(PresentedOver(60), 0);  // at rest again
}

// The GL drivers the offscreen video driver loads leak as they start: not under the leak
// checker.
#if defined(__SANITIZE_ADDRESS__)
#define DT_WINDOWS ::testing::Values(Testing::Screen::SoftwareWindow)
#else
#define DT_WINDOWS ::testing::Values(Testing::Screen::SoftwareWindow, Testing::Screen::BestWindow)
#endif
INSTANTIATE_TEST_SUITE_P(Windows, WindowIdleTest, DT_WINDOWS,
                         [](const ::testing::TestParamInfo<Testing::Screen>& screen) {
                           return screen.param == Testing::Screen::SoftwareWindow ? "Software"
                                                                                  : "Best";
                         });

}  // namespace
}  // namespace Engine

// The win and lose pop-ups on the real binary, on phones and tablets held either way: every
// button on the card is at least a thumb (48 dp at the display's density) and lies on the screen.
#include <gtest/gtest.h>

#include <string>

#include "RoundScenario.h"

namespace {

using nlohmann::json;

struct Shape {
  const char* size;
  int w, h, dpi;
};

class ResultPopupTargets : public Testing::RoundScenario,
                           public ::testing::WithParamInterface<Shape> {
 protected:
  ResultPopupTargets()
      : RoundScenario(GetParam().size, "0.1", "1", {"--dpi", std::to_string(GetParam().dpi)}) {}

  void UntilTop(const std::string& screen) {
    for (double waited = 0; waited < 5 && TopScreen() != screen; waited += 0.25) Step(0.25);
    WaitForShieldOff();
    ASSERT_EQ(TopScreen(), screen);
  }

  // The pop-up's card buttons, once its stars and figures have come in; there must be some.
  void ExpectThumbSizedButtons(const std::string& popup) {
    Step(4);
    const Shape shape = GetParam();
    int buttons = 0;
    const json ui = game.Send({{"cmd", "ui"}});
    for (const json& e : ui["elements"]) {
      const std::string path = e["path"];
      if (e["type"] != "Button" || path.rfind("Canvas/Card/", 0) != 0) continue;
      ++buttons;
      const json& r = e["rect"];
      const double w = r[2], h = r[3];
      SCOPED_TRACE(popup + " " + path);
      EXPECT_GE(std::min(w, h) * 160 / shape.dpi, 48 - 0.5);
      EXPECT_GE(r[0].get<double>(), 0);
      EXPECT_GE(r[1].get<double>(), 0);
      EXPECT_LE(r[0].get<double>() + w, shape.w + 0.5);
      EXPECT_LE(r[1].get<double>() + h, shape.h + 0.5);
    }
    EXPECT_GE(buttons, 2) << popup;
  }
};

TEST_P(ResultPopupTargets, TheWinPopUpsButtonsAreAThumb) {
  WinTheRound();
  UntilTop("Win");
  ExpectThumbSizedButtons("Win");
}

TEST_P(ResultPopupTargets, TheLosePopUpsButtonsAreAThumb) {
  Step(Round()["timeLeft"].get<double>() + 0.5);
  UntilTop("Lose");
  ExpectThumbSizedButtons("Lose");
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ResultPopupTargets,
    ::testing::Values(Shape{"1080x1920", 1080, 1920, 420}, Shape{"1080x2400", 1080, 2400, 420},
                      Shape{"1536x2048", 1536, 2048, 320}, Shape{"1920x1080", 1920, 1080, 420},
                      Shape{"1920x1080", 1920, 1080, 160}, Shape{"720x1280", 720, 1280, 320},
                      Shape{"2048x1536", 2048, 1536, 320}, Shape{"2400x1080", 2400, 1080, 420}),
    [](const auto& shape) {
      return std::string(shape.param.size) + "at" + std::to_string(shape.param.dpi);
    });

}  // namespace

// The menu pop-ups (settings, tutorial, rating, policy) on the real binary, on phones and tablets
// held either way: everything on the card lies on the screen and every control is at least a
// thumb (48 dp at the display's density).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameProcess.h"

namespace {

using nlohmann::json;
using Testing::GameProcess;

struct PopupShape {
  const char* size;
  int w, h, dpi;
};

struct PopupCase {
  const char* name;
  std::vector<std::string> args;   // how the game starts with the pop-up up
  const char* open;                // a button to click first, or null
  std::vector<std::string> cards;  // path prefixes of the cards on screen
  int controls;                    // at least this many controls on them
};

const PopupCase kPopups[] = {
    {"Settings", {"--scene", "SettingPopup"}, nullptr, {"Canvas/PopupBox/"}, 10},
    {"Tutorial", {"--scene", "TutorialPopup"}, nullptr, {"Canvas/Card/"}, 2},
    {"TutorialOverSettings",
     {"--scene", "SettingPopup"},
     "TutorialButton",
     {"Canvas/PopupBox/", "Canvas/Card/"},
     12},
    {"Rating", {"--scene", "RatePopup"}, nullptr, {"Canvas/Card/"}, 7},
    {"Policy", {"--scene", "GameFindDifference", "--stage", "1"}, nullptr, {"Canvas/Card/"}, 1},
};

class PopupTargets : public ::testing::TestWithParam<PopupShape> {};

bool OnCard(const std::string& path, const std::vector<std::string>& cards) {
  // Pages of the tutorial beside the one shown are clipped by the pager.
  if (path.find("/Pages/Content") != std::string::npos) return false;
  return std::any_of(cards.begin(), cards.end(),
                     [&](const std::string& card) { return path.rfind(card, 0) == 0; });
}

TEST_P(PopupTargets, EveryControlIsAThumbAndEverythingIsOnScreen) {
  const PopupShape shape = GetParam();
  for (const PopupCase& popup : kPopups) {
    SCOPED_TRACE(popup.name);
    std::vector<std::string> args = {"--size",     shape.size, "--dpi", std::to_string(shape.dpi),
                                     "--fixed-dt", "0.0166667"};
    args.insert(args.end(), popup.args.begin(), popup.args.end());
    GameProcess game(args);
    game.Send({{"cmd", "step"}, {"seconds", 2}});
    if (popup.open) {
      ASSERT_EQ(game.Send({{"cmd", "click"}, {"name", popup.open}})["ok"], true);
      game.Send({{"cmd", "step"}, {"seconds", 2}});
    }
    int controls = 0, closeButtons = 0;
    const json ui = game.Send({{"cmd", "ui"}});
    for (const json& e : ui["elements"]) {
      const std::string path = e["path"];
      if (!OnCard(path, popup.cards)) continue;
      SCOPED_TRACE(path);
      const double x = e["rect"][0], y = e["rect"][1], w = e["rect"][2], h = e["rect"][3];
      EXPECT_GE(x, -0.5);
      EXPECT_GE(y, -0.5);
      EXPECT_LE(x + w, shape.w + 0.5);
      EXPECT_LE(y + h, shape.h + 0.5);
      const std::string type = e["type"];
      if (type != "Button" && type != "Toggle" && type != "Slider") continue;
      ++controls;
      EXPECT_GE(std::min(w, h) * 160 / shape.dpi, 48 - 0.5) << w << " x " << h << " px";
      if (e["name"] == "CloseButton" && e["interactable"] == true) ++closeButtons;
    }
    EXPECT_GE(controls, popup.controls);
    // A pop-up over another shows its own close button only.
    if (std::string(popup.name) != "Policy") {
      EXPECT_EQ(closeButtons, 1);
    }
    game.Quit();
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PopupTargets,
                         ::testing::Values(PopupShape{"2400x1080", 2400, 1080, 420},
                                           PopupShape{"1080x1920", 1080, 1920, 420},
                                           PopupShape{"1080x2400", 1080, 2400, 420},
                                           PopupShape{"1536x2048", 1536, 2048, 320},
                                           PopupShape{"720x1280", 720, 1280, 320},
                                           PopupShape{"2048x1536", 2048, 1536, 320},
                                           PopupShape{"1920x1080", 1920, 1080, 160}),
                         [](const auto& shape) { return std::string(shape.param.size); });

}  // namespace

// The development build's debug controls on the real game: the frame-rate read-out, the debug
// menu's switch and the ads view's tab keep to a column at the left edge, clear of the stage
// maker's panel, and the open debug menu stands beside that column rather than under the tab.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "GameProcess.h"

namespace {

using nlohmann::json;
using Testing::GameProcess;

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  bool Overlaps(const Rect& o) const {
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
};

std::map<std::string, Rect> Rects(GameProcess& game) {
  std::map<std::string, Rect> rects;
  const json ui = game.Send({{"cmd", "ui"}});
  for (const json& e : ui["elements"]) {
    const json& r = e["rect"];
    rects.emplace(e["path"].get<std::string>(), Rect{r[0], r[1], r[2], r[3]});
  }
  return rects;
}

TEST(DebugOverlayLayoutTest, TheDebugControlsOverlapNeitherEachOtherNorTheStageMaker) {
  for (const char* size : {"1920x1080", "1080x1920", "540x960"}) {
    SCOPED_TRACE(size);
    GameProcess game({"--scene", "StageMakerFindDifference", "--stage", "1", "--size", size,
                      "--fixed-dt", "0.05", "--dev"});
    game.Send({{"cmd", "step"}, {"seconds", 1}});
    ASSERT_EQ(game.Send({{"cmd", "click"}, {"name", "DebugMenuSwitch"}})["ok"], true);
    game.Send({{"cmd", "step"}, {"seconds", 0.2}});
    ASSERT_EQ(game.Send({{"cmd", "click"}, {"name", "DebugFps"}})["ok"], true);
    game.Send({{"cmd", "step"}, {"seconds", 1}});
    const std::map<std::string, Rect> rects = Rects(game);
    const char* column[] = {"DebugPanel/FpsReadout", "DebugPanel/DebugMenuSwitch",
                            "AdsDebugView/AdsDebugTab"};
    for (const char* name : column) ASSERT_TRUE(rects.contains(name)) << name;
    ASSERT_TRUE(rects.contains("DebugPanel/DebugMenu"));
    ASSERT_TRUE(rects.contains("Canvas/Panel"));
    for (const char* a : column) {
      EXPECT_FALSE(rects.at(a).Overlaps(rects.at("Canvas/Panel"))) << a << " over the maker";
      EXPECT_FALSE(rects.at(a).Overlaps(rects.at("DebugPanel/DebugMenu"))) << a << " over the menu";
      for (const char* b : column)
        if (a != b) {
          EXPECT_FALSE(rects.at(a).Overlaps(rects.at(b))) << a << " over " << b;
        }
    }
    EXPECT_EQ(game.Quit(), 0);
  }
}

}  // namespace

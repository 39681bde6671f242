// The game screen and the home map on the real binary, on phones and tablets held either way:
// the pictures' share of the screen, no bare band across it, every control a thumb (48 dp at
// the display's density) and everything on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GameProcess.h"

namespace ScreenShapeLayout {

using nlohmann::json;
using Testing::GameProcess;

struct ScreenShape {
  const char* size;
  int w, h, dpi;
  double minPictures;  // both copies' share of the whole screen
  int minTileRows;     // whole rows of tiles the home map shows
};

// Two whole 3:2 copies fill at most 56 % of a 4:3 screen and 59 % of a 16:9 one, before the
// banner and the HUD; a phone held sideways (20:9) gets 60 % or more.
const ScreenShape kScreenShapes[] = {
    {"1080x1920", 1080, 1920, 420, 0.74, 3}, {"1080x2400", 1080, 2400, 420, 0.59, 3},
    {"1536x2048", 1536, 2048, 320, 0.49, 2}, {"2048x1536", 2048, 1536, 320, 0.455, 2},
    {"1920x1080", 1920, 1080, 160, 0.56, 2}, {"720x1280", 720, 1280, 320, 0.62, 2},
    {"2400x1080", 2400, 1080, 420, 0.60, 2},
};

struct Rect {
  double x, y, w, h;
  double Right() const { return x + w; }
  double Bottom() const { return y + h; }
};

Rect RectOf(const json& r) {
  return {r[0].get<double>(), r[1].get<double>(), r[2].get<double>(), r[3].get<double>()};
}

Rect Clip(const Rect& a, const Rect& b) {
  const double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
  const double r = std::min(a.Right(), b.Right()), d = std::min(a.Bottom(), b.Bottom());
  return {l, t, std::max(0.0, r - l), std::max(0.0, d - t)};
}

// The share of [0, length) that none of the spans covers.
double Bare(std::vector<std::pair<double, double>> spans, double length) {
  std::sort(spans.begin(), spans.end());
  double covered = 0, end = 0;
  for (auto [a, b] : spans) {
    a = std::max(a, end), b = std::min(b, length);
    if (b > a) covered += b - a, end = b;
  }
  return 1 - covered / length;
}

struct Measure {
  double pictures = 0, bareRows = 0, bareColumns = 0;
  int controls = 0;
  std::set<int> wholeTileRows;
};

// What is drawn on the screen, from the bridge's element tree and cameras; each control and
// text is checked as it goes.
Measure Look(GameProcess& game, const ScreenShape& shape) {
  Measure m;
  std::vector<std::pair<double, double>> rows, columns;
  const json cameras = game.Send({{"cmd", "cameras"}});
  for (const json& camera : cameras["cameras"]) {
    if (!std::string(camera["name"]).starts_with("PictureCamera")) continue;
    const Rect v = RectOf(camera["viewport"]);
    m.pictures += v.w * v.h / (shape.w * shape.h);
    rows.emplace_back(v.y, v.Bottom());
    columns.emplace_back(v.x, v.Right());
  }
  const json ui = game.Send({{"cmd", "ui"}});
  std::vector<std::pair<std::string, Rect>> views;
  for (const json& e : ui["elements"])
    if (e["name"] == "ScrollView") views.emplace_back(e["path"], RectOf(e["rect"]));
  for (const json& e : ui["elements"]) {
    const std::string type = e["type"], path = e["path"];
    Rect r = RectOf(e["rect"]);
    const bool control = type == "Button" || type == "Toggle" || type == "Slider";
    if ((!control && type != "Image" && type != "Text") || r.w <= 0.5 || r.h <= 0.5) continue;
    if (r.w >= shape.w - 1 && r.h >= shape.h - 1) continue;  // a screen-wide canvas or dim
    // The development build's own tools (the sanitizer build is one) are a designer's, not part
    // of the player's screen.
    if (path.starts_with("DebugPanel/") || path.starts_with("AdsDebugView/") ||
        path.find("/DebugButtons/") != std::string::npos || path.starts_with("ProfileCounter"))
      continue;
    SCOPED_TRACE(path);
    // Tiles scrolled out of the list's window are clipped by it.
    bool whole = true;
    for (const auto& [viewPath, view] : views)
      if (path.rfind(viewPath + "/", 0) == 0) {
        const Rect inside = Clip(r, view);
        whole = inside.w >= r.w - 0.5 && inside.h >= r.h - 0.5;
        r = inside;
        const std::string name = e["name"];
        if (whole && (name.starts_with("Stage_") || name.starts_with("Day_")))
          m.wholeTileRows.insert(static_cast<int>(r.y));
      }
    if (r.w <= 0.5 || r.h <= 0.5) continue;
    rows.emplace_back(r.y, r.Bottom());
    if (!path.starts_with("AdBanner")) columns.emplace_back(r.x, r.Right());
    if (!whole) continue;
    if (control) {
      ++m.controls;
      EXPECT_GE(std::min(r.w, r.h) * 160 / shape.dpi, 48 - 0.5) << r.w << " x " << r.h << " px";
    }
    if (control || type == "Text") {
      EXPECT_GE(r.x, -0.5);
      EXPECT_GE(r.y, -0.5);
      EXPECT_LE(r.Right(), shape.w + 0.5);
      EXPECT_LE(r.Bottom(), shape.h + 0.5);
    }
  }
  m.bareRows = Bare(rows, shape.h);
  m.bareColumns = Bare(columns, shape.w);
  return m;
}

class ScreenShapes : public ::testing::TestWithParam<ScreenShape> {
 protected:
  GameProcess Start(std::vector<std::string> scene) {
    const ScreenShape shape = GetParam();
    std::vector<std::string> args = {"--size",     shape.size, "--dpi", std::to_string(shape.dpi),
                                     "--fixed-dt", "0.0166667"};
    args.insert(args.end(), scene.begin(), scene.end());
    return GameProcess(args);
  }
};

TEST_P(ScreenShapes, TheGameScreenGivesThePicturesTheRoomWithThumbSizedControls) {
  const ScreenShape shape = GetParam();
  GameProcess game = Start({"--scene", "GameFindDifference", "--stage", "3"});
  game.Send({{"cmd", "step"}, {"seconds", 2}});
  // The first round asks for the policy first.
  ASSERT_EQ(game.Send({{"cmd", "click"}, {"name", "AcceptButton"}})["ok"], true);
  game.Send({{"cmd", "step"}, {"seconds", 2}});
  const Measure m = Look(game, shape);
  EXPECT_GE(m.pictures, shape.minPictures);
  EXPECT_LE(m.bareRows, 0.10);
  EXPECT_LE(m.bareColumns, 0.10);
  // Home, settings, hint and the wanted boxes.
  EXPECT_GE(m.controls, 3 + 5);
  game.Quit();
}

TEST_P(ScreenShapes, TheHomeMapShowsWholeRowsOfTilesWithThumbSizedControls) {
  const ScreenShape shape = GetParam();
  GameProcess game = Start({"--scene", "Home"});
  game.Send({{"cmd", "step"}, {"seconds", 2}});
  for (const char* tab : {"StoryTabButton", "DailyTabButton"}) {
    SCOPED_TRACE(tab);
    ASSERT_EQ(game.Send({{"cmd", "click"}, {"name", tab}})["ok"], true);
    game.Send({{"cmd", "step"}, {"seconds", 1}});
    const Measure m = Look(game, shape);
    EXPECT_GE(static_cast<int>(m.wholeTileRows.size()), shape.minTileRows);
    EXPECT_LE(m.bareRows, 0.10);
    EXPECT_LE(m.bareColumns, 0.10);
    EXPECT_GE(m.controls, 3);
  }
  game.Quit();
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapes, ::testing::ValuesIn(kScreenShapes),
                         [](const auto& shape) { return std::string(shape.param.size); });

}  // namespace ScreenShapeLayout

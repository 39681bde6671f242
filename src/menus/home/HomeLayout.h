#pragma once
// Sizes and places the home screen's bars for the screen's shape. A tall screen has the title
// bar at the top and the tab switch along the bottom. A wide screen has little height to spare:
// its title bar and headings get slimmer and the tab switch becomes a rail down the left edge,
// so the map shows more rows of tiles.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class HomeLayout : public Engine::Component {
 public:
  struct Bars {
    float top, bottom, header;
  };
  static constexpr Bars kTall{250, 230, 140};
  static constexpr Bars kWide{180, 0, 110};
  // The rail of a wide screen, and its tab buttons, in canvas units.
  static constexpr float kRailWidth = 360;
  static constexpr float kRailButtonHeight = 190;
  static constexpr float kRailSpacing = 28;
  static constexpr float kRailPadding = 36;

  Engine::Ref<Engine::RectTransform> canvas;
  Engine::Ref<Engine::RectTransform> topBar;
  Engine::Ref<Engine::RectTransform> bottomBar;
  Engine::Ref<Engine::RectTransform> pages;
  // The tab buttons on the bar, in tab order.
  std::vector<Engine::Ref<Engine::RectTransform>> tabButtons;
  // Each tab's header and the scroll view below it.
  std::vector<Engine::Ref<Engine::RectTransform>> headers;
  std::vector<Engine::Ref<Engine::RectTransform>> scrollViews;

  static bool IsWide(Engine::Vec2 size) { return size.x > size.y; }
  void Apply();

 protected:
  void Awake() override { Apply(); }
  void LateUpdate() override { Apply(); }

 private:
  void PlaceTabButtons(bool wide);
};

#pragma once
// Sizes the home screen's bars for the screen's shape: a wide screen has little height to
// spare, so its bars and headings get slimmer and more of the map shows.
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
  static constexpr Bars kWide{180, 190, 110};  // tabs a thumb high on a phone held sideways

  Engine::Ref<Engine::RectTransform> canvas;
  Engine::Ref<Engine::RectTransform> topBar;
  Engine::Ref<Engine::RectTransform> bottomBar;
  Engine::Ref<Engine::RectTransform> pages;
  // Each tab's header and the scroll view below it.
  std::vector<Engine::Ref<Engine::RectTransform>> headers;
  std::vector<Engine::Ref<Engine::RectTransform>> scrollViews;

  void Apply();

 protected:
  void Awake() override { Apply(); }
  void LateUpdate() override { Apply(); }
};

#include "menus/home/HomeLayout.h"

#include <algorithm>

void HomeLayout::Apply() {
  const Engine::RectTransform* frame = canvas.Get();
  if (!frame) return;
  const bool wide = IsWide(frame->Size());
  const Bars bars = wide ? kWide : kTall;
  if (Engine::RectTransform* top = topBar.Get()) top->SetOffsetMin({0, -bars.top});
  // The bar bleeds past the screen's edges, so its rounded ends never show there.
  if (Engine::RectTransform* bottom = bottomBar.Get()) {
    if (wide) {
      // The rail wraps its buttons.
      const auto count = static_cast<float>(tabButtons.size());
      const float height =
          2 * kRailPadding + count * kRailButtonHeight + std::max(0.f, count - 1) * kRailSpacing;
      bottom->SetAnchors({0, 1}, {0, 1});
      bottom->SetOffsetMin({-8, -bars.top - height});
      bottom->SetOffsetMax({kRailWidth, -bars.top});
    } else {
      bottom->SetAnchors({0, 0}, {1, 0});
      bottom->SetOffsetMin({-8, -8});
      bottom->SetOffsetMax({8, bars.bottom});
    }
  }
  if (Engine::RectTransform* area = pages.Get()) {
    area->SetOffsetMin({wide ? kRailWidth : 0, bars.bottom});
    area->SetOffsetMax({0, -bars.top});
  }
  PlaceTabButtons(wide);
  for (auto& header : headers)
    if (header) header->SetOffsetMin({0, -bars.header});
  for (auto& view : scrollViews)
    if (view) view->SetOffsetMax({0, -bars.header});
}

void HomeLayout::PlaceTabButtons(bool wide) {
  const auto count = static_cast<float>(tabButtons.size());
  for (std::size_t i = 0; i < tabButtons.size(); ++i) {
    Engine::RectTransform* button = tabButtons[i].Get();
    if (!button) continue;
    const auto at = static_cast<float>(i);
    if (wide) {
      // Stacked from the top of the rail.
      const float top = -kRailPadding - at * (kRailButtonHeight + kRailSpacing);
      button->SetAnchors({0, 1}, {1, 1});
      button->SetOffsetMin({44, top - kRailButtonHeight});
      button->SetOffsetMax({-30, top});
    } else {
      // Side by side, each on its share of the bar; the outer ends keep clear of the edges.
      button->SetAnchors({at / count, 0}, {(at + 1) / count, 1});
      button->SetOffsetMin({i == 0 ? 44.f : 14.f, 36});
      button->SetOffsetMax({i + 1 == tabButtons.size() ? -44.f : -14.f, -30});
    }
  }
}

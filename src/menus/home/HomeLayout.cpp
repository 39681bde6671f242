/*
 * Moves the edges of the bars, pages, headings and lists to one of two sets of sizes, repeated in
 * LateUpdate so that a turned or resized screen is followed.
 */
#include "menus/home/HomeLayout.h"

void HomeLayout::Apply() {
  const Engine::RectTransform* frame = canvas.Get();
  if (!frame) return;
  const Engine::Vec2 size = frame->Size();
  // 1920 by 1080 gives a top bar of 180; a square screen counts as tall.
  const Bars bars = size.x > size.y ? kWide : kTall;
  if (Engine::RectTransform* top = topBar.Get()) top->SetOffsetMin({0, -bars.top});
  if (Engine::RectTransform* bottom = bottomBar.Get()) bottom->SetOffsetMax({8, bars.bottom});
  if (Engine::RectTransform* area = pages.Get()) {
    area->SetOffsetMin({0, bars.bottom});
    area->SetOffsetMax({0, -bars.top});
  }
  for (auto& header : headers)
    if (header) header->SetOffsetMin({0, -bars.header});
  for (auto& view : scrollViews)
    if (view) view->SetOffsetMax({0, -bars.header});
}

/*
 * Keeps references to the live canvases and sorts them on each request, so a changed sortingOrder
 * counts at once.
 */
#include "engine/ui/CanvasRegistry.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace Engine {

void CanvasRegistry::Add(Canvas* canvas) {
  // Keeps a canvas from being listed twice; adding it again moves it to the end.
  Remove(canvas);
  canvases_.emplace_back(canvas);
}

void CanvasRegistry::Remove(Canvas* canvas) {
  // Also sweeps out references whose canvas is gone.
  std::erase_if(canvases_, [canvas](const Ref<Canvas>& r) { return !r || r.Get() == canvas; });
}

std::vector<Canvas*> CanvasRegistry::InDrawingOrder() const {
  std::vector<Canvas*> out;
  for (const Ref<Canvas>& r : canvases_)
    if (Canvas* c = r.Get()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  return out;
}

void CanvasRegistry::UpdateLayouts() {
  for (Canvas* c : InDrawingOrder()) c->UpdateLayout();
}

}  // namespace Engine

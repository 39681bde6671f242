/*
 * Each frame, turns the screen rectangles of the two UI frames into camera viewports and asks the
 * controller for a refit only when one of them has changed.
 */
#include "round/StageMakerLayout.h"

#include "engine/ui/Canvas.h"
#include "round/StageMakerFindDifferenceController.h"

namespace QuarvFindDifference::Common {

void StageMakerLayout::LateUpdate() {
  const Engine::SizeI size = Engine::Canvas::ScreenSizeOf(GetWorld());
  if (size.w <= 0 || size.h <= 0) return;
  bool changed = false;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Engine::RectTransform* frame = frames[i].Get();
    Engine::Camera* camera = cameras[i].Get();
    if (!frame || !camera) continue;
    const Engine::RectF r = frame->ScreenRect();
    // Viewports are fractions measured from the bottom, screen rectangles pixels from the top: y
    // 58 and height 382 on a 1080-high screen give 1 - 440 / 1080, about 0.59.
    const Engine::RectF viewport{r.x / size.w, 1 - (r.y + r.h) / size.h, r.w / size.w,
                                 r.h / size.h};
    if (viewport.x != applied_[i].x || viewport.y != applied_[i].y || viewport.w != applied_[i].w ||
        viewport.h != applied_[i].h) {
      camera->viewportRect = viewport;
      applied_[i] = viewport;
      changed = true;
    }
  }
  // One refit after both viewports are set; refitting every frame would undo the designer's zoom.
  if (changed)
    if (StageMakerFindDifferenceController* maker = controller.Get()) maker->FitCameras();
}

}  // namespace QuarvFindDifference::Common

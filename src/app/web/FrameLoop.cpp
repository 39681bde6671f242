#include "app/FrameLoop.h"

#include <emscripten.h>

#include <memory>

namespace App {

namespace {
void OneFrame(void* arg) {
  auto* loop = static_cast<FrameLoop*>(arg);
  if (loop->frame()) return;
  emscripten_cancel_main_loop();
  loop->finish();
  delete loop;
}
}  // namespace

void RunFrameLoop(FrameLoop loop) {
  // Owned by the browser's loop from here on; freed after the last frame.
  auto* owned = new FrameLoop(std::move(loop));
  // 0 frames per second: one call per animation frame, at the display's own rate.
  emscripten_set_main_loop_arg(OneFrame, owned, 0, false);
}

}  // namespace App

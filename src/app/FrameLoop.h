#pragma once
// The free-running frame loop. On the desktop the game loops itself; in the browser the page
// owns the loop (one call per animation frame) and the game must return to it between frames.
#include <functional>

namespace App {

struct FrameLoop {
  // One frame; false once the run should end.
  std::function<bool()> frame;
  // Waits until the next frame is due (the desktop only: the browser paces its own frames).
  std::function<void()> wait;
  // Called once after the last frame.
  std::function<void()> finish;
};

// Runs `loop` to its end on the desktop. In the browser it returns at once and the frames run
// later, so everything `loop` uses must be owned by its functions.
void RunFrameLoop(FrameLoop loop);

}  // namespace App

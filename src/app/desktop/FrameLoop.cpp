/*
 * Runs frames until one returns false, then finishes without another wait.
 */
#include "app/FrameLoop.h"

namespace App {

void RunFrameLoop(FrameLoop loop) {
  while (loop.frame()) loop.wait();
  loop.finish();
}

}  // namespace App

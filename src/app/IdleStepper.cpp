#include "app/IdleStepper.h"

namespace App {

bool IdleStepper::ShouldStep(std::int64_t presented, bool busy) {
  if (busy || presented != lastPresented_) {
    lastPresented_ = presented;
    quietFrames_ = 0;
    skipped_ = 0;
    return true;
  }
  if (quietFrames_ < kQuietFramesBeforeIdle) {
    ++quietFrames_;
    return true;
  }
  if (++skipped_ < kIdleStride) return false;
  skipped_ = 0;
  return true;
}

}  // namespace App

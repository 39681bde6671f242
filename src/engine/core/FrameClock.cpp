/*
 * Times frames on the steady clock and sleeps away what is left of each.
 */
#include "engine/core/FrameClock.h"

#include <thread>

namespace Engine {

RealClock::RealClock() : start_(std::chrono::steady_clock::now()) {}

double RealClock::Now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

double RealClock::BeginFrame() {
  frameStart_ = Now();
  return frameStart_;
}

void RealClock::WaitForNextFrame(int targetFrameRate) {
  if (targetFrameRate <= 0) return;
  // Counted from the frame's start: at 50 frames per second, 15 ms of work leaves 5 ms to sleep.
  const double due = frameStart_ + 1.0 / targetFrameRate;
  const double left = due - Now();
  if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

}  // namespace Engine

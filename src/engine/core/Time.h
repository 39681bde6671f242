#pragma once
// Frame timing of one world: game time (real time x time scale) and real time, both advanced at
// the start of each frame step.
#include <cstdint>

namespace Engine {

class FrameClock;

class Time {
 public:
  explicit Time(FrameClock& clock) : clock_(clock) {}

  // Game time: scaled, stands still at time scale 0.
  double GameTime() const { return gameTime_; }
  float DeltaTime() const { return static_cast<float>(deltaTime_); }
  // Real time of the current frame, and its delta; unaffected by the time scale.
  double RealTime() const { return realTime_; }
  float RealDeltaTime() const { return static_cast<float>(realDelta_); }
  // Real time this very moment (advances within a frame on the real clock).
  double RealTimeSinceStartup() const;
  std::int64_t FrameCount() const { return frameCount_; }

  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int rate) { targetFrameRate_ = rate; }
  // A long stall (a debugger, a phone call) must not push the game forward by seconds at once.
  float MaximumDeltaTime() const { return maximumDelta_; }
  void SetMaximumDeltaTime(float seconds) { maximumDelta_ = seconds; }

  FrameClock& Clock() const { return clock_; }

  // Called by the world at the start of every frame step.
  void BeginFrame();

 private:
  FrameClock& clock_;
  double gameTime_ = 0;
  double deltaTime_ = 0;
  double realTime_ = 0;
  double realDelta_ = 0;
  std::int64_t frameCount_ = 0;
  float timeScale_ = 1;
  int targetFrameRate_ = -1;
  float maximumDelta_ = 1.0f / 3.0f;
};

}  // namespace Engine

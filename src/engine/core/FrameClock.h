#pragma once
// Where a frame's time comes from: the real steady clock, or a virtual clock with a fixed step
// that makes every run (and every test) deterministic.
#include <chrono>
#include <cstdint>

namespace Engine {

class FrameClock {
 public:
  virtual ~FrameClock() = default;
  // Called once at the start of every frame; returns the real time of that frame, in seconds.
  virtual double BeginFrame() = 0;
  // The real time now, in seconds since the clock started.
  virtual double Now() const = 0;
  // Paces the loop to the target frame rate (no-op for the virtual clock or when rate <= 0).
  virtual void WaitForNextFrame(int targetFrameRate) = 0;
  // A fixed step is chosen on purpose, so it is never capped like a stalled real frame.
  virtual bool IsFixedStep() const { return false; }
};

class RealClock final : public FrameClock {
 public:
  RealClock();
  double BeginFrame() override;
  double Now() const override;
  void WaitForNextFrame(int targetFrameRate) override;

 private:
  std::chrono::steady_clock::time_point start_;
  double frameStart_ = 0;
};

class VirtualClock final : public FrameClock {
 public:
  explicit VirtualClock(double step) : step_(step) {}
  // Ticks are counted as integers so a long run does not drift from frame x step.
  double BeginFrame() override { return static_cast<double>(++ticks_) * step_; }
  double Now() const override { return static_cast<double>(ticks_) * step_; }
  void WaitForNextFrame(int) override {}
  bool IsFixedStep() const override { return true; }
  double Step() const { return step_; }

 private:
  double step_;
  std::int64_t ticks_ = 0;
};

}  // namespace Engine

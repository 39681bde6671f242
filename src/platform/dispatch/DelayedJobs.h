#pragma once
// Work a desktop stand-in for an SDK does "in the background": each job waits a number of seconds
// of real time, counted from the first tick that sees it, then runs on a worker thread. The tick
// joins that worker before it returns, so answers arrive on a foreign thread, as a device's do,
// yet at a frame fixed by the clock alone.
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace Platform {

class DelayedJobs {
 public:
  // Any thread.
  void Schedule(double delaySeconds, std::function<void()> run);
  // Main thread, once per frame: runs the due jobs, in scheduling order, on one worker thread.
  // Jobs they schedule wait for a later tick.
  void Tick(double realTime);
  std::size_t Pending() const;

 private:
  struct Job {
    double delay;
    std::optional<double> due;
    std::function<void()> run;
  };
  mutable std::mutex mutex_;
  std::vector<Job> jobs_;
};

}  // namespace Platform

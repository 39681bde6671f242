/*
 * Holds jobs under a mutex and, at each tick, moves the due ones out to run on a short-lived
 * thread.
 */
#include "platform/dispatch/DelayedJobs.h"

#include <thread>
#include <utility>

namespace Platform {

void DelayedJobs::Schedule(double delaySeconds, std::function<void()> run) {
  std::lock_guard lock(mutex_);
  jobs_.push_back({delaySeconds, std::nullopt, std::move(run)});
}

void DelayedJobs::Tick(double realTime) {
  std::vector<std::function<void()>> due;
  {
    std::lock_guard lock(mutex_);
    // A 0.5 s job first seen at 10.0 is due at 10.5; one with no delay runs in this same tick.
    for (Job& job : jobs_)
      if (!job.due) job.due = realTime + job.delay;
    for (auto it = jobs_.begin(); it != jobs_.end();) {
      if (*it->due <= realTime) {
        due.push_back(std::move(it->run));
        it = jobs_.erase(it);
      } else {
        ++it;
      }
    }
  }
  // The lock is released by now, so a job may call Schedule.
  if (due.empty()) return;
  std::thread worker([&due] {
    for (auto& run : due) run();
  });
  worker.join();
}

std::size_t DelayedJobs::Pending() const {
  std::lock_guard lock(mutex_);
  return jobs_.size();
}

}  // namespace Platform

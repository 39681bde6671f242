#pragma once
// Owns every running sequence of one world and resumes them once per frame, after Update.
#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"

namespace Engine {

class Component;
class Time;

class CoroutineScheduler;

struct Routine {
  std::uint64_t id = 0;
  CoroutineScheduler* scheduler = nullptr;
  Component* owner = nullptr;
  std::coroutine_handle<> root;
  std::coroutine_handle<> leaf;  // the innermost sequence, the one actually waiting
  WaitCondition wait;
  std::size_t slot = 0;
  bool running = false;
  bool done = false;
  bool stopRequested = false;
};

class CoroutineScheduler {
 public:
  explicit CoroutineScheduler(const Time& time) : time_(time) {}
  ~CoroutineScheduler();
  CoroutineScheduler(const CoroutineScheduler&) = delete;
  CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;

  // Runs the sequence at once up to its first wait; returns a handle (empty if it already ended).
  CoroutineHandle Start(Component& owner, Coroutine coroutine);
  // Ends a sequence; safe from inside the sequence itself (it ends at its next wait).
  void Stop(Routine* routine);
  void ResumeDue();

  std::size_t RunningCount() const { return running_; }
  const Time& GetTime() const { return time_; }

 private:
  bool IsDue(const WaitCondition& w) const;
  void Resume(Routine* routine);
  void Finish(Routine* routine);
  void Compact();

  const Time& time_;
  std::vector<std::unique_ptr<Routine>> routines_;
  std::uint64_t lastId_ = 0;
  std::size_t running_ = 0;
  std::size_t holes_ = 0;
  int resumeDepth_ = 0;
};

}  // namespace Engine

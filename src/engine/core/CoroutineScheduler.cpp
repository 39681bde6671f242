/*
 * Drives timed sequences from start to end. Start wraps a coroutine in a Routine record and
 * resumes it at once; each wait goes through Suspend, which writes its condition into that record
 * for ResumeDue to test later. Finish destroys the frame and leaves an empty slot in routines_, so
 * indices hold during a walk until Compact closes the gaps.
 */
#include "engine/core/CoroutineScheduler.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {
// Frame times are sums of float steps; a wait due at exactly the frame's time must end there.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

std::coroutine_handle<> Coroutine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  // A nested sequence hands control straight back to its caller. If an exception has already set
  // done, the caller is not resumed and the whole routine ends.
  if (p.continuation && !(p.routine && p.routine->done)) return p.continuation;
  if (p.routine) p.routine->done = true;
  return std::noop_coroutine();
}

void Coroutine::promise_type::unhandled_exception() {
  std::string what = "unknown exception";
  try {
    // Rethrows the exception being handled, the way to reach its message here.
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  std::string owner = "?";
  if (routine && routine->owner) owner = routine->owner->GetGameObject().Name();
  Log::Error("Timed sequence on {} ended by an exception: {}", owner, what);
  if (routine) routine->done = true;
}

std::coroutine_handle<> Coroutine::await_suspend(Handle parent) noexcept {
  promise_type& child = handle_.promise();
  // Shares the caller's record, so waits inside the nested sequence and a stop from outside act on
  // one routine.
  child.routine = parent.promise().routine;
  child.continuation = parent;
  return handle_;
}

namespace detail {
void Suspend(Coroutine::Handle h, WaitCondition::Kind kind, double seconds,
             std::function<bool()> predicate) {
  Routine* r = h.promise().routine;
  assert(r && "a timed sequence must be started with StartCoroutine before it can wait");
  const Time& time = r->scheduler->GetTime();
  // Resume enters here directly, not at the root; once a nested sequence ends, its caller's next
  // wait puts the caller here.
  r->leaf = h;
  r->wait.kind = kind;
  r->wait.sinceFrame = time.FrameCount();
  r->wait.predicate = std::move(predicate);
  switch (kind) {
    case WaitCondition::Kind::GameSeconds:
      // At game time 12.0, a wait of 1.5 is due at 13.5.
      r->wait.due = time.GameTime() + seconds;
      break;
    case WaitCondition::Kind::RealSeconds:
      r->wait.due = time.RealTime() + seconds;
      break;
    default:
      r->wait.due = 0;
      break;
  }
}
}  // namespace detail

CoroutineScheduler::~CoroutineScheduler() {
  for (auto& r : routines_) {
    if (!r) continue;
    // The owner may outlive the scheduler and must not keep a pointer to a freed record.
    if (r->owner) std::erase(r->owner->routines_, r.get());
    r->root.destroy();
  }
}

CoroutineHandle CoroutineScheduler::Start(Component& owner, Coroutine coroutine) {
  Coroutine::Handle h = coroutine.Release();
  if (!h) return {};
  auto routine = std::make_unique<Routine>();
  Routine* r = routine.get();
  r->id = ++lastId_;
  r->scheduler = this;
  r->owner = &owner;
  r->root = h;
  r->leaf = h;
  r->slot = routines_.size();
  h.promise().routine = r;
  routines_.push_back(std::move(routine));
  owner.routines_.push_back(r);
  ++running_;
  // Copied first, because Resume frees the record if the sequence ends without waiting.
  const std::uint64_t id = r->id;
  Resume(r);
  return CoroutineHandle(id);
}

void CoroutineScheduler::Resume(Routine* r) {
  r->running = true;
  r->wait = {};
  ++resumeDepth_;
  r->leaf.resume();
  --resumeDepth_;
  r->running = false;
  if (r->done || r->stopRequested) Finish(r);
}

void CoroutineScheduler::Stop(Routine* r) {
  if (!r || r->stopRequested) return;
  if (r->running) {
    // A frame must not be destroyed while its code runs, so Resume finishes the routine once
    // control comes back.
    r->stopRequested = true;
    return;
  }
  Finish(r);
}

void CoroutineScheduler::Finish(Routine* r) {
  // Makes a Stop called by a destructor in the frame return early instead of finishing twice.
  r->stopRequested = true;
  if (r->owner) std::erase(r->owner->routines_, r);
  r->owner = nullptr;
  std::coroutine_handle<> root = r->root;
  const std::size_t slot = r->slot;
  // Free the frame before the record: destructors of the sequence's locals may still look at it.
  root.destroy();
  routines_[slot].reset();
  ++holes_;
  --running_;
}

bool CoroutineScheduler::IsDue(const WaitCondition& w) const {
  if (time_.FrameCount() <= w.sinceFrame) return false;
  switch (w.kind) {
    case WaitCondition::Kind::None:
    case WaitCondition::Kind::NextFrame:
      return true;
    case WaitCondition::Kind::GameSeconds:
      return time_.GameTime() + kTimeEpsilon >= w.due;
    case WaitCondition::Kind::RealSeconds:
      return time_.RealTime() + kTimeEpsilon >= w.due;
    case WaitCondition::Kind::Until:
      return !w.predicate || w.predicate();
  }
  return true;
}

void CoroutineScheduler::ResumeDue() {
  // Sequences started during the walk land past this count; they have already run up to their
  // first wait.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Routine* r = routines_[i].get();
    if (!r || r->running || r->stopRequested) continue;
    if (IsDue(r->wait)) Resume(r);
  }
  // With 17 holes, 33 slots are compacted (34 > 33) but 34 are not.
  if (holes_ > 16 && holes_ * 2 > routines_.size()) Compact();
}

void CoroutineScheduler::Compact() {
  std::erase_if(routines_, [](const std::unique_ptr<Routine>& r) { return !r; });
  // Finish clears by slot, so each record must know its new index.
  for (std::size_t i = 0; i < routines_.size(); ++i) routines_[i]->slot = i;
  holes_ = 0;
}

}  // namespace Engine

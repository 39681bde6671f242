#pragma once
// Timed sequences: C++20 coroutines started on a component. Inside one, `co_await NextFrame()`,
// `co_await WaitSeconds(s)` (game time), `co_await WaitRealSeconds(s)`, `co_await WaitUntil(pred)`
// or `co_await Other()` (another sequence, run to its end). A wait ends at the first frame at
// which its time has passed, never in the frame it began. Destroying or switching off the owner
// ends the sequence and frees its frame; nothing resumes into a dead object.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace Engine {

struct Routine;

class Coroutine {
 public:
  struct promise_type {
    Routine* routine = nullptr;
    std::coroutine_handle<> continuation;

    Coroutine get_return_object() {
      return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Coroutine() = default;
  explicit Coroutine(Handle h) : handle_(h) {}
  Coroutine(Coroutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Coroutine& operator=(Coroutine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Coroutine() { Reset(); }

  Handle Release() { return std::exchange(handle_, {}); }
  bool Valid() const { return static_cast<bool>(handle_); }

  // Awaiting a sequence from another runs it as a step of the caller.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// What a suspended sequence waits for.
struct WaitCondition {
  enum class Kind { None, NextFrame, GameSeconds, RealSeconds, Until };
  Kind kind = Kind::None;
  double due = 0;               // absolute time, game or real
  std::int64_t sinceFrame = 0;  // the frame in which the wait began
  std::function<bool()> predicate;
};

namespace detail {
// Records the wait on the sequence's routine; implemented with the scheduler.
void Suspend(Coroutine::Handle h, WaitCondition::Kind kind, double seconds,
             std::function<bool()> predicate);
}  // namespace detail

struct WaitAwaiter {
  WaitCondition::Kind kind;
  double seconds = 0;
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) {
    detail::Suspend(h, kind, seconds, std::move(predicate));
  }
  void await_resume() const noexcept {}
};

inline WaitAwaiter NextFrame() {
  return {WaitCondition::Kind::NextFrame};
}
inline WaitAwaiter WaitSeconds(double s) {
  return {WaitCondition::Kind::GameSeconds, s};
}
inline WaitAwaiter WaitRealSeconds(double s) {
  return {WaitCondition::Kind::RealSeconds, s};
}
inline WaitAwaiter WaitUntil(std::function<bool()> predicate) {
  return {WaitCondition::Kind::Until, 0, std::move(predicate)};
}

// Names a running sequence so it can be stopped; reads as stopped once the sequence has ended.
class CoroutineHandle {
 public:
  CoroutineHandle() = default;
  explicit CoroutineHandle(std::uint64_t id) : id_(id) {}
  std::uint64_t Id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  std::uint64_t id_ = 0;
};

}  // namespace Engine

#pragma once
// Hands work from other threads (SDK completions, listener calls) to the main thread. Post may be
// called from any thread; the main thread runs Pump once per frame, which runs the work posted so
// far in posting order. Work posted while a pump runs waits for the next one, so a callback that
// posts again cannot starve the frame.
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace Platform {

class MainThreadDispatcher {
 public:
  MainThreadDispatcher() = default;
  ~MainThreadDispatcher();
  MainThreadDispatcher(const MainThreadDispatcher&) = delete;
  MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

  // Any thread.
  void Post(std::function<void()> work);
  // Main thread: runs what was posted before this call; returns how many ran. An exception
  // escaping a piece of work is logged and the rest still runs.
  std::size_t Pump();
  std::size_t Pending() const;

  // The app's single live dispatcher, or null.
  static MainThreadDispatcher* Current();
  void MakeCurrent();
  static void ClearCurrent();

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
};

// Posts to the live dispatcher; without one (a programming error in the app's wiring) the work is
// dropped with an error rather than run on a foreign thread.
void PostToMainThread(std::function<void()> work);

}  // namespace Platform

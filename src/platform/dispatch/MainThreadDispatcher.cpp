/*
 * Collects work under a mutex and runs it in batches on the thread that calls Pump. One atomic
 * pointer names the current dispatcher, and PostToMainThread goes through it, so MakeCurrent has
 * to come before the first such post.
 */
#include "platform/dispatch/MainThreadDispatcher.h"

#include <atomic>
#include <exception>
#include <utility>

#include "engine/log/Log.h"

namespace Platform {

namespace {
std::atomic<MainThreadDispatcher*> g_current{nullptr};
}

MainThreadDispatcher::~MainThreadDispatcher() {
  MainThreadDispatcher* self = this;
  // Clears the pointer only if it still names this object, so destroying an old dispatcher leaves
  // a newer current one in place.
  g_current.compare_exchange_strong(self, nullptr);
}

void MainThreadDispatcher::Post(std::function<void()> work) {
  if (!work) return;
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(work));
}

std::size_t MainThreadDispatcher::Pump() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // Swapping empties the queue in one step and lets the work run unlocked, so it can call Post
    // itself.
    batch.swap(queue_);
  }
  for (auto& work : batch) {
    try {
      work();
    } catch (const std::exception& e) {
      Engine::Log::Error("Work posted to the main thread failed: {}", e.what());
    }
  }
  return batch.size();
}

std::size_t MainThreadDispatcher::Pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

MainThreadDispatcher* MainThreadDispatcher::Current() {
  return g_current.load();
}

void MainThreadDispatcher::MakeCurrent() {
  g_current.store(this);
}

void MainThreadDispatcher::ClearCurrent() {
  g_current.store(nullptr);
}

void PostToMainThread(std::function<void()> work) {
  if (MainThreadDispatcher* dispatcher = MainThreadDispatcher::Current()) {
    dispatcher->Post(std::move(work));
    return;
  }
  Engine::Log::Error("No main-thread dispatcher is running; a completion was dropped");
}

}  // namespace Platform

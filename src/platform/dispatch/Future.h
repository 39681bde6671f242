#pragma once
// The result of an asynchronous SDK call, shaped like the vendors' futures: a status, an error
// code with its message, the result, and completion callbacks. A callback runs on the thread that
// completes the future (usually an SDK worker), or at once on the caller's thread when the future
// is already complete; game code hands it on to the main thread through the dispatcher.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

enum class FutureStatus { Pending, Complete, Invalid };

template <typename T>
class Promise;

template <typename T>
class Future {
 public:
  using Callback = std::function<void(const Future<T>&)>;

  // An invalid future: no call stands behind it.
  Future() = default;

  FutureStatus Status() const {
    if (!state_) return FutureStatus::Invalid;
    std::lock_guard lock(state_->mutex);
    return state_->complete ? FutureStatus::Complete : FutureStatus::Pending;
  }
  // Whether the call failed, whatever its error code: some networks number a real failure 0.
  bool Failed() const {
    if (!state_) return true;
    std::lock_guard lock(state_->mutex);
    return state_->complete && state_->failed;
  }
  // The failure's code (0 on success, and for a failure the vendor numbers 0); meaningful once
  // complete. Failed() tells a failure from a success.
  int Error() const {
    if (!state_) return -1;
    std::lock_guard lock(state_->mutex);
    return state_->error;
  }
  std::string ErrorMessage() const {
    if (!state_) return "invalid future";
    std::lock_guard lock(state_->mutex);
    return state_->errorMessage;
  }
  // The result once complete without error, else null. Stays valid while the future lives.
  const T* Result() const {
    if (!state_) return nullptr;
    std::lock_guard lock(state_->mutex);
    return state_->complete && !state_->failed && state_->result ? &*state_->result : nullptr;
  }
  // Registers `callback` for completion; called at once when already complete.
  void OnCompletion(Callback callback) const {
    if (!state_ || !callback) return;
    {
      std::lock_guard lock(state_->mutex);
      if (!state_->complete) {
        state_->callbacks.push_back(std::move(callback));
        return;
      }
    }
    callback(*this);
  }

 private:
  friend class Promise<T>;
  struct State {
    std::mutex mutex;
    bool complete = false;
    bool failed = false;
    int error = 0;
    std::string errorMessage;
    std::optional<T> result;
    std::vector<Callback> callbacks;
  };
  explicit Future(std::shared_ptr<State> state) : state_(std::move(state)) {}
  std::shared_ptr<State> state_;
};

// The SDK side of a future: completes it once, from any thread.
template <typename T>
class Promise {
 public:
  Promise() : state_(std::make_shared<typename Future<T>::State>()) {}

  Future<T> GetFuture() const { return Future<T>(state_); }

  void Complete(T result) { Finish(false, 0, {}, std::move(result)); }
  void Fail(int error, std::string message) {
    Finish(true, error, std::move(message), std::nullopt);
  }

 private:
  void Finish(bool failed, int error, std::string message, std::optional<T> result) {
    std::vector<typename Future<T>::Callback> callbacks;
    {
      std::lock_guard lock(state_->mutex);
      if (state_->complete) return;
      state_->complete = true;
      state_->failed = failed;
      state_->error = error;
      state_->errorMessage = std::move(message);
      state_->result = std::move(result);
      callbacks.swap(state_->callbacks);
    }
    const Future<T> future(state_);
    for (auto& callback : callbacks) callback(future);
  }

  std::shared_ptr<typename Future<T>::State> state_;
};

}  // namespace Platform

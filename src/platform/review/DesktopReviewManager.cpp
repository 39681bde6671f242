/*
 * Plays the store's part in the review flow, with an outcome fixed at construction. Requests and
 * failing launches are answered through jobs_, while a launch that may succeed is parked in
 * pendingLaunch_. Tick then runs the due jobs and opens a sheet for the parked launch, and the
 * sheet's callback completes it. mutex_ guards the counters, the parked launch and sheetShown_.
 */
#include "platform/review/DesktopReviewManager.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "platform/review/DesktopReviewSheet.h"

namespace Platform::Review {

std::optional<DesktopReviewOutcome> ParseDesktopReviewOutcome(std::string_view text) {
  if (text == "ok") return DesktopReviewOutcome::Ok;
  if (text == "fail") return DesktopReviewOutcome::Fail;
  if (text == "unavailable") return DesktopReviewOutcome::Unavailable;
  return std::nullopt;
}

std::string_view DesktopReviewOutcomeName(DesktopReviewOutcome outcome) {
  switch (outcome) {
    case DesktopReviewOutcome::Ok:
      return "ok";
    case DesktopReviewOutcome::Fail:
      return "fail";
    case DesktopReviewOutcome::Unavailable:
      return "unavailable";
  }
  // Reached only by a value outside the enum.
  return "ok";
}

DesktopReviewManager::DesktopReviewManager(DesktopReviewOutcome outcome, double answerDelaySeconds)
    : outcome_(outcome), delay_(answerDelaySeconds) {}

DesktopReviewManager::~DesktopReviewManager() {
  // Clears the default only if it is this object, so destroying one manager leaves another that
  // has since become the default in place.
  if (DefaultInstance() == this) ClearDefault();
}

Future<PlayReviewInfo> DesktopReviewManager::RequestReviewFlow() {
  Promise<PlayReviewInfo> promise;
  Future<PlayReviewInfo> future = promise.GetFuture();
  std::lock_guard lock(mutex_);
  ++counts_.requests;
  if (outcome_ == DesktopReviewOutcome::Unavailable) {
    // The job holds its own copy of the promise, since the local one is gone when the job runs;
    // `mutable` lets it call the non-const Fail.
    jobs_.Schedule(delay_, [promise]() mutable {
      promise.Fail(static_cast<int>(ReviewErrorCode::PlayStoreNotFound),
                   "the store is not installed on this device");
    });
  } else {
    const int id = nextInfoId_++;
    jobs_.Schedule(delay_, [promise, id]() mutable { promise.Complete(PlayReviewInfo{id}); });
  }
  return future;
}

Future<ReviewFlowResult> DesktopReviewManager::LaunchReviewFlow(const PlayReviewInfo* info) {
  Promise<ReviewFlowResult> promise;
  Future<ReviewFlowResult> future = promise.GetFuture();
  std::lock_guard lock(mutex_);
  ++counts_.launches;
  // Unavailable fails here too, so a caller that launches despite a failed request still gets an
  // answer.
  if (!info || outcome_ != DesktopReviewOutcome::Ok) {
    jobs_.Schedule(delay_, [promise]() mutable {
      promise.Fail(static_cast<int>(ReviewErrorCode::ErrorLaunchingFlow),
                   "the review flow could not be launched");
    });
  } else if (pendingLaunch_) {
    // One sheet at a time, as on the device.
    jobs_.Schedule(0, [promise]() mutable {
      promise.Fail(static_cast<int>(ReviewErrorCode::ErrorLaunchingFlow),
                   "a review flow is already running");
    });
  } else {
    // Stays set until the sheet closes, which is how a second launch in the meantime ends up in
    // the branch above.
    pendingLaunch_ = promise;
  }
  return future;
}

void DesktopReviewManager::Tick(Engine::World& world) {
  // Runs before mutex_ is taken, so jobs do not execute under this lock.
  jobs_.Tick(world.GetTime().RealTime());
  {
    std::lock_guard lock(mutex_);
    // sheetShown_ keeps later ticks from opening a second sheet while the same launch is still
    // pending.
    if (!pendingLaunch_ || sheetShown_) return;
    sheetShown_ = true;
  }
  Engine::Log::Info("Review sheet shown");
  // The callback captures this manager, so it has to outlive the open sheet.
  ShowDesktopReviewSheet(world, [this](bool submitted, int stars) {
    std::optional<Promise<ReviewFlowResult>> launch;
    {
      std::lock_guard lock(mutex_);
      ++(submitted ? counts_.submitted : counts_.dismissed);
      sheetShown_ = false;
      // Empties pendingLaunch_ in the same locked step that resets sheetShown_, so the next tick
      // cannot show a sheet for a finished launch.
      launch.swap(pendingLaunch_);
    }
    if (submitted)
      Engine::Log::Info("Review sheet submitted with {} star(s)", stars);
    else
      Engine::Log::Info("Review sheet dismissed");
    // Completed after the lock is released, so code reacting to the result can launch again or
    // read the counts without blocking on mutex_.
    if (launch) launch->Complete(ReviewFlowResult{});
  });
}

DesktopReviewManager::Counts DesktopReviewManager::GetCounts() const {
  std::lock_guard lock(mutex_);
  return counts_;
}

bool DesktopReviewManager::SheetShown() const {
  std::lock_guard lock(mutex_);
  return sheetShown_;
}

}  // namespace Platform::Review

#pragma once
// The desktop's review client. What the flow reports is chosen up front (--review):
//   ok          the request is prepared and a launch shows the review sheet; submitting or
//               dismissing it both end the flow without error, as the store's API does;
//   fail        the request is prepared but every launch fails;
//   unavailable preparing the request fails (no store on this device).
// Answers come on a worker thread after a short delay of real time; a launch's sheet is shown
// at the next tick and its future completes on the main thread when the player closes it.
#include <optional>
#include <string_view>

#include "platform/dispatch/DelayedJobs.h"
#include "platform/review/ReviewManager.h"

namespace Engine {
class World;
}

namespace Platform::Review {

enum class DesktopReviewOutcome { Ok, Fail, Unavailable };

// "ok", "fail", "unavailable"; nullopt for anything else.
std::optional<DesktopReviewOutcome> ParseDesktopReviewOutcome(std::string_view text);
std::string_view DesktopReviewOutcomeName(DesktopReviewOutcome outcome);

class DesktopReviewManager final : public ReviewManager {
 public:
  explicit DesktopReviewManager(DesktopReviewOutcome outcome, double answerDelaySeconds = 0.2);
  ~DesktopReviewManager() override;

  Future<PlayReviewInfo> RequestReviewFlow() override;
  Future<ReviewFlowResult> LaunchReviewFlow(const PlayReviewInfo* info) override;

  // Main thread, once per frame: runs due answers and shows the sheet of a pending launch.
  void Tick(Engine::World& world);

  DesktopReviewOutcome Outcome() const { return outcome_; }
  // What happened so far, for the automation bridge. Main thread.
  struct Counts {
    int requests = 0;
    int launches = 0;
    int submitted = 0;
    int dismissed = 0;
  };
  Counts GetCounts() const;
  bool SheetShown() const;

 private:
  DesktopReviewOutcome outcome_;
  double delay_;
  DelayedJobs jobs_;
  mutable std::mutex mutex_;
  std::optional<Promise<ReviewFlowResult>> pendingLaunch_;
  bool sheetShown_ = false;
  int nextInfoId_ = 1;
  Counts counts_;
};

}  // namespace Platform::Review

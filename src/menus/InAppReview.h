#pragma once
// The store's in-app review flow: prepares a review request on its first frame and, when asked,
// launches the flow and reports whether it ran. It lives on one object for the whole run, with
// the store-page link beside it, so that a flow started from the rating pop-up, and the store
// page it falls back to, still finish after the pop-up has closed.
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "platform/review/ReviewManager.h"

class InAppReview final : public Engine::Component {
 public:
  static constexpr double kWaitBudgetSeconds = 5.0;
  static constexpr double kWaitStepSeconds = 0.05;

  // The live instance, made on first use (with its store link) on a persistent object.
  static InAppReview& Instance();
  static InAppReview* Existing();

  // Starts preparing a request unless one is prepared or on its way. The rating pop-up calls
  // it when it opens, so each pop-up has its own request, as if the flow lived on the pop-up.
  void Prepare();
  // Runs the flow; `callback` (may be empty) learns whether it ran without error.
  void ShowReview(std::function<void(bool)> callback);
  // Runs the flow and opens the game's store page if it fails.
  void ShowReviewOrStorePage();

  // Absent before any request; true while one runs (and after a failed one); false after success.
  const std::optional<bool>& IsRequestingReview() const { return isRequestingReview; }
  bool HasReviewInfo() const { return reviewInfo.has_value(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Coroutine PrepareReview();
  Engine::Coroutine RunReview(std::function<void(bool)> callback);
  void StartPreparing();

  Platform::Review::ReviewManager* reviewManager = nullptr;
  std::optional<Platform::Review::PlayReviewInfo> reviewInfo;
  std::optional<bool> isRequestingReview;
  bool preparing_ = false;
};

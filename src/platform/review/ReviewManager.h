#pragma once
// The store's in-app review client, shaped like the vendor's: first ask for a review flow (a
// prepared request), then launch it with that request. The store never says whether the player
// rated or dismissed the sheet; a launch that completes without error only means the flow ran.
// Futures complete on another thread, or on the main thread when the player closes the sheet.
#include <string_view>

#include "platform/dispatch/Future.h"

namespace Platform::Review {

// The error codes the store's client reports (the future's Error()).
enum class ReviewErrorCode {
  NoError = 0,
  PlayStoreNotFound = 1,
  ErrorRequestingFlow = 2,
  ErrorLaunchingFlow = 3,
};

std::string_view ReviewErrorCodeName(ReviewErrorCode code);
// The name of a future's error code; "ErrorUnknown" for codes the client does not define.
std::string_view ReviewErrorName(int error);

// A prepared request; good for one launch.
struct PlayReviewInfo {
  int id = 0;
};

// The flow ran to its end (rated or dismissed, the store does not say which).
struct ReviewFlowResult {};

class ReviewManager {
 public:
  virtual ~ReviewManager() = default;
  virtual Future<PlayReviewInfo> RequestReviewFlow() = 0;
  // `info` may be null (no prepared request): the launch then fails.
  virtual Future<ReviewFlowResult> LaunchReviewFlow(const PlayReviewInfo* info) = 0;

  // The app's single live client, or null.
  static ReviewManager* DefaultInstance();
  void MakeDefault();
  static void ClearDefault();
};

}  // namespace Platform::Review

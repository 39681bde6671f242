/*
 * Keeps one process-wide pointer to the default review client and turns error codes into names.
 * The pointer is atomic, so threads may read and replace it, but it does not own the client, which
 * must clear it before going away.
 */
#include "platform/review/ReviewManager.h"

#include <atomic>

namespace Platform::Review {

namespace {
std::atomic<ReviewManager*> g_default{nullptr};
}

std::string_view ReviewErrorCodeName(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError:
      return "NoError";
    case ReviewErrorCode::PlayStoreNotFound:
      return "PlayStoreNotFound";
    case ReviewErrorCode::ErrorRequestingFlow:
      return "ErrorRequestingFlow";
    case ReviewErrorCode::ErrorLaunchingFlow:
      return "ErrorLaunchingFlow";
  }
  return "ErrorUnknown";
}

std::string_view ReviewErrorName(int error) {
  // Checked before the cast, so -1 or 4 gives "ErrorUnknown". The bound names the last enumerator
  // and has to move if a code is added after it.
  if (error < 0 || error > static_cast<int>(ReviewErrorCode::ErrorLaunchingFlow))
    return "ErrorUnknown";
  return ReviewErrorCodeName(static_cast<ReviewErrorCode>(error));
}

ReviewManager* ReviewManager::DefaultInstance() {
  return g_default.load();
}

void ReviewManager::MakeDefault() {
  g_default.store(this);
}

void ReviewManager::ClearDefault() {
  g_default.store(nullptr);
}

}  // namespace Platform::Review

/*
 * Runs the review flow in two stages that meet in reviewInfo: PrepareReview fetches the request
 * and RunReview waits for it, launches it and reports the outcome. isRequestingReview tells the
 * waiting side whether a request may still arrive, while preparing_ only keeps Prepare from
 * starting a second one.
 */
#include "menus/InAppReview.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "menus/OpenUrlMyStore.h"

using Platform::Review::ReviewErrorName;

namespace {
Engine::Ref<InAppReview> g_instance;

// Any state but Pending counts as done, so a failed call also ends the wait; callers then check
// Error.
template <typename T>
bool IsDone(const Platform::Future<T>& future) {
  return future.Status() != Platform::FutureStatus::Pending;
}
}  // namespace

InAppReview* InAppReview::Existing() {
  return g_instance.Get();
}

// Needs a running world when no instance lives yet.
InAppReview& InAppReview::Instance() {
  if (InAppReview* live = g_instance.Get()) return *live;
  Engine::World* world = Engine::World::Instance();
  Engine::GameObject& object = world->Instantiate([](Engine::GameObject& root) {
    root.SetName("InAppReview");
    root.AddComponent<InAppReview>();
    root.AddComponent<OpenUrlMyStore>();
  });
  world->DontDestroyOnLoad(object);
  return *object.GetComponent<InAppReview>();
}

void InAppReview::Awake() {
  // A duplicate removes its whole object, and OnDestroy clears the reference only for the
  // registered instance, so the first one stays reachable.
  if (g_instance && g_instance.Get() != this) {
    GetWorld().Destroy(&GetGameObject());
    return;
  }
  g_instance = this;
}

void InAppReview::OnDestroy() {
  if (g_instance.Get() == this) g_instance = nullptr;
}

void InAppReview::Start() {
  reviewManager = Platform::Review::ReviewManager::DefaultInstance();
  // Skipped when Prepare or ShowReview already began a request before this first frame.
  if (!isRequestingReview) StartPreparing();
}

void InAppReview::Prepare() {
  if (!reviewInfo && !preparing_) StartPreparing();
}

void InAppReview::StartPreparing() {
  isRequestingReview = true;
  preparing_ = true;
  StartCoroutine(PrepareReview());
}

Engine::Coroutine InAppReview::PrepareReview() {
  // Looked up here too, because Prepare can run before Start has set it.
  if (!reviewManager) reviewManager = Platform::Review::ReviewManager::DefaultInstance();
  if (!reviewManager) {
    Engine::Log::Error("In app review: no review client on this device");
    preparing_ = false;
    co_return;
  }
  const auto request = reviewManager->RequestReviewFlow();
  while (!IsDone(request)) co_await Engine::NextFrame();
  preparing_ = false;
  if (request.Error() != 0 || !request.Result()) {
    Engine::Log::Error("In app review: {}", ReviewErrorName(request.Error()));
    co_return;  // stays "requesting": a failed preparation is not retried
  }
  reviewInfo = *request.Result();
  isRequestingReview = false;
}

void InAppReview::ShowReview(std::function<void(bool)> callback) {
  StartCoroutine(RunReview(std::move(callback)));
}

void InAppReview::ShowReviewOrStorePage() {
  // Held as a Ref and tested again in the callback, since the flow spans many frames and the link
  // may be gone by then.
  Engine::Ref<OpenUrlMyStore> store(GetGameObject().GetComponent<OpenUrlMyStore>());
  ShowReview([store](bool ok) {
    if (!ok && store) store->OpenUrl();
  });
}

Engine::Coroutine InAppReview::RunReview(std::function<void(bool)> callback) {
  // Tests whether the optional holds a value, not what it holds: only a flow with no request so
  // far starts one here.
  if (!isRequestingReview) StartPreparing();
  double budget = kWaitBudgetSeconds;
  while (!reviewInfo && isRequestingReview.value_or(false)) {
    co_await Engine::WaitRealSeconds(kWaitStepSeconds);
    budget -= kWaitStepSeconds;
    // 5 seconds in steps of 0.05 makes 100 waits; the small tolerance absorbs rounding left by the
    // repeated subtraction, which could otherwise add another wait.
    if (budget <= 1e-9) {
      Engine::Log::Error("Wait for review flow timeout");
      break;
    }
  }
  bool ok = false;
  std::string error = "ErrorUnknown";
  if (reviewManager) {
    const auto launch = reviewManager->LaunchReviewFlow(reviewInfo ? &*reviewInfo : nullptr);
    while (!IsDone(launch)) co_await Engine::NextFrame();
    ok = launch.Error() == 0;
    error = ReviewErrorName(launch.Error());
  }
  // A request serves one launch; clearing it lets the next Prepare fetch a new one.
  reviewInfo.reset();
  if (!ok) Engine::Log::Error("In app review: {}", error);
  if (callback) callback(ok);
}

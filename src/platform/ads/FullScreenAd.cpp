/*
 * Loads a full-screen ad, presents it once per load and reports what happens through events run on
 * the network's worker. The ad's data sits in a shared State that pending jobs also hold, so they
 * can finish after the ad object is gone. Load and Destroy raise a generation number, and load
 * answers, reward and dismissal jobs compare theirs with it to drop out when stale. A mutex guards
 * State between the main thread and the worker.
 */
#include "platform/ads/FullScreenAd.h"

#include <mutex>

#include "platform/ads/HouseAdPresenter.h"

namespace Platform::Ads {

struct FullScreenAd::State {
  std::mutex mutex;
  AdFormat format = AdFormat::Interstitial;
  FullScreenContentEvents events;
  std::string unit;
  int generation = 0;
  bool loaded = false;
  bool shown = false;

  // Returns a copy so that handlers run without the mutex held. A handler that calls back into the
  // ad would otherwise deadlock, since std::mutex is not recursive.
  FullScreenContentEvents Events() {
    std::lock_guard lock(mutex);
    return events;
  }
  bool Current(int gen) {
    std::lock_guard lock(mutex);
    return gen == generation;
  }
};

namespace {
// Runs an event on the SDK's worker, as every SDK event arrives.
template <typename Work>
void Emit(Work work) {
  // Even with no delay the job waits for the network's next Tick, so a handler does not run inside
  // the call that caused it.
  if (DesktopAdNetwork* network = DesktopAdNetwork::Current())
    network->Schedule(0, std::move(work));
}

void FailToShow(const std::shared_ptr<FullScreenAd::State>& state, int code, std::string message) {
  Emit([state, error = AdError{code, kSdkErrorDomain, std::move(message)}] {
    // The handler is looked up when the job runs, so one cleared by Destroy in the meantime is not
    // called.
    if (auto onFailed = state->Events().onFailedToShow) onFailed(error);
  });
}
}  // namespace

FullScreenAd::FullScreenAd(AdFormat format) : state_(std::make_shared<State>()) {
  state_->format = format;
}

FullScreenAd::~FullScreenAd() {
  Destroy();
}

void FullScreenAd::SetFullScreenContentEvents(FullScreenContentEvents events) {
  std::lock_guard lock(state_->mutex);
  state_->events = std::move(events);
}

bool FullScreenAd::IsLoaded() const {
  std::lock_guard lock(state_->mutex);
  return state_->loaded && !state_->shown;
}

void FullScreenAd::Destroy() {
  std::lock_guard lock(state_->mutex);
  ++state_->generation;
  state_->events = {};
  state_->loaded = false;
}

const std::string& FullScreenAd::AdUnitId() const {
  return state_->unit;
}

Future<AdResult> FullScreenAd::Load(const std::string& adUnitId) {
  Promise<AdResult> promise;
  DesktopAdNetwork* network = DesktopAdNetwork::Current();
  int gen = 0;
  {
    std::lock_guard lock(state_->mutex);
    // The new generation makes the answer of an earlier, pending load stale. Clearing both flags
    // lets the same object load and show again after a show.
    gen = ++state_->generation;
    state_->unit = adUnitId;
    state_->loaded = state_->shown = false;
  }
  if (!network || adUnitId.empty()) {
    promise.Fail(kErrorInvalidRequest, network ? "Ad unit id is empty." : "No ad network");
    return promise.GetFuture();
  }
  std::shared_ptr<State> state = state_;
  network->Load(adUnitId, [state, gen, promise](const AdError* error) mutable {
    if (!state->Current(gen)) return;
    if (error) {
      promise.Fail(error->code, error->message);
      return;
    }
    {
      std::lock_guard lock(state->mutex);
      state->loaded = true;
    }
    promise.Complete(AdResult{"house-" + std::to_string(gen)});
  });
  return promise.GetFuture();
}

void FullScreenAd::Present(UserEarnedRewardCallback onEarned) {
  DesktopAdNetwork* network = DesktopAdNetwork::Current();
  AdFormat format;
  std::string unit;
  int gen = 0;
  bool ready = false, wasShown = false;
  {
    std::lock_guard lock(state_->mutex);
    // A null network counts as not ready, so the code after the early return can use the pointer.
    // The values are copied here so that the presenter is called without the lock.
    ready = state_->loaded && !state_->shown && network;
    wasShown = state_->shown;
    format = state_->format;
    unit = state_->unit;
    gen = state_->generation;
  }
  if (!ready) {
    FailToShow(state_, wasShown ? kErrorAlreadyShown : kErrorNotReady,
               wasShown ? "The ad has already been shown." : "The ad is not ready.");
    return;
  }
  HouseAdPresenter::FullScreenRequest request;
  request.format = format;
  request.unit = unit;
  request.creative = network->NextCreative(format);
  std::shared_ptr<State> state = state_;
  if (onEarned)
    request.onEarned = [state, gen, onEarned] {
      Emit([state, gen, onEarned] {
        if (state->Current(gen)) onEarned(AdReward{"reward", 1});
      });
    };
  request.onDismissed = [state, gen] {
    Emit([state, gen] {
      if (!state->Current(gen)) return;
      if (auto onDismissed = state->Events().onDismissed) onDismissed();
    });
  };
  // A refusal leaves shown false, so this loaded ad can be presented again later.
  if (!network->Presenter().PresentFullScreen(std::move(request))) {
    FailToShow(state_, kErrorAlreadyShown, "Another full-screen ad is showing.");
    return;
  }
  {
    std::lock_guard lock(state_->mutex);
    state_->shown = true;
  }
  // One job raises the three events, which fixes their order. The paid value is in micros: 25000
  // is 0.025 USD.
  Emit([state, gen] {
    if (!state->Current(gen)) return;
    const FullScreenContentEvents events = state->Events();
    if (events.onShowed) events.onShowed();
    if (events.onImpression) events.onImpression();
    if (events.onPaid) events.onPaid(AdValue{"USD", 25000, 1});
  });
}

Future<std::shared_ptr<RewardedInterstitialAd>> RewardedInterstitialAd::Load(
    const std::string& adUnitId, const AdRequest&) {
  Promise<std::shared_ptr<RewardedInterstitialAd>> promise;
  auto ad = std::make_shared<RewardedInterstitialAd>();
  // The callback holds the ad until the load answers. Without that reference the ad would be
  // destroyed on return, and its destructor would make the load stale. The base class is named
  // because the static Load hides its Load.
  ad->FullScreenAd::Load(adUnitId).OnCompletion(
      [promise, ad](const Future<AdResult>& loaded) mutable {
        if (loaded.Failed())
          promise.Fail(loaded.Error(), loaded.ErrorMessage());
        else
          promise.Complete(ad);
      });
  return promise.GetFuture();
}

}  // namespace Platform::Ads

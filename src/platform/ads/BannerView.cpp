/*
 * Runs a banner's life: a load is answered on the network's worker, the drawing is posted to the
 * main thread, and a chain of timed jobs then swaps creatives. State is shared by the view and the
 * jobs still waiting. Each load or Destroy raises the generation, and a job carrying an older
 * number drops out when it runs. UpdateView shows or hides from the wanted and loaded flags
 * together, so Show may come before or after the load.
 */
#include "platform/ads/BannerView.h"

#include <atomic>
#include <mutex>

#include "platform/ads/DesktopAdNetwork.h"
#include "platform/ads/HouseAdPresenter.h"
#include "platform/dispatch/MainThreadDispatcher.h"

namespace Platform::Ads {

// Shared with the network's worker, which may outlive the view object.
struct BannerView::State {
  std::mutex mutex;
  BannerEvents events;
  int id = 0;
  int generation = 0;  // a new load or a destroy makes older answers stale
  std::string unit;
  AdSize size;
  AdViewPosition position = AdViewPosition::Bottom;
  // Set on the worker and read on the main thread without the mutex, hence atomic.
  std::atomic<bool> loaded{false};
  bool wantShown = false;  // main thread
  int creative = 0;        // main thread

  // Hands out a copy, so a handler runs with the mutex free and may call something that locks it,
  // such as SetEvents.
  BannerEvents Events() {
    std::lock_guard lock(mutex);
    return events;
  }
  bool Current(int gen) {
    std::lock_guard lock(mutex);
    return gen == generation;
  }
};

namespace {
// The view itself lives on the main thread (the platform's UI thread on a device).
void UpdateView(const std::shared_ptr<BannerView::State>& state) {
  HouseAdPresenter* presenter = HouseAdPresenter::Instance();
  DesktopAdNetwork* network = DesktopAdNetwork::Current();
  // A presenter is created just when a loaded banner is wanted; hiding does not create one.
  if (!presenter && network && state->wantShown && state->loaded) presenter = &network->Presenter();
  if (!presenter) return;
  if (state->wantShown && state->loaded)
    presenter->ShowBanner(state->id, state->unit, state->size, state->position, state->creative);
  else
    presenter->HideBanner(state->id);
}

void ScheduleRefresh(DesktopAdNetwork& network, std::shared_ptr<BannerView::State> state, int gen) {
  // Read again at each link of the chain, so a changed interval applies once the refresh already
  // scheduled has run, and 0 ends the chain.
  const double every = network.Rules().bannerRefreshSeconds;
  if (every <= 0) return;
  network.Schedule(every, [&network, state, gen] {
    if (!state->Current(gen)) return;
    PostToMainThread([state, gen] {
      DesktopAdNetwork* live = DesktopAdNetwork::Current();
      // Checked again because the view may be destroyed or reloaded between the post and its run.
      if (!live || !state->Current(gen)) return;
      state->creative = live->NextCreative(AdFormat::Banner);
      if (HouseAdPresenter* presenter = HouseAdPresenter::Instance())
        presenter->SetBannerCreative(state->id, state->creative);
    });
    if (auto onLoaded = state->Events().onLoaded) onLoaded();
    // Schedules the next link; a job found stale above returns before this, which ends the chain.
    ScheduleRefresh(network, state, gen);
  });
}
}  // namespace

BannerView::BannerView() : state_(std::make_shared<State>()) {
  // Network ids start at 1, so 0 is left for a view made with no network.
  if (DesktopAdNetwork* network = DesktopAdNetwork::Current()) state_->id = network->NewBannerId();
}

BannerView::~BannerView() {
  Destroy();
}

void BannerView::Initialize(std::string adUnitId, AdSize size, AdViewPosition position) {
  std::lock_guard lock(state_->mutex);
  state_->unit = std::move(adUnitId);
  state_->size = size;
  state_->position = position;
}

void BannerView::SetEvents(BannerEvents events) {
  std::lock_guard lock(state_->mutex);
  state_->events = std::move(events);
}

Future<AdResult> BannerView::LoadAd(const AdRequest&) {
  Promise<AdResult> promise;
  DesktopAdNetwork* network = DesktopAdNetwork::Current();
  int gen = 0;
  std::string unit;
  {
    std::lock_guard lock(state_->mutex);
    // Older loads and their refresh chain go stale from here. The loaded flag stays as it was, so
    // a banner already on screen remains up during the reload.
    gen = ++state_->generation;
    unit = state_->unit;
  }
  if (!network || unit.empty()) {
    promise.Fail(kErrorInvalidRequest, network ? "Ad unit id is empty." : "No ad network");
    return promise.GetFuture();
  }
  std::shared_ptr<State> state = state_;
  network->Load(unit, [network, state, gen, promise](const AdError* error) mutable {
    if (!state->Current(gen)) return;
    if (error) {
      promise.Fail(error->code, error->message);
      if (auto onFailed = state->Events().onFailedToLoad) onFailed(*error);
      return;
    }
    // Set before the post, because UpdateView shows nothing while this is false.
    state->loaded = true;
    PostToMainThread([state, gen] {
      DesktopAdNetwork* live = DesktopAdNetwork::Current();
      if (!live || !state->Current(gen)) return;
      state->creative = live->NextCreative(AdFormat::Banner);
      UpdateView(state);
    });
    promise.Complete(AdResult{"house-" + std::to_string(gen)});
    if (auto onLoaded = state->Events().onLoaded) onLoaded();
    if (auto onPaid = state->Events().onPaid) onPaid(AdValue{"USD", 1200, 1});
    ScheduleRefresh(*network, state, gen);
  });
  return promise.GetFuture();
}

void BannerView::Show() {
  state_->wantShown = true;
  UpdateView(state_);
}

void BannerView::Hide() {
  state_->wantShown = false;
  UpdateView(state_);
}

void BannerView::SetPosition(AdViewPosition position) {
  {
    std::lock_guard lock(state_->mutex);
    state_->position = position;
  }
  UpdateView(state_);
}

void BannerView::Destroy() {
  {
    std::lock_guard lock(state_->mutex);
    // With the number raised and the events cleared, jobs that run later have nothing to report;
    // the unit, size and position stay for another load.
    ++state_->generation;
    state_->events = {};
  }
  state_->loaded = false;
  state_->wantShown = false;
  if (HouseAdPresenter* presenter = HouseAdPresenter::Instance())
    presenter->RemoveBanner(state_->id);
}

const std::string& BannerView::AdUnitId() const {
  return state_->unit;
}

AdSize BannerView::GetAdSize() const {
  return state_->size;
}

bool BannerView::IsLoaded() const {
  return state_->loaded;
}

}  // namespace Platform::Ads

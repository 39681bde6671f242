/*
 * Simulates ad loads on a clock driven from outside. Load turns the rules into one answer and
 * schedules it; Schedule stamps a job with its due time; Tick moves the due jobs into a batch,
 * wakes the worker and blocks until the batch is done. One mutex guards the clock and both queues,
 * and the worker releases it while jobs run so they can schedule more. Nothing runs without Tick,
 * so jobs still scheduled at destruction are dropped.
 */
#include "platform/ads/DesktopAdNetwork.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "platform/ads/HouseAdPresenter.h"

namespace Platform::Ads {

namespace {
std::atomic<DesktopAdNetwork*> g_current{nullptr};
}  // namespace

const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return "banner";
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded";
    case AdFormat::RewardedInterstitial:
      return "rewarded_interstitial";
  }
  return "unknown";
}

AdSize AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSize(int width) {
  AdSize size(width, 0);
  size.type_ = Type::AnchoredAdaptive;
  return size;
}

std::string AdapterInitializationStatus::ToString() const {
  std::string text;
  for (const AdapterStatus& adapter : adapters)
    text += (text.empty() ? "" : ", ") + adapter.name + (adapter.ready ? ": ready" : ": not ready");
  return text.empty() ? "no adapters" : text;
}

// The worker is the last member, so the mutex, conditions and queues exist before its thread
// starts.
DesktopAdNetwork::DesktopAdNetwork(AdNetworkRules rules)
    : rules_(std::move(rules)), worker_([this] { WorkerLoop(); }) {}

DesktopAdNetwork::~DesktopAdNetwork() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  workReady_.notify_all();
  // A batch already handed over finishes first. The thread uses the members, so it must end before
  // they are destroyed.
  worker_.join();
  // Clears the pointer just when it still names this network, so a newer current one is kept. The
  // exchange may write to its first argument, hence the local copy.
  DesktopAdNetwork* self = this;
  g_current.compare_exchange_strong(self, nullptr);
}

DesktopAdNetwork* DesktopAdNetwork::Current() {
  return g_current.load();
}

void DesktopAdNetwork::MakeCurrent() {
  g_current = this;
}

void DesktopAdNetwork::ClearCurrent() {
  g_current = nullptr;
}

void DesktopAdNetwork::SetRules(AdNetworkRules rules) {
  std::lock_guard lock(mutex_);
  rules_ = std::move(rules);
}

double DesktopAdNetwork::Now() const {
  std::lock_guard lock(mutex_);
  return now_;
}

void DesktopAdNetwork::Schedule(double delaySeconds, std::function<void()> job) {
  if (!job) return;
  std::lock_guard lock(mutex_);
  // Negative or non-finite delays count as 0. At clock 4 a delay of 1.5 is due at 5.5.
  const double delay = std::isfinite(delaySeconds) ? std::max(0.0, delaySeconds) : 0.0;
  scheduled_.push_back({now_ + delay, ++lastOrder_, std::move(job)});
}

void DesktopAdNetwork::Load(const std::string& unit,
                            std::function<void(const AdError* error)> done) {
  std::optional<AdError> failure;
  double latency = 0;
  {
    // The answer is settled at the call: a later SetRules does not change loads already waiting.
    std::lock_guard lock(mutex_);
    failure = rules_.LoadFailure(unit);
    latency = rules_.LatencyFor(unit);
  }
  Schedule(latency, [failure, done = std::move(done)] {
    // The pointer leads into this job's own copy of the error, so a handler that keeps the error
    // beyond the call must copy it.
    if (done) done(failure ? &*failure : nullptr);
  });
}

int DesktopAdNetwork::PendingJobs() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(scheduled_.size());
}

void DesktopAdNetwork::Tick(double now) {
  std::unique_lock lock(mutex_);
  // The clock does not run backwards: 3 after 5 leaves it at 5.
  now_ = std::max(now_, now);
  // Due work in due order, ties in scheduling order; work scheduled meanwhile waits a tick.
  std::stable_sort(scheduled_.begin(), scheduled_.end(), [](const Job& a, const Job& b) {
    return a.due < b.due || (a.due == b.due && a.order < b.order);
  });
  // After the sort the due jobs form a prefix: at clock 5, dues of 3, 5 and 7 give a batch of the
  // first two.
  const auto firstLater = std::find_if(scheduled_.begin(), scheduled_.end(),
                                       [this](const Job& job) { return job.due > now_; });
  if (firstLater == scheduled_.begin()) return;
  for (auto it = scheduled_.begin(); it != firstLater; ++it) batch_.push_back(std::move(it->work));
  scheduled_.erase(scheduled_.begin(), firstLater);
  batchRunning_ = true;
  workReady_.notify_one();
  // Waiting frees the mutex for the worker. A job that itself waited for the main thread would
  // hang both.
  workDone_.wait(lock, [this] { return !batchRunning_; });
}

void DesktopAdNetwork::WorkerLoop() {
  std::unique_lock lock(mutex_);
  while (true) {
    workReady_.wait(lock, [this] { return stop_ || batchRunning_; });
    if (stop_ && !batchRunning_) return;
    std::vector<std::function<void()>> work;
    work.swap(batch_);
    lock.unlock();
    for (auto& job : work) {
      // A job that throws a standard exception is logged, and the rest of the batch still runs.
      try {
        job();
      } catch (const std::exception& e) {
        Engine::Log::Error("Ad network event failed: {}", e.what());
      }
    }
    lock.lock();
    batchRunning_ = false;
    workDone_.notify_all();
  }
}

HouseAdPresenter& DesktopAdNetwork::Presenter() {
  Engine::World* world = Engine::World::Instance();
  if (HouseAdPresenter* live = HouseAdPresenter::Instance()) return *live;
  Engine::GameObject& object = world->PersistentScene().CreateObject("HouseAdPresenter");
  return object.AddComponent<HouseAdPresenter>(*this);
}

int DesktopAdNetwork::NextCreative(AdFormat format) {
  // Banners rotate on their own; the full-screen formats share one rotation so a player who
  // watches a rewarded ad after an interstitial sees another creative.
  return format == AdFormat::Banner ? bannerRotation_++ : fullScreenRotation_++;
}

}  // namespace Platform::Ads

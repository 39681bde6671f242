#pragma once
// The desktop stand-in for the ad network's servers and the SDK's event threads. Loads answer
// after the unit's latency with the unit's rule (AdNetworkRules); the latency runs on the clock
// the app ticks with (the world's unscaled clock, virtual under --fixed-dt), so runs are
// deterministic. Every answer and every event runs on the network's own worker thread, as the
// real SDK's do: Tick hands the work that is due to the worker and waits until it ran, so the
// handlers' posts reach the dispatcher before the frame's pump.
//
// The ads themselves are drawn by HouseAdPresenter (banner and full-screen creatives).
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/AdNetworkRules.h"
#include "platform/ads/AdTypes.h"

namespace Platform::Ads {

class HouseAdPresenter;

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial };
const char* AdFormatName(AdFormat format);

class DesktopAdNetwork {
 public:
  explicit DesktopAdNetwork(AdNetworkRules rules = {});
  ~DesktopAdNetwork();
  DesktopAdNetwork(const DesktopAdNetwork&) = delete;
  DesktopAdNetwork& operator=(const DesktopAdNetwork&) = delete;

  // The app's live network, or null (the ad objects then fail every load).
  static DesktopAdNetwork* Current();
  void MakeCurrent();
  static void ClearCurrent();

  // Main thread.
  const AdNetworkRules& Rules() const { return rules_; }
  void SetRules(AdNetworkRules rules);
  // Once per frame, before the dispatcher's pump: runs on the worker what is due by `now`.
  void Tick(double now);
  double Now() const;

  // Any thread: runs `job` on the worker at the first Tick at or after Now() + delay.
  void Schedule(double delaySeconds, std::function<void()> job);
  // A load of `unit`: `done` runs on the worker after the unit's latency, with null on fill.
  void Load(const std::string& unit, std::function<void(const AdError* error)> done);
  // Loads not answered yet.
  int PendingJobs() const;

  // Main thread: the presenter on the live world, made on first use.
  HouseAdPresenter& Presenter();
  // The next creative of the house-ad rotation for a format.
  int NextCreative(AdFormat format);
  // Pixel height of an anchored adaptive banner of `width` pixels (the app sets the screen's
  // banner metrics; 50 pixels until then).
  std::function<float(int width)> adaptiveBannerHeight;
  // Ids for banner views.
  int NewBannerId() { return ++lastBannerId_; }

 private:
  struct Job {
    double due;
    std::uint64_t order;
    std::function<void()> work;
  };
  void WorkerLoop();

  AdNetworkRules rules_;
  mutable std::mutex mutex_;
  std::condition_variable workReady_;
  std::condition_variable workDone_;
  std::vector<Job> scheduled_;
  std::vector<std::function<void()>> batch_;
  bool batchRunning_ = false;
  bool stop_ = false;
  double now_ = 0;
  std::uint64_t lastOrder_ = 0;
  int bannerRotation_ = 0;
  int fullScreenRotation_ = 0;
  int lastBannerId_ = 0;
  std::thread worker_;
};

}  // namespace Platform::Ads

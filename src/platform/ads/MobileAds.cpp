/*
 * Starts the ad network by scheduling a short delayed job that sets a process-wide flag and then
 * completes the caller's future.
 */
#include "platform/ads/MobileAds.h"

#include <atomic>

#include "platform/ads/DesktopAdNetwork.h"

namespace Platform::Ads {

namespace {
// Atomic because the scheduled job writes it while other threads may read it.
std::atomic<bool> g_initialized{false};
constexpr double kInitSeconds = 0.1;
}  // namespace

Future<AdapterInitializationStatus> MobileAds::Initialize() {
  Promise<AdapterInitializationStatus> promise;
  DesktopAdNetwork* network = DesktopAdNetwork::Current();
  if (!network) {
    promise.Fail(kErrorInternal, "No ad network on this device");
    return promise.GetFuture();
  }
  network->Schedule(kInitSeconds, [promise]() mutable {
    // Set before completing, so a continuation already sees IsInitialized() as true.
    g_initialized = true;
    AdapterInitializationStatus status;
    status.adapters.push_back({"HouseAds", true, "Desktop house-ad network"});
    promise.Complete(status);
  });
  return promise.GetFuture();
}

bool MobileAds::IsInitialized() {
  return g_initialized.load();
}

}  // namespace Platform::Ads

#pragma once
// The SDK's entry point: initialise once before the first request; the future completes on the
// SDK's worker with the adapters' status.
#include "platform/ads/AdTypes.h"
#include "platform/dispatch/Future.h"

namespace Platform::Ads {

class MobileAds {
 public:
  static Future<AdapterInitializationStatus> Initialize();
  static bool IsInitialized();
};

}  // namespace Platform::Ads

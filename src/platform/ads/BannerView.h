#pragma once
// A banner ad view: made for one unit, size and position; loads, shows, hides and is destroyed.
// A loaded banner refreshes itself on the network's schedule and reports onLoaded again each
// time. Events arrive on the SDK's worker thread (see AdEvents.h). Main thread for the calls.
#include <memory>
#include <string>

#include "platform/ads/AdEvents.h"
#include "platform/ads/AdTypes.h"
#include "platform/dispatch/Future.h"

namespace Platform::Ads {

class BannerView {
 public:
  BannerView();
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  void Initialize(std::string adUnitId, AdSize size, AdViewPosition position);
  void SetEvents(BannerEvents events);
  Future<AdResult> LoadAd(const AdRequest& request);
  // Shows the view; until it has loaded it stays empty (off screen on the desktop).
  void Show();
  void Hide();
  void SetPosition(AdViewPosition position);
  // Stops its events and removes the view; the object can be initialised again.
  void Destroy();

  const std::string& AdUnitId() const;
  AdSize GetAdSize() const;
  bool IsLoaded() const;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace Platform::Ads

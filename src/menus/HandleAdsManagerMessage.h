#pragma once
// Turns a failed rewarded flow of the ads manager into the error message box. It subscribes on
// its first frame, so the ads package reaches pop-ups only through this subscription. The app
// keeps one on a persistent object for the whole run (each start of one adds a subscription).
#include <string>

#include "ads/AdPlacement.h"
#include "engine/core/Component.h"

class HandleAdsManagerMessage final : public Engine::Component {
 public:
  static constexpr const char* kMessageFormat =
      "There was a problem displaying this ads. {0}. Please try again later.";

  // The OK box with the reason; the placement is not shown.
  static void ShowError(const std::string& msg,
                        Corvane::AdsMediation::AdPlacement::Type placementName);
  static std::string MessageFor(const std::string& msg);

 protected:
  void Start() override;
};

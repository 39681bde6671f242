/*
 * Listens for ad load failures and shows each one as an OK pop-up, passing the reason through
 * MessageFor.
 */
#include "menus/HandleAdsManagerMessage.h"

#include <fmt/format.h>

#include "ads/AdsManager.h"
#include "menus/PopupController.h"
#include "menus/PopupData.h"
#include "screenstack/Manager.h"

// With "No fill" the text reads "There was a problem displaying this ads. No fill. Please try
// again later."
std::string HandleAdsManagerMessage::MessageFor(const std::string& msg) {
  return fmt::format(kMessageFormat, msg);
}

void HandleAdsManagerMessage::ShowError(const std::string& msg,
                                        Corvane::AdsMediation::AdPlacement::Type) {
  Ovix::View::Manager::Add(POPUP_SCENE_NAME, PopupData(PopupType::OK, MessageFor(msg)));
}

void HandleAdsManagerMessage::Start() {
  Corvane::AdsMediation::AdsManager::onAdLoadFailed.Add(
      [](const std::string& msg, Corvane::AdsMediation::AdPlacement::Type placement) {
        ShowError(msg, placement);
      });
}

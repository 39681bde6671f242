#pragma once
// Where a round's screens go next, shared by the game screen and its result pop-ups: home (on
// the stage just played), a stage of the catalogue, and the interstitial that may come first.
#include <functional>

#include "ads/AdPlacement.h"
#include "content/StageData.h"

namespace QuarvFindDifference::Gameplay::RoundExits {

// Runs `action` at once when too little time has passed since the last interstitial; otherwise
// loads one (with the loading indicator), shows it when it loaded and runs `action` either way.
void WithInterstitialCheck(Corvane::AdsMediation::AdPlacement::Type placement,
                           std::function<void()> action);
void LoadHome(const StageDataPtr& lastPlayedStage);
void LoadStage(const StageDataPtr& stage);

}  // namespace QuarvFindDifference::Gameplay::RoundExits

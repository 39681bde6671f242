/*
 * Decides when a hint prompt appears. Update runs the wait down and calls the derived Show, while
 * picture clicks either restart the wait or add to the wrong taps. Resetting isShowing and the
 * wait after a prompt is left to the derived class.
 */
#include "round/HintPromptBase.h"

#include <cmath>

#include "ads/FirebaseRemoteConfigHelper.h"
#include "analytics/FirebaseManager.h"
#include "common/Const.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "round/FindDifferenceGameRuler.h"

namespace QuarvFindDifference::Gameplay {

// Finiteness is tested on its own because NaN compares false with everything and would pass the
// minimum check.
float HintPromptBase::RemoteShowInterval() {
  const float value = FirebaseRemoteConfigHelper::GetFloat(Const::RMCF_HINT_PROMPT_INTERVAL,
                                                           kDefaultRemoteInterval);
  // Nothing or less between prompts would bring one back every frame.
  if (!std::isfinite(value) || value < kMinimumInterval) {
    Engine::Log::Warning("Remote hint_prompt_interval {} is too short; {} s are used", value,
                         kDefaultRemoteInterval);
    return kDefaultRemoteInterval;
  }
  return value;
}

void HintPromptBase::Start() {
  // Replaces the interval given to the constructor, so that one holds just until the first frame.
  showInterval = RemoteShowInterval();
  timerGetHintPrompt = showInterval;
  wrongCount = 0;
}

void HintPromptBase::Update() {
  const FindDifferenceGameRuler* round = FindDifferenceGameRuler::Instance();
  if (!round || round->GetGameState() != GameState::Playing) return;
  if (timerGetHintPrompt > 0) timerGetHintPrompt -= GetWorld().GetTime().DeltaTime();
  // With two wrong taps allowed, the third in a row makes wrongCount 3 and shows the prompt
  // without waiting.
  if (!isShowing && (timerGetHintPrompt <= 0 || wrongCount > kWrongTapsAllowed)) Show();
}

void HintPromptBase::OnPictureClick(Engine::Object&, Common::HiddenObject* hiddenObject) {
  if (hiddenObject)
    ResetShowTime();
  else
    OnWrongTap();
}

void HintPromptBase::ResetShowTime() {
  wrongCount = 0;
  timerGetHintPrompt = showInterval;
}

void HintPromptBase::ResetShowTime(Engine::Object&, Common::HiddenObject*) {
  ResetShowTime();
}

void HintPromptBase::OnWrongTap() {
  // Taps made while the prompt is up are not held against the player.
  if (!isShowing) ++wrongCount;
}

void HintPromptBase::LogShown() {
  const std::string key = stageData ? stageData->GetLogKey() : std::string();
  FirebaseManager::LogEvent("Game_HintPromptBtnShow", Const::stageNumberFirebaseParam, key);
}

}  // namespace QuarvFindDifference::Gameplay

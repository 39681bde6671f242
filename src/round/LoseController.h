#pragma once
// The "Lose" pop-up over a round whose time ran out: the differences found, Revive (a rewarded
// ad; once it has been watched to the end the pop-up closes and the round goes on with 60 more
// seconds), Show differences (the pop-up closes and the game screen reveals what was missed;
// that round can no longer be revived), Retry (the stage afresh) and Home, each of the last two
// after an interstitial when one is due. The back key goes home, as Home does.
#include <any>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "round/WinController.h"
#include "screenstack/Controller.h"

namespace QuarvFindDifference::Gameplay {

inline constexpr const char* LOSE_SCENE_NAME = "Lose";

class LoseController : public Ovix::View::Controller {
 public:
  Engine::Ref<Engine::Text> scoreText;
  // Cheers the player on by how near they came.
  Engine::Ref<Engine::Text> headingText;
  WinController::SceneData sceneData;
  bool isReviving = false;
  bool isRevealing = false;

  static constexpr const char* kShowDifferencesEvent = "Lose_Btn_ShowDifferences_Click";

  std::string SceneName() const override { return LOSE_SCENE_NAME; }
  void OnActive(const std::any& data) override;
  void OnHidden() override;
  void OnKeyBack() override { OnHomeBtn(); }

  void OnRetryButton();
  void OnReviveButton();
  void OnShowDifferencesButton();
  void OnHomeBtn();
  // The rewarded ad's answer.
  void OnReviveRewarded(bool success);

 private:
  bool hasData_ = false;
  // Retry, Home or Show differences chosen, a revive ad running or earned: later taps are
  // ignored.
  bool busy_ = false;
};

}  // namespace QuarvFindDifference::Gameplay

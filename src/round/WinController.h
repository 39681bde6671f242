#pragma once
// The "Win" pop-up over a won round: the level, the differences found, the time left and the
// stars earned, which land one by one with their sounds. Home goes to the home screen, Continue
// to the next stage of the story when it is open, both after an interstitial when one is due.
// The back key does nothing here.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "content/StageData.h"
#include "content/StageSaveData.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "screenstack/Controller.h"

namespace QuarvFindDifference::Gameplay {

inline constexpr const char* WIN_SCENE_NAME = "Win";

class WinController : public Ovix::View::Controller {
 public:
  // The data of the "Win" and "Lose" pop-ups, filled by the game screen.
  class SceneData {
   public:
    StageSaveData resultData;
    StageDataPtr stageData;
    // The game screen's revive; set for "Lose" only.
    std::function<void()> onRevive;
    // The game screen's reveal of the differences not found; set for "Lose" only.
    std::function<void()> onShowDifferences;
  };

  static constexpr float kStarShowSeconds = 0.3f;
  static constexpr float kStarRestSeconds = 0.2f;

  Engine::Ref<Engine::Text> scoreText;
  Engine::Ref<Engine::Text> timeText;
  Engine::Ref<Engine::Text> stageNameText;
  // Shown while the progress could not be saved, saying why.
  Engine::Ref<Engine::Text> notSavedText;
  // Hidden when the pop-up opens; first to third.
  std::vector<Engine::Ref<Engine::GameObject>> stars;
  SceneData sceneData;
  StageDataPtr nextStageData;

  std::string SceneName() const override { return WIN_SCENE_NAME; }
  void OnActive(const std::any& data) override;
  void OnShown() override;
  void OnKeyBack() override {}
  void Update() override;

  void OnHomeBtn();
  void OnContinueButton();

  // "minutes:seconds" of the time left, as plain integers: 65.4 gives 1:5; nothing left, 0:0.
  static std::string FormatTimeLeft(float timeLeft);
  // "found/total".
  static std::string FormatScore(int score, int total);
  // The stage after `played` in its story, or null.
  static StageDataPtr FindNextStage(const StageData& played);
  // Whether Continue plays `next` after `played` (else it goes home).
  static bool CanContinueTo(const StageData& played, const StageData* next);
  // The differences of the stage, 0 when its picture data cannot be read.
  static int CountDifferences(const StageData* stage);

  // Set once Home or Continue has been chosen: later taps are ignored.
  bool IsLeaving() const { return leaving_; }

 private:
  Engine::Coroutine CoShowStars();
  void ShowSaveProblem();

  bool leaving_ = false;
  bool hasData_ = false;
  std::string shownProblem_;
};

}  // namespace QuarvFindDifference::Gameplay

#pragma once
// The screen on which a stage is played ("GameFindDifference"). It takes the stage from its
// scene data (the catalogue's stage 1 without any), has the round rules set the round up, and
// listens to the round's win, lose and hint-complete events. It pays for hints (the player's
// count, else a rewarded ad), opens the settings pop-up and the quit confirmation, asks for the
// policy until it is accepted, and after the round adds the win or lose pop-up.
//
// While a pop-up other than the result pop-ups stands over a round in play, or the game has no
// focus (the player is in another app), the game's clock stands still (see CoverPause): the
// countdown, flying stars and the hint prompt wait for the pop-up to close, or the player to
// come back, and go on from where they were.
#include <any>
#include <cstdint>
#include <string>

#include "content/StageData.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "round/FindDifferenceGameRuler.h"
#include "round/GameFindDifferenceLayout.h"
#include "round/GetHintPrompt.h"
#include "screenstack/Controller.h"

namespace QuarvFindDifference::Gameplay {

inline constexpr const char* GAMEFINDDIFFERENCE_SCENE_NAME = "GameFindDifference";

class GameFindDifferenceController : public Ovix::View::Controller {
 public:
  // What any screen loads the game screen with.
  class SceneData {
   public:
    SceneData() = default;
    explicit SceneData(StageDataPtr stage);
    // Looks the stage up in the catalogue.
    SceneData(std::int32_t storyID, std::int32_t orderInStory);

    StageDataPtr stageData;
    std::int32_t storyID = 0;
    std::int32_t orderInStory = 0;
  };

  static constexpr float kReviveSeconds = 60;
  static constexpr float kWinPopupDelay = 1;
  static constexpr int kWinVibrationMs = 100;
  static constexpr const char* kQuitQuestion = "Do you want to quit? Your progress will be lost.";
  static constexpr const char* kUnavailableText = "This stage is unavailable.";
  static constexpr const char* kFetchingText = "Getting the stage ready...";
  static constexpr const char* kNeedsNetworkText =
      "This stage needs the network.\nIt starts once you are online.";

  static GameFindDifferenceController* Instance() { return instance.Get(); }

  Engine::Ref<FindDifferenceGameRuler> gameControl;
  Engine::Ref<GameFindDifferenceLayout> layout;
  Engine::Ref<Engine::Button> hintButton;
  Engine::Ref<Engine::Text> stageNameText;
  Engine::Ref<GetHintPrompt> getHintPrompt;
  // The hint button's badge: the count, or the ad sign when none are left.
  Engine::Ref<Engine::Text> hintCountText;
  Engine::Ref<Engine::GameObject> hintCountBadge;
  Engine::Ref<Engine::GameObject> hintAdBadge;
  // Shown when the stage cannot be played.
  Engine::Ref<Engine::GameObject> unavailableMessage;
  Engine::Ref<Engine::Text> unavailableText;
  // Over the wanted list once a lost round's missed differences are revealed: Retry and Home.
  Engine::Ref<Engine::GameObject> revealBar;
  Engine::Ref<Engine::Text> revealText;

  StageDataPtr stageData;
  SceneData sceneData;

  std::string SceneName() const override { return GAMEFINDDIFFERENCE_SCENE_NAME; }
  void OnActive(const std::any& data) override;
  void OnShown() override;
  // Opens the settings pop-up.
  void OnKeyBack() override;

  // Wires the screen to a round its rules have set up for `stage` (OnActive does it for the
  // stage of its data; tests that set a round up themselves call it).
  void OnRoundSetUp(StageDataPtr stage);

  void OnHintBtn();
  void OnGetHintBtn();
  void OnRewardGetHint(bool success);
  void UseHint(bool isFree);
  void OnSettingBtn();
  void OnHomeButton();
  void ToggleHintButton(bool show);
  // The revive the lose pop-up calls once its rewarded ad has been watched; nothing once the
  // round's differences were revealed.
  void Revive();
  // The lose pop-up's "Show differences": reveals what the player missed, then offers Retry and
  // Home in the reveal bar.
  void ShowDifferences();
  void OnRevealRetryButton();
  void OnRevealHomeButton();
  static constexpr const char* kRevealEvent = "Game_ShowDifferences";
  void OnDebugToggleBtn();
  void DebugEditStage();
  void DebugWinBtn();

  // The main story's first unlocked stage not yet completed (else its last), for screens that
  // start a round without a chosen stage.
  static StageDataPtr NextStoryStage();
  // False when the stage could not be set up (the screen then says so).
  bool IsRoundReady() const { return roundReady_; }
  // Whether the screen waits for the stage's pictures to arrive (the browser fetches them).
  bool IsWaitingForStage() const { return waitingForStage_; }
  // Whether the game's clock is held because a pop-up covers the round or the game has no focus.
  bool IsCoverPaused() const { return coverPaused_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnWin(Engine::Object& sender, const GameFindDifferenceEventArgs& e);
  void OnLose(Engine::Object& sender, const GameFindDifferenceEventArgs& e);
  void OnCompleteHint(Engine::Object& sender);
  Engine::Coroutine CoWinSequence(StageSaveData result);
  void ShowWinPopup(const StageSaveData& result);
  void LeaveForHome();
  void RefreshHintBadge();
  // Holds or releases the game's clock for a covering pop-up.
  void CoverPause(bool pause);
  // Sets up the round of `stageData`, or says that it cannot be played.
  void SetUpRound();
  // Shows `text` over the screen instead of a round (nullptr: hides it).
  void ShowInsteadOfRound(const char* text);
  Engine::Coroutine WaitForStage(std::string part);
  // Adds a pop-up when its scene exists; says so in the log otherwise.
  bool AddPopup(const std::string& name, std::any data = {});

  static Engine::Ref<GameFindDifferenceController> instance;
  bool roundReady_ = false;
  bool waitingForStage_ = false;
  bool coverPaused_ = false;
  // The clock still waits to be released (a full-screen ad was up when the cover went).
  bool restorePending_ = false;
  bool leaving_ = false;
  int shownHintCount_ = -1;
};

}  // namespace QuarvFindDifference::Gameplay

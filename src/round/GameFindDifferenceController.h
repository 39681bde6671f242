#pragma once
// The screen on which a stage is played ("GameFindDifference"). It takes the stage from its
// scene data (the catalogue's stage 1 without any), has the round rules set the round up, lays
// the screen out for the pictures, and listens to the round's win, lose and hint-complete
// events. Until the result pop-ups exist the round's end is told by a plain message.
#include <any>
#include <cstdint>
#include <string>

#include "content/StageData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "round/FindDifferenceGameRuler.h"
#include "round/GameFindDifferenceLayout.h"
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

  static GameFindDifferenceController* Instance() { return instance.Get(); }

  Engine::Ref<FindDifferenceGameRuler> gameControl;
  Engine::Ref<GameFindDifferenceLayout> layout;
  Engine::Ref<Engine::Button> hintButton;
  Engine::Ref<Engine::Text> stageNameText;
  // The plain end-of-round message and its text.
  Engine::Ref<Engine::GameObject> endMessage;
  Engine::Ref<Engine::Text> endMessageText;

  StageDataPtr stageData;
  SceneData sceneData;

  std::string SceneName() const override { return GAMEFINDDIFFERENCE_SCENE_NAME; }
  void OnActive(const std::any& data) override;
  void OnShown() override;
  void OnKeyBack() override;

  void OnHintBtn();
  // The end message's button: on to the next stage of the main story.
  void OnContinueBtn();
  // The main story's first unlocked stage not yet completed (else its last), for screens that
  // start a round without a chosen stage.
  static StageDataPtr NextStoryStage();
  // False when the stage could not be set up (the screen then says so).
  bool IsRoundReady() const { return roundReady_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnWin(Engine::Object& sender, const GameFindDifferenceEventArgs& e);
  void OnLose(Engine::Object& sender, const GameFindDifferenceEventArgs& e);
  void OnCompleteHint(Engine::Object& sender);
  void ShowEndMessage(const std::string& text);

  static Engine::Ref<GameFindDifferenceController> instance;
  bool roundReady_ = false;
};

}  // namespace QuarvFindDifference::Gameplay

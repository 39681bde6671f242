#include "round/GameFindDifferenceController.h"

#include <fmt/format.h>

#include "ads/AdsManager.h"
#include "analytics/FirebaseManager.h"
#include "common/Const.h"
#include "content/DataService.h"
#include "content/GameDatabase.h"
#include "content/StageSaveData.h"
#include "content/User.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "menus/AudioManager.h"
#include "screenstack/Manager.h"

namespace QuarvFindDifference::Gameplay {

Engine::Ref<GameFindDifferenceController> GameFindDifferenceController::instance;

GameFindDifferenceController::SceneData::SceneData(StageDataPtr stage)
    : stageData(std::move(stage)) {
  if (stageData) {
    storyID = stageData->story_id;
    orderInStory = stageData->order_in_story;
  }
}

GameFindDifferenceController::SceneData::SceneData(std::int32_t story, std::int32_t order)
    : storyID(story), orderInStory(order) {
  if (DataService* service = GameDatabase::Service())
    stageData = service->GetStageData(story, order);
}

void GameFindDifferenceController::Awake() {
  if (GameFindDifferenceController* live = instance.Get(); live && live != this) {
    GetWorld().Destroy(&GetGameObject());
    return;
  }
  instance = this;
  FirebaseManager::LogEvent("Gameplay_Show");
  FirebaseManager::LogScreenView("GameFindDifference", "Main");
}

void GameFindDifferenceController::OnDestroy() {
  if (instance.Get() == this) instance.Reset();
}

void GameFindDifferenceController::OnActive(const std::any& data) {
  Controller::OnActive(data);
  if (const auto* given = std::any_cast<SceneData>(&data)) {
    sceneData = *given;
    stageData = sceneData.stageData;
  } else {
    if (data.has_value()) Engine::Log::Warning("The game screen got data of an unknown kind");
    if (DataService* service = GameDatabase::Service()) stageData = service->GetStageData(1);
  }
  FindDifferenceGameRuler* ruler = gameControl.Get();
  roundReady_ = ruler && stageData && ruler->Setup(stageData);
  if (!roundReady_) {
    Engine::Log::Error("The stage cannot be played; the game screen reports it unavailable");
    if (ruler) ruler->SetEnabled(false);  // no countdown and no taps on an empty picture
    ShowEndMessage("This stage is unavailable.");
    return;
  }
  ruler->WinEventHandler().Add(
      [this](Engine::Object& s, const GameFindDifferenceEventArgs& e) { OnWin(s, e); }, this);
  ruler->LoseEventHandler().Add(
      [this](Engine::Object& s, const GameFindDifferenceEventArgs& e) { OnLose(s, e); }, this);
  ruler->CompleteHintEventHandler().Add([this](Engine::Object& s) { OnCompleteHint(s); }, this);
  if (Engine::Text* name = stageNameText.Get())
    name->SetText(fmt::format("Level {}", stageData->order_in_story));
  if (GameFindDifferenceLayout* screenLayout = layout.Get()) screenLayout->Apply();
}

void GameFindDifferenceController::OnShown() {
  Controller::OnShown();
  using namespace Corvane::AdsMediation;
  if (AdsManager* ads = AdsManager::Instance())
    ads->ShowBanner(AdPlacement::Banner, BannerTransform(AdPosition::Bottom), nullptr);
  if (AudioManager* audio = AudioManager::Instance())
    audio->PlayBgm(std::string(Const::BGM_MAIN), 1);
}

void GameFindDifferenceController::OnKeyBack() {
  // The settings pop-up will answer the back key; the only screen must not close itself.
  Engine::Log::Info("Back key on the game screen: nothing to open yet");
}

StageDataPtr GameFindDifferenceController::NextStoryStage() {
  DataService* service = GameDatabase::Service();
  if (!service) return nullptr;
  StageDataPtr next;
  for (const StageDataPtr& stage : service->GetStoryStagesInOrder(1)) {
    if (!stage) continue;
    next = stage;
    const StageSaveData& save = User::GetStageSave(*stage);
    if (save.isUnlocked && !save.isCompleted) break;
  }
  return next;
}

void GameFindDifferenceController::OnContinueBtn() {
  SceneData data;
  data.stageData = NextStoryStage();
  Ovix::View::Manager::Load(GAMEFINDDIFFERENCE_SCENE_NAME, data);
}

void GameFindDifferenceController::OnHintBtn() {
  FindDifferenceGameRuler* ruler = gameControl.Get();
  if (!ruler || ruler->GetGameState() != GameState::Playing) return;
  ruler->ShowHint();
}

void GameFindDifferenceController::OnCompleteHint(Engine::Object&) {
  if (Engine::Button* button = hintButton.Get()) button->GetGameObject().SetActive(true);
}

void GameFindDifferenceController::OnWin(Engine::Object&, const GameFindDifferenceEventArgs& e) {
  const int stars = e.gameResultData.starAcquired;
  ShowEndMessage(fmt::format("Level complete!\n{} of {} found, {} star{}", e.gameResultData.score,
                             gameControl ? gameControl->TotalCount() : 0, stars,
                             stars == 1 ? "" : "s"));
}

void GameFindDifferenceController::OnLose(Engine::Object&, const GameFindDifferenceEventArgs& e) {
  ShowEndMessage(fmt::format("Time is up!\n{} of {} found", e.gameResultData.score,
                             gameControl ? gameControl->TotalCount() : 0));
}

void GameFindDifferenceController::ShowEndMessage(const std::string& text) {
  if (Engine::Text* label = endMessageText.Get()) label->SetText(text);
  if (Engine::GameObject* message = endMessage.Get()) message->SetActive(true);
}

}  // namespace QuarvFindDifference::Gameplay

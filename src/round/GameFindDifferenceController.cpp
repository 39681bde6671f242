/*
 * Runs the game screen around one round: it picks the stage, waits for its picture part, starts
 * the ruler and answers the round's win, loss and hint events. OnActive leads to SetUpRound,
 * directly or through WaitForStage, and a successful Setup leads to OnRoundSetUp, which connects
 * the handlers. Update keeps the hint badge current and stops the game clock while the round is
 * covered or the window lacks focus. Callbacks given to ads and pop-ups hold a Ref to the screen
 * or just the stage, because they may run after the screen is gone.
 */
#include "round/GameFindDifferenceController.h"
#include "round/StageMakerFindDifferenceController.h"

#include <fmt/format.h>

#include "ads/AdsManager.h"
#include "analytics/FirebaseManager.h"
#include "common/Const.h"
#include "content/DataService.h"
#include "content/GameDatabase.h"
#include "content/StagePrefetch.h"
#include "content/StageSaveData.h"
#include "content/User.h"
#include "diagnostics/DebugManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/storage/PackageParts.h"
#include "engine/system/Haptics.h"
#include "menus/AccessibilityOptions.h"
#include "menus/AudioManager.h"
#include "menus/PolicyAgreementController.h"
#include "menus/PopupData.h"
#include "menus/RatePopupController.h"
#include "menus/VibrateSettingToggle.h"
#include "platform/ads/HouseAdPresenter.h"
#include "round/LoseController.h"
#include "round/RoundExits.h"
#include "round/WinController.h"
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

// The lookup needs the data service; without it the numbers are kept and stageData stays null,
// which SetUpRound later reports as unavailable.
GameFindDifferenceController::SceneData::SceneData(std::int32_t story, std::int32_t order)
    : storyID(story), orderInStory(order) {
  if (DataService* service = GameDatabase::Service())
    stageData = service->GetStageData(story, order);
}

// ---- lifecycle ----

void GameFindDifferenceController::Awake() {
  // The first live screen stays. A second one destroys itself before it registers or logs, and the
  // check in OnDestroy keeps it from clearing the first one's entry.
  if (GameFindDifferenceController* live = instance.Get(); live && live != this) {
    GetWorld().Destroy(&GetGameObject());
    return;
  }
  instance = this;
  FirebaseManager::LogEvent("Gameplay_Show");
  FirebaseManager::LogScreenView("GameFindDifference", "Main");
}

// Update stops with the component, so a clock it had stopped has to be given up here.
void GameFindDifferenceController::OnDisable() {
  CoverPause(false);
}

void GameFindDifferenceController::OnDestroy() {
  CoverPause(false);
  if (instance.Get() == this) instance.Reset();
}

void GameFindDifferenceController::OnActive(const std::any& data) {
  Controller::OnActive(data);
  // The pointer form of any_cast yields null for another type instead of throwing. A SceneData
  // with a null stage is still accepted as given; the fallback to stage 1 is for absent or foreign
  // data.
  if (const auto* given = std::any_cast<SceneData>(&data)) {
    sceneData = *given;
    stageData = sceneData.stageData;
  } else {
    if (data.has_value()) Engine::Log::Warning("The game screen got data of an unknown kind");
    if (DataService* service = GameDatabase::Service()) stageData = service->GetStageData(1);
  }
  if (stageData) {
    if (Engine::Text* name = stageNameText.Get())
      name->SetText(fmt::format("Level {}", stageData->order_in_story));
    const std::string part = Engine::PackageParts::PicturePart(stageData->picture_name);
    // A part that is already present lets the round be set up within this call. Otherwise the
    // coroutine takes over and calls SetUpRound itself, hence the return.
    if (Engine::PackageParts::Of(GetWorld()).Want(part) != Engine::PackageParts::Status::Present) {
      StartCoroutine(WaitForStage(part));
      return;
    }
  }
  SetUpRound();
}

void GameFindDifferenceController::SetUpRound() {
  FindDifferenceGameRuler* ruler = gameControl.Get();
  // The order of the tests matters: Setup runs only with both a ruler and a stage, and its result
  // decides whether the handlers are connected at all.
  roundReady_ = ruler && stageData && ruler->Setup(stageData);
  if (!roundReady_) {
    Engine::Log::Error("The stage cannot be played; the game screen reports it unavailable");
    ShowInsteadOfRound(kUnavailableText);
    return;
  }
  OnRoundSetUp(stageData);
}

// Null text means the round may show again: it enables the ruler and hides the message. The hint
// prompt is only switched off here; OnRoundSetUp switches it back on.
void GameFindDifferenceController::ShowInsteadOfRound(const char* text) {
  if (FindDifferenceGameRuler* ruler = gameControl.Get())
    ruler->SetEnabled(!text);  // no countdown and no taps on an empty picture
  if (text)
    if (GetHintPrompt* prompt = getHintPrompt.Get()) prompt->GetGameObject().SetActive(false);
  if (Engine::Text* label = unavailableText.Get(); label && text) label->SetText(text);
  if (Engine::GameObject* message = unavailableMessage.Get()) message->SetActive(text != nullptr);
}

// The part name is taken by value because the coroutine outlives the local string in OnActive.
Engine::Coroutine GameFindDifferenceController::WaitForStage(std::string part) {
  waitingForStage_ = true;
  ShowInsteadOfRound(kFetchingText);
  Engine::PackageParts& parts = Engine::PackageParts::Of(GetWorld());
  bool saidNetwork = false;
  for (;;) {
    // Want is called on every pass, so it serves both as the request and as the look at its
    // progress.
    const Engine::PackageParts::Status status = parts.Want(part);
    if (status == Engine::PackageParts::Status::Present) break;
    const bool failed = status == Engine::PackageParts::Status::Failed;
    // Once the network was found missing the screen says so until the stage is there: the
    // retries between do not make the message flicker.
    if (failed && !saidNetwork) {
      Engine::Log::Warning("Stage {}_{} cannot be fetched; it starts when the network is back",
                           stageData->story_id, stageData->order_in_story);
      ShowInsteadOfRound(kNeedsNetworkText);
      saidNetwork = true;
    }
    // A failed fetch is asked for again after a pause; a running one is only looked at.
    co_await Engine::WaitRealSeconds(failed ? 2.0 : 0.03);
  }
  waitingForStage_ = false;
  // The message goes and the ruler is enabled before Setup is tried; if that fails, SetUpRound
  // disables the ruler and puts the unavailable text up.
  ShowInsteadOfRound(nullptr);
  SetUpRound();
}

// Connects a round that the ruler has already set up. It adds handlers each time it runs, so it is
// to be called once per round, after a successful Setup.
void GameFindDifferenceController::OnRoundSetUp(StageDataPtr stage) {
  stageData = std::move(stage);
  FindDifferenceGameRuler* ruler = gameControl.Get();
  roundReady_ = ruler && stageData;
  if (!roundReady_) return;
  if (Engine::GameObject* message = unavailableMessage.Get()) message->SetActive(false);
  ruler->SetEnabled(true);
  ruler->WinEventHandler().Add(
      [this](Engine::Object& s, const GameFindDifferenceEventArgs& e) { OnWin(s, e); }, this);
  ruler->LoseEventHandler().Add(
      [this](Engine::Object& s, const GameFindDifferenceEventArgs& e) { OnLose(s, e); }, this);
  ruler->CompleteHintEventHandler().Add([this](Engine::Object& s) { OnCompleteHint(s); }, this);
  if (GetHintPrompt* prompt = getHintPrompt.Get()) {
    prompt->GetGameObject().SetActive(true);
    // The prompt may be destroyed before the ruler, so the handler looks it up at each tap and
    // does nothing when it is gone.
    Engine::Ref<GetHintPrompt> handle = prompt;
    ruler->onPictureClick.Add(
        [handle](Engine::Object& sender, Common::HiddenObject* found) {
          if (GetHintPrompt* p = handle.Get()) p->OnPictureClick(sender, found);
        },
        prompt);
  }
  if (Engine::Text* name = stageNameText.Get())
    name->SetText(fmt::format("Level {}", stageData->order_in_story));
  RefreshHintBadge();
  if (GameFindDifferenceLayout* screenLayout = layout.Get()) {
    screenLayout->leftHanded = AccessibilityOptions::LeftHanded();
    screenLayout->Apply();
  }
  Common::PrefetchStagesAhead(GetWorld(), stageData.get());
}

void GameFindDifferenceController::OnShown() {
  Controller::OnShown();
  using namespace Corvane::AdsMediation;
  if (AdsManager* ads = AdsManager::Instance())
    ads->ShowBanner(AdPlacement::Banner, BannerTransform(AdPosition::Bottom), nullptr);
  if (!PolicyAgreementController::HasAccepted())
    AddPopup(PolicyAgreementController::POLICYAGREEMENT_SCENE_NAME);
  if (AudioManager* audio = AudioManager::Instance())
    audio->PlayBgm(std::string(Const::BGM_MAIN), 1);
}

void GameFindDifferenceController::Update() {
  // The stock of hints can change outside this screen, so it is compared every frame; the widgets
  // are touched only on a change.
  RefreshHintBadge();
  const FindDifferenceGameRuler* ruler = gameControl.Get();
  // No top controller counts as uncovered, and a missing input service counts as having focus, so
  // neither stops the round.
  const Ovix::View::Controller* top = Ovix::View::Manager::TopController();
  const bool covered = top && top != this;
  // A phone suspends a game in the background; on every platform the round waits for the
  // player to come back, as it waits under a pop-up.
  const auto* input = GetWorld().FindService<Engine::Input>();
  const bool away = input && !input->HasFocus();
  // Only a round in play is paused. Once it is won or lost this passes false, and the clock runs
  // again even under a result pop-up.
  CoverPause((covered || away) && ruler && ruler->GetGameState() == GameState::Playing);
}

// Safe to repeat every frame: the clock is stopped once when a pause begins, and it is set back to
// 1 only after a pause made here. Other calls with false leave a scale set elsewhere alone.
void GameFindDifferenceController::CoverPause(bool pause) {
  Engine::Time& time = GetWorld().GetTime();
  if (pause) {
    if (!coverPaused_) time.SetTimeScale(0);
    coverPaused_ = true;
    return;
  }
  // The wish to restore is kept apart from the pause itself, so that it survives the frames in
  // which an ad is still up and is carried out by a later call.
  if (coverPaused_) restorePending_ = true;
  coverPaused_ = false;
  // A full-screen ad holds the clock itself and puts back what it found when it closes; the
  // clock is released only once no ad is up.
  const auto* ads = Platform::Ads::HouseAdPresenter::Instance();
  if (restorePending_ && !(ads && ads->CurrentFullScreen())) {
    restorePending_ = false;
    time.SetTimeScale(1);
  }
}

// False means the scene does not exist and nothing was opened, so a caller waiting for the
// pop-up's callback must go on by itself, as CoWinSequence does.
bool GameFindDifferenceController::AddPopup(const std::string& name, std::any data) {
  if (!GetWorld().HasScene(name)) {
    Engine::Log::Warning("The pop-up '{}' is not available", name);
    return false;
  }
  Ovix::View::Manager::Add(name, std::move(data));
  return true;
}

// ---- hints ----

void GameFindDifferenceController::OnHintBtn() {
  FindDifferenceGameRuler* ruler = gameControl.Get();
  if (!ruler || ruler->GetGameState() != GameState::Playing) return;
  // With an empty stock the button leads to a reward ad instead, and the hint follows only when
  // the ad reports it as earned.
  if (User::Data().hintAcquired <= 0) {
    OnGetHintBtn();
    FirebaseManager::LogEvent("Game_Btn_WatchAdsGetHint_Click");
  } else {
    UseHint(false);
    FirebaseManager::LogEvent("Game_ShowHint", Const::stageNumberFirebaseParam,
                              stageData ? stageData->GetLogKey() : std::string());
  }
  FirebaseManager::LogEvent("Game_Btn_Hint_Click");
}

void GameFindDifferenceController::OnGetHintBtn() {
  // The ad answers later, when this screen may have been replaced; the Ref is then null and the
  // reward callback does nothing.
  Engine::Ref<GameFindDifferenceController> self = this;
  Corvane::AdsMediation::AdsManager::Reward(
      [self](bool earned) {
        if (GameFindDifferenceController* screen = self.Get()) screen->OnRewardGetHint(earned);
      },
      Corvane::AdsMediation::AdPlacement::Reward);
}

void GameFindDifferenceController::OnRewardGetHint(bool success) {
  if (success) UseHint(true);
}

void GameFindDifferenceController::UseHint(bool isFree) {
  if (stageData) User::GetStageSave(*stageData).totalHintUsed += 1;
  FindDifferenceGameRuler* ruler = gameControl.Get();
  // The stock is charged only when the ruler did show a hint and it was not earned by an ad: from
  // 3 hints, a shown one leaves 2, while a refused or free one leaves 3.
  if (ruler && ruler->ShowHint() && !isFree) User::AddHint(-1);
  if (GetHintPrompt* prompt = getHintPrompt.Get()) prompt->ForceHide();
  RefreshHintBadge();
}

void GameFindDifferenceController::ToggleHintButton(bool show) {
  if (show) {
    if (Engine::Button* button = hintButton.Get()) button->GetGameObject().SetActive(true);
  } else if (GetHintPrompt* prompt = getHintPrompt.Get()) {
    prompt->ForceHide();
  }
}

void GameFindDifferenceController::OnCompleteHint(Engine::Object&) {
  ToggleHintButton(true);
}

void GameFindDifferenceController::RefreshHintBadge() {
  const int count = User::Data().hintAcquired;
  // The early return makes the call from Update cheap, since text and badges are set only when the
  // number differs from the one last shown.
  if (count == shownHintCount_) return;
  shownHintCount_ = count;
  if (Engine::Text* text = hintCountText.Get()) text->SetText(std::to_string(count));
  // One of the two badges shows at a time: the number above zero, the ad badge at zero or below.
  if (Engine::GameObject* badge = hintCountBadge.Get()) badge->SetActive(count > 0);
  if (Engine::GameObject* badge = hintAdBadge.Get()) badge->SetActive(count <= 0);
}

// ---- the round's end ----

void GameFindDifferenceController::OnWin(Engine::Object&, const GameFindDifferenceEventArgs& e) {
  // The result is copied into the coroutine, because the event's arguments are only borrowed for
  // this call while the sequence goes on after its delay.
  StartCoroutine(CoWinSequence(e.gameResultData));
}

Engine::Coroutine GameFindDifferenceController::CoWinSequence(StageSaveData result) {
  co_await Engine::WaitRealSeconds(kWinPopupDelay);
  // On a rate stage the result pop-up is opened from the callback, so the sequence must end here
  // or it would open twice. If the rating scene is missing, it falls through and shows the result
  // directly.
  if (stageData && stageData->IsRateStage()) {
    // The rating comes first; its thank-you box leads on to the result.
    Engine::Ref<GameFindDifferenceController> self = this;
    const bool asked =
        AddPopup(RATEPOPUP_SCENE_NAME,
                 PopupData(PopupType::OK, RatePopupController::kThankYouText, [self, result] {
                   if (GameFindDifferenceController* s = self.Get()) s->ShowWinPopup(result);
                 }));
    if (asked) co_return;
  }
  if (VibrateSettingToggle::CanVibrate()) Engine::Haptics::Of(GetWorld()).Vibrate(kWinVibrationMs);
  ShowWinPopup(result);
}

void GameFindDifferenceController::ShowWinPopup(const StageSaveData& result) {
  WinController::SceneData data;
  data.resultData = result;
  data.stageData = stageData;
  AddPopup(WIN_SCENE_NAME, data);
}

void GameFindDifferenceController::OnLose(Engine::Object&, const GameFindDifferenceEventArgs& e) {
  WinController::SceneData data;
  data.resultData = e.gameResultData;
  data.stageData = stageData;
  Engine::Ref<GameFindDifferenceController> self = this;
  // The lose pop-up gets its two choices as callbacks and needs no access to the ruler. Both look
  // the screen up again, since it may have gone by the time one is chosen.
  data.onRevive = [self] {
    if (GameFindDifferenceController* screen = self.Get()) screen->Revive();
  };
  data.onShowDifferences = [self] {
    if (GameFindDifferenceController* screen = self.Get()) screen->ShowDifferences();
  };
  AddPopup(LOSE_SCENE_NAME, data);
}

void GameFindDifferenceController::Revive() {
  FindDifferenceGameRuler* ruler = gameControl.Get();
  // Refused before anything is counted or saved, so a revealed round does not add to the stage's
  // revive total.
  if (ruler && ruler->IsRevealed()) {
    Engine::Log::Warning("A round whose differences were revealed cannot be revived");
    return;
  }
  if (ruler) ruler->Revive(kReviveSeconds);
  if (stageData) User::GetStageSave(*stageData).totalReviveUsed += 1;
  User::Save();
}

void GameFindDifferenceController::ShowDifferences() {
  FindDifferenceGameRuler* ruler = gameControl.Get();
  // Only a lost round that has not been revealed passes. This also keeps a second call from
  // logging again, overwriting the count with zero or adding another handler.
  if (!ruler || ruler->GetGameState() != GameState::Lose || ruler->IsRevealed()) return;
  if (GetHintPrompt* prompt = getHintPrompt.Get()) prompt->ForceHide();
  const std::size_t missed = ruler->RevealMissed().size();
  FirebaseManager::LogEvent(kRevealEvent, Const::stageNumberFirebaseParam,
                            stageData ? stageData->GetLogKey() : std::string());
  if (Engine::Text* text = revealText.Get())
    text->SetText(missed == 1 ? "1 difference missed"
                              : fmt::format("{} differences missed", missed));
  Engine::Ref<GameFindDifferenceController> self = this;
  // The text is filled in at once, but the bar waits for the ruler's signal that the markers are
  // in place, so that it does not appear during the reveal.
  ruler->onRevealed.Add(
      [self](Engine::Object&) {
        if (GameFindDifferenceController* screen = self.Get())
          if (Engine::GameObject* bar = screen->revealBar.Get()) bar->SetActive(true);
      },
      this);
}

void GameFindDifferenceController::OnRevealRetryButton() {
  // leaving_ is shared by retry, home and quit: the first one chosen wins, and a second press
  // cannot start another ad check or scene load.
  if (leaving_) return;
  leaving_ = true;
  // A copy of the stage pointer goes into the callback, so loading does not depend on this screen
  // still existing.
  StageDataPtr stage = stageData;
  RoundExits::WithInterstitialCheck(Corvane::AdsMediation::AdPlacement::Interstitial,
                                    [stage] { RoundExits::LoadStage(stage); });
}

void GameFindDifferenceController::OnRevealHomeButton() {
  if (leaving_) return;
  leaving_ = true;
  StageDataPtr stage = stageData;
  RoundExits::WithInterstitialCheck(Corvane::AdsMediation::AdPlacement::Interstitial,
                                    [stage] { RoundExits::LoadHome(stage); });
}

// ---- menus ----

void GameFindDifferenceController::OnSettingBtn() {
  FirebaseManager::LogEvent("Gameplay_Btn_Setting_Click");
  AddPopup("SettingPopup");
}

// The back key opens the settings and does not leave the round.
void GameFindDifferenceController::OnKeyBack() {
  OnSettingBtn();
}

void GameFindDifferenceController::OnHomeButton() {
  Engine::Ref<GameFindDifferenceController> self = this;
  // Leaving is tied to the question's callback, not to the button press, so the round stays as it
  // is while the question is open.
  AddPopup("Popup", PopupData(PopupType::YES_NO, kQuitQuestion, [self] {
             if (GameFindDifferenceController* screen = self.Get()) screen->LeaveForHome();
           }));
}

void GameFindDifferenceController::LeaveForHome() {
  if (leaving_) return;
  leaving_ = true;
  StageDataPtr stage = stageData;
  RoundExits::WithInterstitialCheck(
      Corvane::AdsMediation::AdPlacement::ADMOB_Gameplay_Back_Interstitial,
      [stage] { RoundExits::LoadHome(stage); });
}

// ---- debug ----

void GameFindDifferenceController::OnDebugToggleBtn() {
  Pellion::DebugManager::forceDebugMode = !Pellion::DebugManager::forceDebugMode;
  // The same stage, even when the screen was loaded without one.
  Ovix::View::Manager::Load(GAMEFINDDIFFERENCE_SCENE_NAME, SceneData(stageData));
}

void GameFindDifferenceController::DebugEditStage() {
  // The stage maker gets the bare stage pointer, not the SceneData this screen looks for in
  // OnActive.
  Ovix::View::Manager::Load(Common::STAGEMAKERFINDDIFFERENCE_SCENE_NAME, stageData);
}

void GameFindDifferenceController::DebugWinBtn() {
  if (FindDifferenceGameRuler* ruler = gameControl.Get()) ruler->DebugWin();
}

// Finds the stage to play next in story 1: the first that is unlocked and not completed. With
// stages 1 and 2 completed, 3 unlocked and 4 locked, it returns 3.
StageDataPtr GameFindDifferenceController::NextStoryStage() {
  DataService* service = GameDatabase::Service();
  if (!service) return nullptr;
  StageDataPtr next;
  for (const StageDataPtr& stage : service->GetStoryStagesInOrder(1)) {
    if (!stage) continue;
    // Remembered before the test, so when no stage qualifies, for instance because all are
    // completed, the last one in order is returned. Null comes back only without a service or
    // without any stage.
    next = stage;
    const StageSaveData& save = User::GetStageSave(*stage);
    if (save.isUnlocked && !save.isCompleted) break;
  }
  return next;
}

}  // namespace QuarvFindDifference::Gameplay

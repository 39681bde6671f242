/*
 * Runs the win pop-up: it shows the round's score, time left and level, reveals the earned stars
 * one after another, and leads on to the next stage or home. OnActive must receive the round's
 * result first, since the stars and both buttons read the copy it stores. Once a button has
 * started leaving, a shared flag makes further clicks do nothing.
 */
#include "round/WinController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "content/DataService.h"
#include "content/GameDatabase.h"
#include "content/StageResLoader.h"
#include "content/User.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "menus/AccessibilityOptions.h"
#include "menus/AudioManager.h"
#include "menus/SaveProblemNotice.h"
#include "round/RoundExits.h"

namespace QuarvFindDifference::Gameplay {

namespace {
void PlaySound(const std::string& name) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySfx(name, 1, true, false);
}
}  // namespace

// Rounds down to whole seconds, so 95.7 gives "1:35". Negative, infinite and not-a-number times
// count as 0.
std::string WinController::FormatTimeLeft(float timeLeft) {
  const long long whole =
      std::isfinite(timeLeft) && timeLeft > 0 ? static_cast<long long>(std::floor(timeLeft)) : 0;
  return fmt::format("{}:{}", whole / 60, whole % 60);
}

std::string WinController::FormatScore(int score, int total) {
  return fmt::format("{}/{}", score, total);
}

// Loads the stage's picture data to count its differences; a null stage or missing picture data
// gives 0.
int WinController::CountDifferences(const StageData* stage) {
  if (!stage) return 0;
  const PictureDataPtr picture = Common::StageResLoader::LoadStagePictureData(*stage);
  return picture ? static_cast<int>(picture->hiddenObjects.size()) : 0;
}

// Looks just within the played stage's story, at the next order number, and gives null when there
// is no data service.
StageDataPtr WinController::FindNextStage(const StageData& played) {
  DataService* service = GameDatabase::Service();
  return service ? service->GetStageData(played.story_id, played.order_in_story + 1) : nullptr;
}

// A daily level never continues. The null test must come before the star check, which needs a
// stage.
bool WinController::CanContinueTo(const StageData& played, const StageData* next) {
  return !played.IsDailyLevel() && next && User::HasEnoughStarToUnlockStage(next);
}

void WinController::OnActive(const std::any& data) {
  Controller::OnActive(data);
  // The pointer form of any_cast gives null for another type instead of throwing. On that path
  // hasData_ is not set, and both buttons ignore clicks while it is false.
  const auto* given = std::any_cast<SceneData>(&data);
  if (!given) {
    Engine::Log::Error("The win pop-up needs the round's result (WinController::SceneData)");
    return;
  }
  sceneData = *given;
  hasData_ = true;
  const StageData* stage = sceneData.stageData.get();
  if (Engine::Text* text = scoreText.Get())
    text->SetText(FormatScore(sceneData.resultData.score, CountDifferences(stage)));
  if (Engine::Text* text = timeText.Get())
    text->SetText(FormatTimeLeft(sceneData.resultData.timeLeft));
  if (Engine::Text* text = stageNameText.Get())
    text->SetText(fmt::format("Level {}", stage ? stage->order_in_story : 0));
  for (const auto& star : stars)
    if (Engine::GameObject* object = star.Get()) object->SetActive(false);
  ShowSaveProblem();
  PlaySound("VICTORY_1");
}

void WinController::Update() {
  Controller::Update();
  ShowSaveProblem();
}

// The round's win is saved just before this pop-up opens; while that (or a later) save has not
// reached the disk, the player reads so here, and the line goes once a retry has saved it.
void WinController::ShowSaveProblem() {
  const std::string problem = SaveProblemNotice::CurrentProblem();
  // Called every frame, so it does its work just when the problem text has changed.
  if (problem == shownProblem_) return;
  shownProblem_ = problem;
  Engine::Text* text = notSavedText.Get();
  if (!text) return;
  text->GetGameObject().SetActive(!problem.empty());
  if (problem.empty()) return;
  text->SetText(SaveProblemNotice::LineFor(problem));
  SaveProblemNotice::TellOnScreen();
}

void WinController::OnShown() {
  Controller::OnShown();
  StartCoroutine(CoShowStars());
}

Engine::Coroutine WinController::CoShowStars() {
  for (std::size_t i = 0; i < stars.size(); ++i) {
    // With 2 stars earned, indexes 0 and 1 are shown; later ones are skipped without sound or
    // waiting.
    if (static_cast<int>(i) >= sceneData.resultData.starAcquired) continue;
    if (Engine::GameObject* star = stars[i].Get()) {
      star->SetActive(true);
      Engine::Transform& transform = star->GetTransform();
      if (AccessibilityOptions::ReduceMotion()) {
        transform.SetLocalScale({1, 1, 1});  // it appears, on the same beat
      } else {
        transform.SetLocalScale({0, 0, 1});
        Engine::DoScale(transform, 1.f, kStarShowSeconds).SetEase(Engine::Ease::OutBack);
      }
    }
    PlaySound(fmt::format("Star_{}", i + 1));
    co_await Engine::WaitSeconds(kStarShowSeconds);
    co_await Engine::WaitSeconds(kStarRestSeconds);
  }
}

void WinController::OnHomeBtn() {
  if (leaving_ || !hasData_) return;
  leaving_ = true;
  // The callback may run after the pop-up is gone, so it holds its own pointer to the stage.
  StageDataPtr stage = sceneData.stageData;
  RoundExits::WithInterstitialCheck(Corvane::AdsMediation::AdPlacement::Interstitial,
                                    [stage] { RoundExits::LoadHome(stage); });
}

void WinController::OnContinueButton() {
  if (leaving_ || !hasData_) return;
  const StageData* played = sceneData.stageData.get();
  nextStageData = played ? FindNextStage(*played) : nullptr;
  if (!played || !CanContinueTo(*played, nextStageData.get())) {
    // leaving_ must still be false here, or OnHomeBtn would return at once.
    OnHomeBtn();
    return;
  }
  leaving_ = true;
  StageDataPtr next = nextStageData;
  RoundExits::WithInterstitialCheck(Corvane::AdsMediation::AdPlacement::Interstitial,
                                    [next] { RoundExits::LoadStage(next); });
}

}  // namespace QuarvFindDifference::Gameplay

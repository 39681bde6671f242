/*
 * Drives the start of the game with two coroutines side by side: Boot goes through its waits in
 * order, while LoadingBar moves the bar toward loadingValue, which Boot raises. The analytics and
 * ad callbacks report through firebaseCallbackSuccess and doneLoadAds, which Boot polls step by
 * step. The count of starts is raised early in Boot and read again at its end to pick the next
 * scene.
 */
#include "menus/boot/MainController.h"

#include "menus/AccessibilityOptions.h"

#include <fmt/format.h>

#include "ads/AdsManager.h"
#include "analytics/FirebaseManager.h"
#include "common/Const.h"
#include "content/LocalDateTime.h"
#include "engine/log/Log.h"
#include "engine/storage/PackageParts.h"
#include "engine/storage/SettingsStore.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "screenstack/Manager.h"

using Corvane::AdsMediation::AdPlacement;
using Corvane::AdsMediation::AdsManager;

void MainController::SetLoadingValue(float value) {
  loadingValue = value;
  if (Engine::Slider* bar = loadProgress.Get()) bar->SetValue(value);
}

std::string MainController::TimePeriodHour(int hour) {
  return fmt::format("{}-{}", hour, (hour + 1) % 24);
}

// Boot passes the count after CheckShowOpenAds has raised it: the first start gives 1 and leads to
// the game, the second gives 2 and leads home. Without a settings store it is 0, which also leads
// to the game.
const char* MainController::NextSceneFor(int openCount) {
  return openCount > 1 ? "Home" : "GameFindDifference";
}

void MainController::Start() {
  StartCoroutine(Boot());
}

Engine::Coroutine MainController::Boot() {
  AdsManager::TIME_BETWEEN_ADS = 25;
  Ovix::View::Manager::SetLoadingSceneName("Loading");
  Ovix::View::Manager::SetShieldColor({0, 0, 0, 0.7f});
  StartCoroutine(LoadingBar());
  // The rest of the game's files (the browser fetches them) come while the boot waits.
  Engine::PackageParts::Of(GetWorld()).Want(Engine::PackageParts::kCore);
  // The answer may come after this screen is gone; the Ref then tests false and the callback does
  // nothing.
  Engine::Ref<MainController> self = this;
  FirebaseManager::CheckWaitForReady([self](Engine::Object* sender, bool ready) {
    if (self) self->OnFirebaseReady(sender, ready);
  });
  co_await Engine::NextFrame();
  CheckShowOpenAds();

  // The budgets are counted in steps of at least a frame each, as 32-bit floats.
  float budget = kAnalyticsBudget;
  // At 0.01 s a step, 2 s make about 200 steps; at 60 frames a second they last at least 3.3 s.
  while (budget > 0 && !firebaseCallbackSuccess) {
    co_await Engine::WaitSeconds(kWaitStep);
    budget -= kWaitStep;
    ++analyticsSteps_;
  }
  loadingValue = 0.9f;

  budget = kOpenAdBudget;
  // Tests whether doneLoadAds holds a value, not which one: empty means still loading, while false
  // (failed, or nothing to wait for) ends the wait just as true does.
  while (!doneLoadAds && budget > 0) {
    co_await Engine::WaitSeconds(kWaitStep);
    budget -= kWaitStep;
    ++adSteps_;
  }

  co_await WaitForPackage();

  loadingValue = 1;
  if (Engine::RectTransform* glass = magnifyGlass.Get()) {
    if (AccessibilityOptions::ReduceMotion())
      glass->anchoredPosition = magnifyGlassEndPos;  // in place at once; the wait stays
    else
      Engine::DoAnchorPos(*glass, magnifyGlassEndPos, animTime).SetEase(Engine::Ease::OutBounce);
  }
  co_await Engine::WaitSeconds(animTime);

  // Empty counts as false here. An ad that missed its budget is still shown if it loaded during
  // the package wait or the animation.
  if (doneLoadAds.value_or(false))
    AdsManager::Instance()->ShowInterstitial(AdPlacement::Inter_Splash, nullptr);
  Engine::SettingsStore* store = Engine::SettingsStore::Current();
  const int openCount = store ? store->GetInt(Const::PREF_OPEN_COUNT, 0) : 0;
  finished_ = true;
  Ovix::View::Manager::Load(NextSceneFor(openCount));
}

Engine::Coroutine MainController::WaitForPackage() {
  Engine::PackageParts& parts = Engine::PackageParts::Of(GetWorld());
  bool saidSo = false;
  for (;;) {
    const Engine::PackageParts::Status status = parts.Want(Engine::PackageParts::kCore);
    if (status == Engine::PackageParts::Status::Present) break;
    const bool failed = status == Engine::PackageParts::Status::Failed;
    if (failed && !saidSo) {
      Engine::Log::Warning("The game's files cannot be fetched; trying again");
      if (Engine::Text* text = loadingText.Get()) text->SetText(kNeedsNetworkText);
      saidSo = true;
    }
    // A failed fetch is asked for again after a pause; a running one is only looked at.
    co_await Engine::WaitRealSeconds(failed ? 2.0f : 0.05f);
  }
  if (saidSo)
    if (Engine::Text* text = loadingText.Get()) text->SetText("Loading...");
}

Engine::Coroutine MainController::LoadingBar() {
  Engine::Slider* bar = loadProgress.Get();
  if (!bar) co_return;
  // Below loadingValue the bar catches up at 0.01 a frame; otherwise it creeps on by 0.002, so it
  // moves even while Boot waits. Creeping alone takes about 450 frames from 0 to 0.9.
  while (bar->Value() < 0.9f) {
    while (bar->Value() < loadingValue) {
      bar->SetValue(bar->Value() + 0.01f);
      co_await Engine::NextFrame();
    }
    bar->SetValue(bar->Value() + 0.002f);
    co_await Engine::NextFrame();
  }
}

// A count of 0, also assumed without a store, means no opening ad: an ordinary interstitial is
// requested without a callback, and doneLoadAds becomes false at once so that Boot skips the ad
// wait.
void MainController::CheckShowOpenAds() {
  Engine::SettingsStore* store = Engine::SettingsStore::Current();
  const int count = store ? store->GetInt(Const::PREF_OPEN_COUNT, 0) : 0;
  showOpenAds = count != 0;
  AdsManager* ads = AdsManager::Instance();
  if (*showOpenAds) {
    Engine::Ref<MainController> self = this;
    if (ads)
      ads->RequestInterstitialNoShow(
          AdPlacement::Inter_Splash,
          [self](bool success) {
            if (self) self->OnFinishLoadAds(success);
          },
          false);
    else
      doneLoadAds = false;
  } else {
    if (ads) ads->RequestInterstitialNoShow(AdPlacement::Interstitial, nullptr, false);
    doneLoadAds = false;
  }
  if (store) {
    store->SetInt(Const::PREF_OPEN_COUNT, count + 1);
    store->Save();
  }
}

void MainController::OnFinishLoadAds(bool success) {
  doneLoadAds = success;
}

// Ignores both arguments: a report of "not ready" ends the wait too, so firebaseCallbackSuccess
// only means that an answer came.
void MainController::OnFirebaseReady(Engine::Object*, bool) {
  FirebaseManager::LogEvent("Splash_Show", "time_period_hour",
                            TimePeriodHour(LocalDateTime::Now().hour));
  FirebaseManager::LogScreenView("Splash", "Main");
  FirebaseManager::SetUserProperties("VersionCode", fmt::format("{}", Const::BUILD_VERSION_CODE));
  firebaseCallbackSuccess = true;
}

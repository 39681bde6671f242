#pragma once
// The boot screen ("Main"): a loading bar while the game waits, within fixed budgets, for the
// analytics service and an opening ad; then a magnifying glass bounces into place, the opening
// ad shows when it loaded in time, and the screen hands over to the home screen, or on the very
// first start to the game screen with the first stage.
#include <optional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screenstack/Controller.h"

inline constexpr const char* MAIN_SCENE_NAME = "Main";

class MainController : public Ovix::View::Controller {
 public:
  static constexpr const char* MAIN_SCENE_NAME = ::MAIN_SCENE_NAME;
  // Budgets of the two waits and the step they are counted in, seconds.
  static constexpr float kAnalyticsBudget = 2.0f;
  static constexpr float kOpenAdBudget = 5.0f;
  static constexpr float kWaitStep = 0.01f;
  static constexpr const char* kNeedsNetworkText =
      "Double Take needs the network to start the first time.\nTrying again...";

  Engine::Ref<Engine::Slider> loadProgress;
  Engine::Ref<Engine::RectTransform> magnifyGlass;
  // "Loading...", or why the boot cannot go on yet.
  Engine::Ref<Engine::Text> loadingText;
  Engine::Vec2 magnifyGlassEndPos{};
  float animTime = 1;

  bool firebaseCallbackSuccess = false;
  std::optional<bool> doneLoadAds;
  std::optional<bool> showOpenAds;

  float LoadingValue() const { return loadingValue; }
  void SetLoadingValue(float value);

  std::string SceneName() const override { return MAIN_SCENE_NAME; }
  // The back key is ignored while booting.
  void OnKeyBack() override {}

  void CheckShowOpenAds();
  void OnFinishLoadAds(bool success);
  void OnFirebaseReady(Engine::Object* sender, bool isReady);

  // "H-H+1" for the hour of the day (23 gives "23-0").
  static std::string TimePeriodHour(int hour);
  // Where the boot leads for that many earlier starts (the count before this start is added).
  static const char* NextSceneFor(int openCountAfterThisStart);
  // Analytics wait steps taken so far (what a test compares with the budget).
  int AnalyticsWaitSteps() const { return analyticsSteps_; }
  int AdWaitSteps() const { return adSteps_; }
  bool IsFinished() const { return finished_; }

 protected:
  void Start() override;

 private:
  Engine::Coroutine Boot();
  Engine::Coroutine LoadingBar();
  // Until the parts of the package the next screens need are there (the browser fetches them
  // after the boot screen shows; the desktop's are there at once).
  Engine::Coroutine WaitForPackage();

  float loadingValue = 0;
  int analyticsSteps_ = 0;
  int adSteps_ = 0;
  bool finished_ = false;
};

#pragma once
// The home screen ("Home"): the story map and the daily list behind a two-tab switch. Coming back
// from a round it opens on the tab of the stage just played and scrolls to it.
#include <any>
#include <optional>
#include <string>

#include "content/StageData.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "screenstack/Controller.h"

inline constexpr const char* HOME_SCENE_NAME = "Home";

class SwitchTabMenu;
class StageSelectControl;
class DailtStageSelectControl;

class HomeController : public Ovix::View::Controller {
 public:
  // What the game and win screens load "Home" with. Header-only: round/ uses it without linking
  // the home screen.
  class SceneData {
   public:
    explicit SceneData(StageDataPtr stage) : lastPlayedStage(std::move(stage)) {}
    StageDataPtr lastPlayedStage;
  };

  static constexpr int kStoryTab = 0;
  static constexpr int kDailyTab = 1;

  Engine::Ref<SwitchTabMenu> switchTabMenu;
  Engine::Ref<StageSelectControl> mainStageSelectControl;
  Engine::Ref<DailtStageSelectControl> dailyStageSelectControl;
  // The two tabs' scroll views (what part of each list is on screen).
  Engine::Ref<Engine::ScrollRect> storyScrollView;
  Engine::Ref<Engine::ScrollRect> dailyScrollView;

  // The live home screen, or null when it is not loaded.
  static HomeController* Instance() { return instance.Get(); }

  std::string SceneName() const override { return HOME_SCENE_NAME; }
  void OnActive(const std::any& data) override;
  // The back key does nothing on the home screen.
  void OnKeyBack() override {}
  // The settings button.
  void OnSettingButton();

  // The data the screen was loaded with, if any.
  const SceneData* GetSceneData() const { return sceneData ? &*sceneData : nullptr; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::optional<SceneData> sceneData;
  static Engine::Ref<HomeController> instance;
};

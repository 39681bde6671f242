#pragma once
// The home screen ("Home"): the story map and the daily list behind a two-tab switch. Coming back
// from a round it opens on the tab of the stage just played and scrolls to it.
#include <any>
#include <optional>
#include <string>

#include "content/StageData.h"
#include "screenstack/Controller.h"

inline constexpr const char* HOME_SCENE_NAME = "Home";

class HomeController : public Ovix::View::Controller {
 public:
  // What the game and win screens load "Home" with. Header-only: round/ uses it without linking
  // the home screen.
  class SceneData {
   public:
    explicit SceneData(StageDataPtr stage) : lastPlayedStage(std::move(stage)) {}
    StageDataPtr lastPlayedStage;
  };

  std::string SceneName() const override { return HOME_SCENE_NAME; }
  void OnActive(const std::any& data) override;
  // The back key does nothing on the home screen.
  void OnKeyBack() override {}

  // The data the screen was loaded with, if any.
  const SceneData* GetSceneData() const { return sceneData_ ? &*sceneData_ : nullptr; }

 private:
  std::optional<SceneData> sceneData_;
};

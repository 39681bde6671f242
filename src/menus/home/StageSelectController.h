#pragma once
// A stand-alone screen listing stages ("StageSelect"); the game itself never opens it, but it
// starts a chosen stage as the home screen's map does.
#include <any>
#include <string>

#include "content/StageData.h"
#include "screenstack/Controller.h"

inline constexpr const char* STAGESELECT_SCENE_NAME = "StageSelect";

class StageSelectItem;

class StageSelectController : public Ovix::View::Controller {
 public:
  std::string SceneName() const override { return STAGESELECT_SCENE_NAME; }
  void OnActive(const std::any&) override {}
  void OnStageItemClick(StageSelectItem& sender, const StageDataPtr& data);
};

#pragma once
// The settings controls' tutorial button: opens the tutorial pop-up behind the loading
// indicator, which covers the frame the pop-up takes to build.
#include "engine/core/Component.h"

class HomeSettingControl final : public Engine::Component {
 public:
  static constexpr const char* kTutorialClickEvent = "Setting_Tut_Click";

  void OnTutorialButton();

 private:
  Engine::Coroutine OpenTutorial();
};

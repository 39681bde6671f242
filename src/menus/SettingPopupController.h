#pragma once
// The settings pop-up: sound, music and vibration switches. The back key closes it.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "screenstack/Controller.h"

inline constexpr const char* SETTINGPOPUP_SCENE_NAME = "SettingPopup";

class SettingPopupController final : public Ovix::View::Controller {
 public:
  static constexpr const char* kShowEvent = "Popup_Setting_Show";

  // The column the setting rows are laid out in.
  Engine::Ref<Engine::GameObject> m_Controls;
  // Hidden while another pop-up (the tutorial) covers this one, so only the top one's shows.
  Engine::Ref<Engine::CanvasGroup> m_CloseGroup;

  std::string SceneName() const override { return SETTINGPOPUP_SCENE_NAME; }
  // Bound to the close button.
  void OnCloseButton();

 protected:
  void Awake() override;
  void Update() override;
};

#pragma once
// The settings pop-up: sound, music and vibration switches, links, and a page of accessibility
// options. The back key leaves the options' page, and otherwise closes the pop-up.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "screenstack/Controller.h"

inline constexpr const char* SETTINGPOPUP_SCENE_NAME = "SettingPopup";

class SettingPopupController final : public Ovix::View::Controller {
 public:
  static constexpr const char* kShowEvent = "Popup_Setting_Show";

  // The column the setting rows are laid out in, and the accessibility options' page.
  Engine::Ref<Engine::GameObject> m_Controls;
  // Hidden while another pop-up (the tutorial) covers this one, so only the top one's shows.
  Engine::Ref<Engine::CanvasGroup> m_CloseGroup;
  Engine::Ref<Engine::GameObject> m_AccessibilityControls;
  Engine::Ref<Engine::Text> m_Title;

  std::string SceneName() const override { return SETTINGPOPUP_SCENE_NAME; }
  // Bound to the close button.
  void OnCloseButton();
  void ShowAccessibility(bool show);
  bool IsShowingAccessibility() const;
  void OnKeyBack() override;

 protected:
  void Awake() override;
  void Update() override;
};

#pragma once
// The home screen's two-tab switch: button i shows content i and hides the others. This is the
// home screen's own switch, lighter than the screen stack's tabbed screens.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandlerList.h"
#include "engine/core/Ref.h"
#include "menus/home/SwitchTabButton.h"

class SwitchTabMenu : public Engine::Component {
 public:
  bool setupOnAwake = false;
  // Told the tab just shown.
  Engine::HandlerList<int> onTabActivated;

  std::vector<Engine::Ref<SwitchTabButton>>& TabButtons() { return m_TabButtons; }
  std::vector<Engine::Ref<Engine::GameObject>>& TabObjects() { return tabObjects; }

  void Setup();
  void ActivateTab(int id);
  void OnTabButtonClick(SwitchTabButton& sender);
  // The tab shown last, -1 before the first.
  int ActiveTab() const { return activeTab_; }

 protected:
  void Start() override;

 private:
  std::vector<Engine::Ref<SwitchTabButton>> m_TabButtons;
  std::vector<Engine::Ref<Engine::GameObject>> tabObjects;
  std::vector<Engine::HandlerId> subscriptions_;
  int activeTab_ = -1;
};

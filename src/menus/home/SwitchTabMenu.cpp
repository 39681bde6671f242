/*
 * Ties buttons to contents by index. Setup subscribes to the buttons, numbers them and opens tab
 * 0; a click then returns through the sender's id to ActivateTab.
 */
#include "menus/home/SwitchTabMenu.h"

void SwitchTabMenu::Start() {
  if (setupOnAwake) Setup();
}

void SwitchTabMenu::Setup() {
  // Setting up twice must not make a click switch tabs twice.
  for (std::size_t i = 0; i < m_TabButtons.size() && i < subscriptions_.size(); ++i)
    if (SwitchTabButton* button = m_TabButtons[i].Get()) button->onClick.Remove(subscriptions_[i]);
  subscriptions_.clear();
  for (std::size_t i = 0; i < m_TabButtons.size(); ++i) {
    SwitchTabButton* button = m_TabButtons[i].Get();
    if (!button) {
      // A missing button still takes an entry, so that subscriptions_[i] keeps belonging to button
      // i.
      subscriptions_.push_back(0);
      continue;
    }
    subscriptions_.push_back(
        button->onClick.Add([this](SwitchTabButton& sender) { OnTabButtonClick(sender); }, this));
    button->SetId(static_cast<int>(i));
  }
  ActivateTab(0);
}

// An id outside the list hides every content, yet is still stored and announced.
void SwitchTabMenu::ActivateTab(int id) {
  for (std::size_t i = 0; i < tabObjects.size(); ++i) {
    const bool shown = static_cast<int>(i) == id;
    if (Engine::GameObject* content = tabObjects[i].Get()) content->SetActive(shown);
    if (i < m_TabButtons.size())
      if (SwitchTabButton* button = m_TabButtons[i].Get()) button->Toggle(shown);
  }
  activeTab_ = id;
  // Raised last, so listeners find the new tab already in place.
  onTabActivated.Invoke(id);
}

void SwitchTabMenu::OnTabButtonClick(SwitchTabButton& sender) {
  ActivateTab(sender.Id());
}

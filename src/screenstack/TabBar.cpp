/*
 * Lays out the bar's children from left to right and switches each tab between its active and
 * normal look. Awake collects the tabs, and SetCurrentTab recomputes the whole row on every call.
 */
#include "screenstack/TabBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "screenstack/TabButton.h"

namespace Ovix::View {

void TabBar::Awake() {
  m_Rect = &Engine::EnsureRectTransform(GetGameObject());
  m_Tabs.clear();
  // A child without a TabButton still takes a slot, so indices match the order of the children.
  for (const auto& child : GetGameObject().Children())
    m_Tabs.emplace_back(child->GetComponent<TabButton>());
}

void TabBar::SetCurrentTab(int index) {
  m_CurrentTabIndex = index;
  if (!m_Rect || m_Tabs.empty()) return;
  const float width = m_Rect->Rect().Size().x;
  // The extra unit is the current tab's second share: 4 tabs in a width of 600 give a unit of 120,
  // so 240 + 3 * 120 = 600. Positions run from the bar's centre, starting at -300.
  const float unit = width / static_cast<float>(m_Tabs.size() + 1);
  float left = -width / 2;
  for (std::size_t i = 0; i < m_Tabs.size(); ++i) {
    const bool current = static_cast<int>(i) == index;
    const float tabWidth = current ? 2 * unit : unit;
    if (TabButton* tab = m_Tabs[i].Get()) {
      tab->Resize(tabWidth, left);
      if (current)
        tab->SetActive();
      else
        tab->SetNormal();
    }
    left += tabWidth;
  }
}

}  // namespace Ovix::View

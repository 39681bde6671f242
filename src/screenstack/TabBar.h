#pragma once
// A row of tabs filling the bar: the current tab twice as wide as each of the others.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Ovix::View {

class TabButton;

class TabBar : public Engine::Component {
 public:
  void SetCurrentTab(int index);
  int CurrentTabIndex() const { return m_CurrentTabIndex; }
  const std::vector<Engine::Ref<TabButton>>& Tabs() const { return m_Tabs; }

 protected:
  void Awake() override;

 private:
  std::vector<Engine::Ref<TabButton>> m_Tabs;
  Engine::Ref<Engine::RectTransform> m_Rect;
  int m_CurrentTabIndex = 0;
};

}  // namespace Ovix::View

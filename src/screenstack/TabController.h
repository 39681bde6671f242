#pragma once
// A screen whose content is a row of pages in a snapping page scroller, with a tab bar. Swipes
// and tab taps change the current page; pages hear their own show, hide and back key.
#include <any>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HandlerList.h"
#include "engine/core/Ref.h"
#include "engine/ui/PageScroller.h"
#include "screenstack/Controller.h"

namespace Ovix::View {

class TabBar;
class TabSubController;

class TabController : public Controller {
 public:
  int m_StartingScreen = 0;
  Engine::Ref<Engine::GameObject> m_HorizontalScrollSnap;
  Engine::Ref<TabBar> m_TabBar;

  std::string SceneName() const override { return ""; }
  void OnKeyBack() override;
  void OnShown() override;

  TabSubController* Current() const;
  void SetCurrent(TabSubController* page);
  int CurrentTabIndex() const { return m_CurrentTabIndex; }
  const std::vector<Engine::Ref<TabSubController>>& SubControllers() const {
    return m_SubControllers;
  }

  void GoToScreen(int index);
  // Replaces the current page by the template "{folder}/{sceneName}".
  void Load(const std::string& sceneName, const std::any& data, const std::string& folder);
  // A settled scroll onto page `index`.
  virtual void OnSelectionChangeEndEvent(int index);
  static int SortBySiblingIndex(const TabSubController& a, const TabSubController& b);

 protected:
  void Awake() override;
  void Start() override;

  std::vector<Engine::Ref<TabSubController>> m_SubControllers;
  int m_CurrentTabIndex = 0;

 private:
  Engine::PageScroller* Scroller() const;
};

}  // namespace Ovix::View

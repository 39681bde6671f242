/*
 * Keeps an ordered list of pages and the index of the current one, and passes the screen's shown
 * and back-key events to that page. A tab change goes through the scroller: GoToScreen only asks
 * for the scroll, and the settled scroll calls OnSelectionChangeEndEvent, which tells the pages
 * and moves the index. Load swaps the current page for a new one in the same slot.
 */
#include "screenstack/TabController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectTransform.h"
#include "screenstack/TabBar.h"
#include "screenstack/TabSubController.h"
#include "screenstack/TemplateRegistry.h"

namespace Ovix::View {

// Three-way result: negative, zero or positive, as the first page's sibling index is lower, equal
// or higher.
int TabController::SortBySiblingIndex(const TabSubController& a, const TabSubController& b) {
  const int ia = a.GetGameObject().SiblingIndex();
  const int ib = b.GetGameObject().SiblingIndex();
  return ia < ib ? -1 : (ia > ib ? 1 : 0);
}

void TabController::Awake() {
  std::vector<TabSubController*> pages;
  // Pages are gathered from every scene in the world, not just from below this object.
  for (Engine::Scene* scene : GetWorld().Scenes())
    for (const auto& root : scene->Roots())
      for (TabSubController* page : root->GetComponentsInChildren<TabSubController>())
        pages.push_back(page);
  // The stable sort keeps pages with equal sibling indices, possible under different parents, in
  // the order they were found.
  std::stable_sort(pages.begin(), pages.end(), [](TabSubController* a, TabSubController* b) {
    return SortBySiblingIndex(*a, *b) < 0;
  });
  m_SubControllers.assign(pages.begin(), pages.end());
  m_CurrentTabIndex = m_StartingScreen;
  for (TabSubController* page : pages) {
    // The tab is set first, so that a page can already reach this controller in OnActive.
    page->SetTab(this);
    page->OnActive({});
  }
  if (Engine::PageScroller* scroller = Scroller())
    scroller->onSelectionChangeEnd.Add([this](int index) { OnSelectionChangeEndEvent(index); },
                                       this);
}

void TabController::Start() {
  // TabBar collects its tabs in its own Awake, so the first layout is left until Start.
  if (TabBar* bar = m_TabBar.Get()) bar->SetCurrentTab(m_StartingScreen);
}

Engine::PageScroller* TabController::Scroller() const {
  Engine::GameObject* snap = m_HorizontalScrollSnap.Get();
  return snap ? snap->GetComponent<Engine::PageScroller>() : nullptr;
}

// Null when the index is out of range, as with an empty list, or when the page in that slot is
// gone.
TabSubController* TabController::Current() const {
  if (m_CurrentTabIndex < 0 || m_CurrentTabIndex >= static_cast<int>(m_SubControllers.size()))
    return nullptr;
  return m_SubControllers[m_CurrentTabIndex].Get();
}

// Only rebinds the slot; the page that was there is neither hidden nor destroyed. An index out of
// range changes nothing.
void TabController::SetCurrent(TabSubController* page) {
  if (m_CurrentTabIndex >= 0 && m_CurrentTabIndex < static_cast<int>(m_SubControllers.size()))
    m_SubControllers[m_CurrentTabIndex] = page;
}

void TabController::OnKeyBack() {
  if (TabSubController* page = Current()) page->OnKeyBack();
}

void TabController::OnShown() {
  if (TabSubController* page = Current()) page->OnShown();
}

// The tab bar changes at once, but m_CurrentTabIndex does not: until the scroll settles, Current
// still returns the old page, which goes on receiving the back key.
void TabController::GoToScreen(int index) {
  if (Engine::PageScroller* scroller = Scroller())
    scroller->GoToScreen(index);
  else
    Engine::Log::Warning("Tabbed screen has no page scroller to go to page {}", index);
  if (TabBar* bar = m_TabBar.Get()) bar->SetCurrentTab(index);
}

void TabController::OnSelectionChangeEndEvent(int index) {
  // A swipe that springs back to the same page is no change, and the page hears nothing.
  if (index == m_CurrentTabIndex) return;
  if (index < 0 || index >= static_cast<int>(m_SubControllers.size())) {
    Engine::Log::Warning("Tabbed screen has no page {}", index);
    return;
  }
  if (TabSubController* next = m_SubControllers[index].Get()) next->OnShown();
  // Current depends on the index, so the old page must be told before the index moves. Going from
  // 0 to 2, page 2 hears OnShown, page 0 hears OnHidden, and then the index becomes 2.
  if (TabSubController* current = Current()) current->OnHidden();
  m_CurrentTabIndex = index;
  if (TabBar* bar = m_TabBar.Get()) bar->SetCurrentTab(index);
}

// The replacement is created and checked before the old page is touched, so a failure leaves the
// current page in place.
void TabController::Load(const std::string& sceneName, const std::any& data,
                         const std::string& folder) {
  TabSubController* current = Current();
  if (!current) {
    Engine::Log::Warning("Tabbed screen has no current page to replace");
    return;
  }
  Engine::GameObject* made = TemplateRegistry::Of(GetWorld())
                                 .Instantiate(fmt::format("{0}/{1}", folder, sceneName),
                                              current->GetGameObject().Parent());
  if (!made) return;
  auto* page = made->GetComponent<TabSubController>();
  if (!page) {
    Engine::Log::Error("The page template \"{}/{}\" has no TabSubController", folder, sceneName);
    // The object was already placed under the page's parent, so it has to be removed again.
    GetWorld().Destroy(made);
    return;
  }
  // Read while the old page still exists: the new one takes its place among the siblings, and the
  // layout values copied below put it on the same rectangle.
  made->SetSiblingIndex(current->GetGameObject().SiblingIndex());
  const Engine::RectTransform& from = Engine::EnsureRectTransform(current->GetGameObject());
  Engine::RectTransform& to = Engine::EnsureRectTransform(*made);
  to.anchorMin = from.anchorMin;
  to.anchorMax = from.anchorMax;
  to.pivot = from.pivot;
  to.anchoredPosition = from.anchoredPosition;
  to.sizeDelta = from.sizeDelta;
  current->OnHidden();
  GetWorld().Destroy(&current->GetGameObject());
  // The index has not changed, so this puts the new page in the slot the old one held.
  SetCurrent(page);
  page->SetTab(this);
  page->OnActive(data);
  // Alpha goes to 0 before the fade, so the page does not flash at full strength. OnShown follows
  // from the end of FadeIn and needs no call here.
  page->Hide();
  page->FadeIn();
}

}  // namespace Ovix::View

#pragma once
// One page of a tabbed screen (or a page standing alone, which then shows itself). Pages fade in
// with their own tween when they replace another at run time.
#include <any>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "screenstack/Tweener.h"

namespace Ovix::View {

class TabController;

class TabSubController : public Tweener {
 public:
  TabController* tab() const { return m_Tab.Get(); }
  void SetTab(TabController* owner) { m_Tab = owner; }

  virtual std::string SceneName() const { return ""; }
  // The back key while this page is current.
  virtual void OnKeyBack() {}
  // Once, at creation or when loaded into a tabbed screen.
  virtual void OnActive(const std::any& data);
  // When the page becomes current (or its tabbed screen is shown).
  virtual void OnShown() {}
  // When another page becomes current, or this one is replaced.
  virtual void OnHidden() {}

  // Alpha 0, ready for the fade-in.
  void Hide();
  // The fade-in of a page loaded at run time.
  void FadeIn();
  Engine::CanvasGroup* Group() const { return m_Group.Get(); }

 protected:
  void Awake() override;
  void Start() override;
  void ApplyProgress(float progress) override;
  void OnEndAnimation() override;

 private:
  Engine::Coroutine ShowStandAlone();

  Engine::Ref<TabController> m_Tab;
  Engine::Ref<Engine::CanvasGroup> m_Group;
  EasingFunction m_ShowEase;
  bool standAlone_ = false;
};

}  // namespace Ovix::View

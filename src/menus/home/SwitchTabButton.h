#pragma once
// One button of the home screen's two-tab switch: a selected and an unselected look, and a click
// event that tells the switch which tab was asked for.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandlerList.h"
#include "engine/core/Ref.h"

class SwitchTabButton : public Engine::Component {
 public:
  Engine::Ref<Engine::GameObject> onDisplay;
  Engine::Ref<Engine::GameObject> offDisplay;
  // Raised with this button as sender.
  Engine::HandlerList<SwitchTabButton&> onClick;

  int Id() const { return m_Id; }
  void SetId(int id) { m_Id = id; }

  void Setup() {}
  // Bound to the button.
  void OnClick() { onClick.Invoke(*this); }
  void Toggle(bool isOn);
  bool IsOn() const { return isOn_; }

 private:
  int m_Id = 0;
  bool isOn_ = false;
};

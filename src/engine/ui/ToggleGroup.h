#pragma once
// Keeps at most one of its toggles on, and exactly one unless switching all off is allowed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {

class Toggle;

class ToggleGroup final : public Component {
 public:
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  std::vector<Toggle*> Toggles() const;
  void SetAllTogglesOff();
  // Turns the first toggle on when none is and switching off isn't allowed.
  void EnsureValidState();

 protected:
  void Start() override { EnsureValidState(); }

 private:
  friend class Toggle;
  void Register(Toggle* toggle);
  void Unregister(Toggle* toggle);
  // Turns every other toggle off, notifying them.
  void NotifyToggleOn(Toggle* toggle);

  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace Engine

#pragma once
// An on/off switch flipped by a click. Its check graphic is shown while on. In a group, turning
// one toggle on turns the others off, and (unless the group allows it) the one that is on can't
// be switched off by clicking it.
#include "engine/core/HandlerList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  // Shown while on.
  Ref<Graphic> graphic;
  HandlerList<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  ToggleGroup* Group() const;
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowGraphic();
  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace Engine

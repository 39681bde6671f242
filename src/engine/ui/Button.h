#pragma once
// A pressable element: onClick runs when a press and release land on it without a drag between,
// while it is interactable. Pressed buttons shrink slightly by default.
#include "engine/core/HandlerList.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Button() { pressedScale = 0.95f; }

  HandlerList<> onClick;

  void OnPointerClick(PointerEventData& data) override;
};

}  // namespace Engine

#pragma once
// Click notifications for the collider of its object: `onClick` runs when a pointer that went
// down over that collider (the front one under it, seen through a camera) lifts over it again.
// Presses and releases over UI do not count.
#include "engine/core/Component.h"
#include "engine/core/HandlerList.h"

namespace Engine {

class Clickable2D : public Component {
 public:
  HandlerList<> onClick;

 protected:
  void Awake() override;
};

}  // namespace Engine

#pragma once
// Hides its object when it is created unless debug mode (or, for ShowInDebugBuild, a development
// build) allows it. It never shows an object; a later change of the mode shows only in objects
// created afterwards.
#include "engine/core/Component.h"

namespace Pellion {

class DebugSwitchActive final : public Engine::Component {
 public:
  enum class Modes { Unset = 0, ShowOnlyInDebugMode = 1, ShowInDebugBuild = 2 };

  Modes mode = Modes::Unset;

 protected:
  void Awake() override;
};

}  // namespace Pellion

#pragma once
// The demo's start-up behaviour: sets the dimming colour, registers the loading overlay and
// loads the first screen.
#include "engine/core/Component.h"

namespace Ovix::View {

class DMain : public Engine::Component {
 protected:
  void Start() override;
};

}  // namespace Ovix::View

#pragma once
// Sits on a main screen's own camera: when that camera goes with its scene, the manager's
// background camera comes back on.
#include "engine/core/Component.h"

namespace Ovix::View {

class CameraDestroyer final : public Engine::Component {
 protected:
  void OnDestroy() override;
};

}  // namespace Ovix::View

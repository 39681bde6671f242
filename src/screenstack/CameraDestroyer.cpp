#include "screenstack/CameraDestroyer.h"

#include "screenstack/ManagerObject.h"
#include "screenstack/ManagerState.h"

namespace Ovix::View {

void CameraDestroyer::OnDestroy() {
  // Never creates the manager: this also runs while the world is torn down.
  if (ManagerState* state = Manager::Find())
    if (ManagerObject* object = state->Object.Get()) object->ActivateBackgroundCamera(true);
}

}  // namespace Ovix::View

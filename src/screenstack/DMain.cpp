/*
 * Configures the manager first, so colour and overlay are set before DTop loads.
 */
#include "screenstack/DMain.h"

#include "screenstack/Manager.h"

namespace Ovix::View {

void DMain::Start() {
  Manager::SetShieldColor({0, 0, 0, 0.7f});
  Manager::SetLoadingSceneName("DLoading");
  Manager::Load("DTop");
}

}  // namespace Ovix::View

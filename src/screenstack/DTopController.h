#pragma once
// The demo's first main screen: pushes a pop-up of every transition type, shows the
// loading overlay and replaces itself.
#include <any>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/log/Log.h"
#include "screenstack/DemoController.h"

namespace Ovix::View {

class DTopController : public DemoController {
 public:
  DTopController() : DemoController("DTop") {}
  void OnActive(const std::any& data) override;
  // Shows the loading overlay for one second of real time.
  void ShowLoadingForAWhile();

 private:
  Engine::Coroutine HideLoadingLater();
};

}  // namespace Ovix::View

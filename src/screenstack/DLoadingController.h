#pragma once
// The demo's loading overlay.
#include "screenstack/DemoController.h"

namespace Ovix::View {

class DLoadingController : public DemoController {
 public:
  DLoadingController() : DemoController("DLoading") {}
};

}  // namespace Ovix::View

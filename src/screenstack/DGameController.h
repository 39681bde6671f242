#pragma once
// A demo main screen that brings its own camera (the background camera goes off).
#include "screenstack/DemoController.h"

namespace Ovix::View {

class DGameController : public DemoController {
 public:
  DGameController() : DemoController("DGame") {}
};

}  // namespace Ovix::View

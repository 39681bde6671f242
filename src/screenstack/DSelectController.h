#pragma once
// A second demo main screen, reached by a replace.
#include "screenstack/DemoController.h"

namespace Ovix::View {

class DSelectController : public DemoController {
 public:
  DSelectController() : DemoController("DSelect") {}
};

}  // namespace Ovix::View

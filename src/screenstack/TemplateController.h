#pragma once
// A starting point for a new screen: logs its calls, closes on the back key.
#include "screenstack/DemoController.h"

namespace Ovix::View {

class TemplateController : public DemoController {
 public:
  TemplateController() : DemoController("DTemplate") {}
};

}  // namespace Ovix::View

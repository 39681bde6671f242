#pragma once
// The demo pop-up; its data picks its transition type (or full-screen mode).
#include <any>
#include <string>

#include "engine/log/Log.h"
#include "screenstack/DemoController.h"

namespace Ovix::View {

class DPopupController : public DemoController {
 public:
  DPopupController() : DemoController("DPopup") {}
  void OnActive(const std::any& data) override;
};

}  // namespace Ovix::View

#pragma once
// Base of the demo screens: each logs every call it gets, so the stack's order can be read off
// the log.
#include <any>
#include <string>
#include <utility>

#include "screenstack/Controller.h"

namespace Ovix::View {

class DemoController : public Controller {
 public:
  std::string sceneName;
  std::string SceneName() const override { return sceneName; }
  void OnActive(const std::any& data) override;
  void OnReFocus() override;
  void OnShown() override;
  void OnHidden() override;

 protected:
  explicit DemoController(std::string name) : sceneName(std::move(name)) {}
};

}  // namespace Ovix::View

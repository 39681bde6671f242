#pragma once
// What every screen tells the stack about itself.
#include <string>

namespace Ovix::View {

class IController {
 public:
  virtual ~IController() = default;
  // The name of the screen's scene.
  virtual std::string SceneName() const = 0;
};

}  // namespace Ovix::View

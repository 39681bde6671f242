#pragma once
// A demo main screen that brings its own camera (the background camera goes off).
#include <any>
#include <string>

#include "engine/log/Log.h"
#include "screenstack/Controller.h"

namespace Ovix::View {

class DGameController : public Controller {
 public:
  std::string sceneName = "DGame";
  std::string SceneName() const override { return sceneName; }
  void OnActive(const std::any& data) override;
  void OnReFocus() override { Engine::Log::Info("{} OnReFocus", sceneName); }
  void OnShown() override { Engine::Log::Info("{} OnShown", sceneName); }
  void OnHidden() override { Engine::Log::Info("{} OnHidden", sceneName); }
};

}  // namespace Ovix::View

#pragma once
// The demo's first main screen: pushes a pop-up of every transition type, shows the
// loading overlay and replaces itself.
#include <any>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/log/Log.h"
#include "screenstack/Controller.h"

namespace Ovix::View {

class DTopController : public Controller {
 public:
  std::string sceneName = "DTop";
  std::string SceneName() const override { return sceneName; }
  void OnActive(const std::any& data) override;
  void OnReFocus() override { Engine::Log::Info("{} OnReFocus", sceneName); }
  void OnShown() override { Engine::Log::Info("{} OnShown", sceneName); }
  void OnHidden() override { Engine::Log::Info("{} OnHidden", sceneName); }
  // Shows the loading overlay for one second of real time.
  void ShowLoadingForAWhile();

 private:
  Engine::Coroutine HideLoadingLater();
};

}  // namespace Ovix::View

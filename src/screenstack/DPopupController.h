#pragma once
// The demo pop-up; its data picks its transition type (or full-screen mode).
#include <any>
#include <string>

#include "engine/log/Log.h"
#include "screenstack/Controller.h"

namespace Ovix::View {

class DPopupController : public Controller {
 public:
  std::string sceneName = "DPopup";
  std::string SceneName() const override { return sceneName; }
  void OnActive(const std::any& data) override;
  void OnReFocus() override { Engine::Log::Info("{} OnReFocus", sceneName); }
  void OnShown() override { Engine::Log::Info("{} OnShown", sceneName); }
  void OnHidden() override { Engine::Log::Info("{} OnHidden", sceneName); }
};

}  // namespace Ovix::View

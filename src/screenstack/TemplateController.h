#pragma once
// A starting point for a new screen: logs its calls, closes on the back key.
#include <any>
#include <string>

#include "engine/log/Log.h"
#include "screenstack/Controller.h"

namespace Ovix::View {

class TemplateController : public Controller {
 public:
  std::string sceneName = "DTemplate";
  std::string SceneName() const override { return sceneName; }
  void OnActive(const std::any& data) override;
  void OnReFocus() override { Engine::Log::Info("{} OnReFocus", sceneName); }
  void OnShown() override { Engine::Log::Info("{} OnShown", sceneName); }
  void OnHidden() override { Engine::Log::Info("{} OnHidden", sceneName); }
};

}  // namespace Ovix::View

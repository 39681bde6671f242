#pragma once
// The debug mode switch. Debug mode is only ever on in a development build, when the switch was
// flipped (the game screen's debug button does it); it is not stored and starts off each run.
// While debug mode is on, error lines of the log are collected into the error dialog.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class LogCapture;
}

namespace Pellion {

class DebugManager final : public Engine::Component {
 public:
  static bool forceDebugMode;
  static Engine::Ref<DebugManager> instance;

  DebugManager();
  ~DebugManager() override;

  static bool IsDebugMode();

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::unique_ptr<Engine::LogCapture> errors_;
};

}  // namespace Pellion

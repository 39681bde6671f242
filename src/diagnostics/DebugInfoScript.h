#pragma once
// The debug panel's handler: a frame-rate read-out measured over periods of game time, a menu
// that opens and closes, and a game-speed switch stepping through 1, 3, 5 and 7.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Pellion::Helper {

class DebugInfoScript final : public Engine::Component {
 public:
  Engine::Ref<Engine::Text> fps;
  Engine::Ref<Engine::GameObject> debugMenu;
  int m_frameCounter = 0;
  float m_timeCounter = 0;
  float m_lastFramerate = 0;
  float m_refreshTime = 0.5f;
  bool showFps = false;

  void ToggleMenu(bool on);
  void ToggleFPS(bool on);
  // The argument is not consulted: each call steps the speed on.
  void ToggleFastForward(bool on);
  void OnWinButton() {}

 protected:
  void Update() override;
};

}  // namespace Pellion::Helper

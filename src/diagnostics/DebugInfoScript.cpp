/*
 * Turns the panel's switch and button calls into changes of the menu, the read-out and the world's
 * time scale, and refreshes the read-out from Update while showFps is set.
 */
#include "diagnostics/DebugInfoScript.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace Pellion::Helper {

void DebugInfoScript::ToggleMenu(bool on) {
  if (Engine::GameObject* menu = debugMenu.Get()) menu->SetActive(on);
}

void DebugInfoScript::ToggleFPS(bool on) {
  showFps = on;
  if (Engine::Text* text = fps.Get()) {
    text->SetText("");
    // The read-out's box goes with it, so nothing is left over the screen while it is off.
    if (Engine::GameObject* box = text->GetGameObject().Parent()) box->SetActive(on);
  }
}

void DebugInfoScript::ToggleFastForward(bool) {
  Engine::Time& time = GetWorld().GetTime();
  // At 7 the sum is 9, past the limit, so the speed returns to 1.
  float scale = time.TimeScale() + 2;
  if (scale >= 8) scale = 1;
  time.SetTimeScale(scale);
}

void DebugInfoScript::Update() {
  if (!showFps) return;
  if (m_timeCounter < m_refreshTime) {
    m_timeCounter += GetWorld().GetTime().DeltaTime();
    ++m_frameCounter;
  } else {
    // The frame that closes a period is left out of both sums: four frames of 0.125 s give 4 / 0.5
    // = 8.
    m_lastFramerate = static_cast<float>(m_frameCounter) / m_timeCounter;
    m_frameCounter = 0;
    m_timeCounter = 0;
  }
  if (Engine::Text* text = fps.Get()) text->SetText(fmt::format("FPS: {}", m_lastFramerate));
}

}  // namespace Pellion::Helper

#pragma once
// The controls of the settings pop-up, laid out in a column from its top: music and effects
// rows (a volume slider and an on/off switch each), the vibration switch, the tutorial, rating,
// feedback and social-page buttons, and the version line at the bottom.
#include "engine/core/Math.h"

namespace Engine {
class GameObject;
}

namespace SettingControls {

inline constexpr float kWidth = 800;
// Height of the column the controls need.
float Height();

void Build(Engine::GameObject& column);

}  // namespace SettingControls

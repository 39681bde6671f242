#pragma once
// The controls of the settings pop-up, laid out in a column from its top: music and effects
// rows (a volume slider and an on/off switch each), the vibration switch, the tutorial, rating,
// feedback and social-page buttons, the button to the accessibility options and the version
// line at the bottom. The accessibility options are a page of their own in the same column.
#include <functional>

#include "engine/core/Math.h"

namespace Engine {
class GameObject;
}

namespace SettingControls {

inline constexpr float kWidth = 800;
// Height of the column the controls need.
float Height();

// `onAccessibility`: the accessibility button's action (showing the options' page).
void Build(Engine::GameObject& column, std::function<void()> onAccessibility);
// The switches of AccessibilityOptions and a button back (`onBack`) to the other controls.
void BuildAccessibility(Engine::GameObject& column, std::function<void()> onBack);

}  // namespace SettingControls

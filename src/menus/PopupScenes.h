#pragma once
// The scenes of the message boxes, the settings pop-up and the loading overlay, registered by
// their scene names.
#include "engine/core/Scene.h"

namespace Engine {
class World;
}

namespace MenuScenes {

void BuildPopup(Engine::Scene& scene);
void BuildWatchAdPopup(Engine::Scene& scene);
void BuildSettingPopup(Engine::Scene& scene);
void BuildLoading(Engine::Scene& scene);

// "Popup", "WatchAdPopup", "SettingPopup" and "Loading".
void RegisterPopupScenes(Engine::World& world);

}  // namespace MenuScenes

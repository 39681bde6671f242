#pragma once
// The scene's main camera: the camera on an object named "Main Camera", else the first camera
// drawn. Components that are not told which camera to use fall back on it.
#include "engine/render/Camera.h"

namespace Engine {
class World;
}

inline constexpr const char* kMainCameraName = "Main Camera";

Engine::Camera* FindMainCamera(Engine::World& world);

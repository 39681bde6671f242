#pragma once
// The objects both the game screen and the stage maker build for each copy of the picture: the
// copy itself on a layer of its own, with a tap box behind it, and the camera that draws it.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

namespace QuarvFindDifference::Gameplay {

// A picture copy on `layer` with a unit "Hitbox" collider on the puzzle layer, behind what sits
// on it.
Engine::GameObject& PictureCopy(Engine::Scene& scene, const char* name, int layer);

// A camera that draws `pictureLayer` and the puzzle layer.
Engine::Camera& PictureCamera(Engine::Scene& scene, const char* name, int pictureLayer, float depth,
                              Engine::Color background, float orthographicSize);

}  // namespace QuarvFindDifference::Gameplay

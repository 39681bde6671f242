/*
 * Prefers the camera with the agreed name, and returns null when the world has no cameras at all.
 */
#include "round/MainCamera.h"

#include "engine/render/Graphics.h"

Engine::Camera* FindMainCamera(Engine::World& world) {
  Engine::Graphics& graphics = Engine::Graphics::Of(world);
  if (Engine::Camera* named = graphics.FindCamera(kMainCameraName)) return named;
  const auto cameras = graphics.Cameras();
  return cameras.empty() ? nullptr : cameras.front();
}

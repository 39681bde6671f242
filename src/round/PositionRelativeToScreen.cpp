/*
 * Turns a screen ratio into a world point through the main camera and moves the object there. This
 * runs in Start alone, so a later change of camera or screen size does not move it again.
 */
#include "round/PositionRelativeToScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Graphics.h"
#include "round/MainCamera.h"

void PositionRelativeToScreen::Start() {
  const Engine::Camera* camera = FindMainCamera(GetWorld());
  if (!camera) {
    Engine::Log::Warning("PositionRelativeToScreen on '{}' finds no main camera",
                         GetGameObject().Name());
    return;
  }
  // On a 1080 x 1920 screen a ratio of {0.5, 0.25} becomes the pixel {540, 1440}.
  const Engine::SizeI screen = Engine::Graphics::Of(GetWorld()).ScreenSize();
  // Screen pixels run top-down; the ratio runs bottom-up.
  const Engine::Vec2 point{relativePosRatio.x * static_cast<float>(screen.w),
                           (1 - relativePosRatio.y) * static_cast<float>(screen.h)};
  Engine::Vec3 world = camera->ScreenToWorldPoint(point, relativePosRatio.z);
  // The ratio's z serves the conversion only.
  world.z = GetTransform().Position().z;
  GetTransform().SetPosition(world);
}

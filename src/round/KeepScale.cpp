/*
 * Start multiplies the scale and adds to the world height already set, so a second run would
 * compound both changes.
 */
#include "round/KeepScale.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

void KeepScale::Start() {
  const CameraScreenResolution* fit = screenResolution.Get();
  if (!fit) {
    Engine::Log::Warning("KeepScale on '{}' has no CameraScreenResolution", GetGameObject().Name());
    return;
  }
  Engine::Transform& t = GetTransform();
  t.SetLocalScale(t.LocalScale() * fit->GetScaleRatio());
  Engine::Vec3 p = t.Position();
  p.y += fit->GetAdaptDelta();
  t.SetPosition(p);
}

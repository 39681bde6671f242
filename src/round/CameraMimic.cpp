/*
 * Finds its own camera once in Start, then copies the source's size and position onto it in each
 * LateUpdate.
 */
#include "round/CameraMimic.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

void CameraMimic::Start() {
  camera_ = GetGameObject().GetComponent<Engine::Camera>();
  if (!camera_)
    Engine::Log::Warning("CameraMimic on '{}' has no camera of its own", GetGameObject().Name());
}

void CameraMimic::LateUpdate() {
  Engine::Camera* own = camera_.Get();
  const Engine::Camera* source = sourceCamera.Get();
  // A missing camera, or a source that is this very camera, skips the frame.
  if (!own || !source || own == source) return;
  own->orthographicSize = source->orthographicSize;
  // Local position, so the two cameras can sit under different parents.
  own->GetTransform().SetLocalPosition(source->GetTransform().LocalPosition());
}

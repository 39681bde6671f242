/*
 * Sets a uniform local scale each late update: camera size 10 over reference 5 gives 2.
 */
#include "round/ChangeScaleOnZoom.h"

#include "engine/core/Transform.h"

void ChangeScaleOnZoom::LateUpdate() {
  const Engine::Camera* target = camera.Get();
  if (!target || referenceOrthographicSize == 0) return;
  const float s = target->orthographicSize / referenceOrthographicSize;
  GetTransform().SetLocalScale({s, s, s});
}

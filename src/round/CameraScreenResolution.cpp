/*
 * Sizes and shifts a camera so that a reference area fits the actual aspect, and can shake it.
 * Init picks the camera, records its home position and reference extents, and runs the first fit.
 * Later fits start from that recorded home. UpdateCam runs each frame and either advances a shake
 * or, if asked to, fits again.
 */
#include "round/CameraScreenResolution.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "round/MainCamera.h"

void CameraScreenResolution::Init() {
  // A camera set beforehand wins, then one on this object, then the main camera.
  if (!m_Camera) {
    Engine::Camera* own = GetGameObject().GetComponent<Engine::Camera>();
    m_Camera = own ? own : FindMainCamera(GetWorld());
  }
  Engine::Camera* camera = m_Camera.Get();
  if (!camera) {
    Engine::Log::Warning("CameraScreenResolution on '{}' has no camera to fit",
                         GetGameObject().Name());
    return;
  }
  CameraPos = camera->GetTransform().Position();
  // Half extents, like the orthographic size: 6.4 at 9:16 gives a half width of 3.6.
  defaultWidth = referenceOrthographicSize * ReferenceAspectRatio();
  defaultHeight = referenceOrthographicSize;
  UpdatePosAndSize();
}

float CameraScreenResolution::CameraAspect() const {
  const Engine::Camera* camera = m_Camera.Get();
  return camera ? camera->Aspect() : ReferenceAspectRatio();
}

void CameraScreenResolution::UpdatePosAndSize() {
  Engine::Camera* camera = m_Camera.Get();
  if (!camera) return;
  const float aspect = camera->Aspect();
  // Written as a negation so that NaN is rejected along with zero and negative values.
  if (!(aspect > 0)) {
    Engine::Log::Warning("CameraScreenResolution: camera '{}' has no area to fit",
                         camera->GetGameObject().Name());
    return;
  }
  float x = CameraPos.x, y = CameraPos.y;
  if (maintainWidth) {
    // A wider screen keeps the reference size: 3:4 stays at 6.4 instead of shrinking to 4.8.
    if (onlyScaleThinnerScreen && aspect > ReferenceAspectRatio()) {
      camera->orthographicSize = referenceOrthographicSize;
    } else {
      const float wanted = defaultWidth / aspect;
      if (!doAffectViewportRect) {
        camera->orthographicSize = wanted;
      } else {
        const float ratio = camera->orthographicSize / wanted;
        Engine::RectF& rect = camera->viewportRect;
        const float height = rect.h;
        rect.h = height * ratio;
        rect.y += (1 - ratio) * height * static_cast<float>(adaptPosition);
      }
    }
    // Moves the centre by the change in half height. With home y 0, size 7.8 and adaptPosition 1,
    // y becomes -1.4 and the top edge stays at 6.4.
    y = CameraPos.y +
        (defaultHeight - camera->orthographicSize) * static_cast<float>(adaptPosition);
  } else {
    // Here the size is left alone and the sideways edge is held: 1 keeps the right edge, -1 the
    // left. Size 6.4 at 3:4 has half width 4.8, so x moves by -1.2 and the right edge stays at
    // 3.6.
    x = CameraPos.x +
        (defaultWidth - camera->orthographicSize * aspect) * static_cast<float>(adaptPosition);
  }
  camera->GetTransform().SetPosition({x, y, CameraPos.z});
  // Recorded before the event, so listeners that ask HasFitted or FittedSize already see this fit.
  hasFitted_ = true;
  fittedSize_ = camera->orthographicSize;
  onChangeOrthographicSize.Invoke(*this, camera->orthographicSize);
}

void CameraScreenResolution::UpdateCam() {
  if (camState == CamState::shaking) {
    timerShake += GetWorld().GetTime().DeltaTime();
    const Engine::Camera* camera = m_Camera.Get();
    const float size = camera ? camera->orthographicSize : referenceOrthographicSize;
    const Engine::Vec3 rest{
        CameraPos.x, CameraPos.y + (defaultHeight - size) * static_cast<float>(adaptPosition),
        CameraPos.z};
    if (timerShake >= shakeTime) {
      timerShake = 0;
      camState = CamState::still;
      GetTransform().SetPosition(rest);
      return;
    }
    // Starts at a peak and makes five full swings a second while the reach shrinks evenly to zero
    // at shakeTime. With the defaults, the offset at 0.1 s is -0.9 times the direction.
    const float wave = std::sin((timerShake * 10 + 0.5f) * std::numbers::pi_v<float>);
    GetTransform().SetPosition(rest +
                               shakeDirection * (shakeMargin * (shakeTime - timerShake) * wave));
    return;
  }
  if (updatePerFrame) UpdatePosAndSize();
}

void CameraScreenResolution::ShakeCam(Engine::Vec3 initialDirection) {
  shakeDirection = initialDirection;
  // A call during a shake restarts it at full strength.
  timerShake = 0;
  camState = CamState::shaking;
}

// 1 at the reference shape or without a camera; a 3:4 screen gives 0.75.
float CameraScreenResolution::GetScaleRatio() const {
  return ReferenceAspectRatio() / CameraAspect();
}

float CameraScreenResolution::GetAdaptDelta() const {
  // Uses the size that would keep the width, not the camera's current one: at 9:19.5 with
  // adaptPosition 1 it is 6.4 - 7.8 = -1.4.
  return (defaultHeight - defaultWidth / CameraAspect()) * static_cast<float>(adaptPosition);
}

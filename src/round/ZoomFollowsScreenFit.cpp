/*
 * Subscribes to the screen fit on waking and passes each fitted size to the pinch zoom through
 * Apply. Start then brings a smoothing pinch that is not yet at its target straight to it, and
 * OnDestroy removes the handler.
 */
#include "round/ZoomFollowsScreenFit.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

void ZoomFollowsScreenFit::Awake() {
  if (!screenResolution) screenResolution = GetGameObject().GetComponent<CameraScreenResolution>();
  if (!pinchZoom) pinchZoom = GetGameObject().GetComponent<Engine::PinchZoomCamera>();
  CameraScreenResolution* fit = screenResolution.Get();
  if (!fit || !pinchZoom) {
    Engine::Log::Warning(
        "ZoomFollowsScreenFit on '{}' needs a CameraScreenResolution and a "
        "PinchZoomCamera",
        GetGameObject().Name());
    return;
  }
  // Keeps the fit actually subscribed to, because the public screenResolution may be reassigned
  // before OnDestroy has to remove the handler.
  subscribed_ = fit;
  subscription_ = fit->onChangeOrthographicSize.Add(
      [this](CameraScreenResolution&, float size) { Apply(size); }, this);
  if (fit->HasFitted()) Apply(fit->FittedSize());
}

void ZoomFollowsScreenFit::Start() {
  auto* smooth = dynamic_cast<Engine::PinchZoomCameraSmooth*>(pinchZoom.Get());
  // The cast gives null for a plain pinch zoom, which is left as it is.
  if (!smooth || !smooth->IsActiveAndEnabled() || smooth->CurrentSize() == smooth->Zoom) return;
  // Switching it on again makes its current size the fitted target.
  smooth->SetEnabled(false);
  smooth->SetEnabled(true);
  if (Engine::Camera* camera = smooth->TargetCamera()) camera->orthographicSize = smooth->Zoom;
}

void ZoomFollowsScreenFit::OnDestroy() {
  if (CameraScreenResolution* fit = subscribed_.Get())
    fit->onChangeOrthographicSize.Remove(subscription_);
}

void ZoomFollowsScreenFit::Apply(float fittedSize) {
  if (Engine::PinchZoomCamera* zoom = pinchZoom.Get()) zoom->SetFittedSize(fittedSize);
}

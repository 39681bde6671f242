#pragma once
// Ties a pinch-zoom component (PinchZoomCamera or PinchZoomCameraSmooth) to the screen fit of
// its camera: after every fit the fitted size becomes both the zoom target and the widest zoom
// (ZoomMax), so zooming in only ever makes the view smaller than the fitted one.
//
// Put it on the picture camera's object next to the CameraScreenResolution and the pinch
// component (or set both refs). It subscribes on creation and catches up with a fit that ran
// before it woke. A smoothing pinch starts at the fitted view on its first frame instead of
// easing in from its construction size.
#include "engine/core/Component.h"
#include "engine/core/HandlerList.h"
#include "engine/core/Ref.h"
#include "engine/input/PinchZoomCamera.h"
#include "round/CameraScreenResolution.h"

class ZoomFollowsScreenFit : public Engine::Component {
 public:
  Engine::Ref<CameraScreenResolution> screenResolution;
  Engine::Ref<Engine::PinchZoomCamera> pinchZoom;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Apply(float fittedSize);
  Engine::Ref<CameraScreenResolution> subscribed_;
  Engine::HandlerId subscription_ = 0;
};

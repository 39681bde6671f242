#pragma once
// Fits a camera laid out for a reference screen (9:16, size 6.4) to the real screen, so a picture
// looks the same on any phone or tablet, and shakes it on demand.
//
// Put it on the picture camera's object (or point m_Camera at the camera) and set its fields in
// the builder; it fits on creation (Init) and raises onChangeOrthographicSize with the fitted
// size. With maintainWidth the reference width stays visible: 9:19.5 gives size 7.8, 3:4 gives
// 4.8. adaptPosition picks the edge that stays put (1: the top, -1: the bottom, 0: the centre).
// Pinch-zoom components learn the fitted size through ZoomFollowsScreenFit.
#include "engine/core/Component.h"
#include "engine/core/HandlerList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class CameraScreenResolution : public Engine::Component {
 public:
  enum class CamState { still = 0, shaking = 1 };

  Engine::Vec2 referenceAspectRatio{9, 16};
  float referenceOrthographicSize = 6.4f;
  bool maintainWidth = true;
  bool onlyScaleThinnerScreen = false;
  int adaptPosition = 0;
  float defaultWidth = 0;
  float defaultHeight = 0;
  Engine::Vec3 CameraPos;
  CamState camState = CamState::still;
  float shakeMargin = 1;
  float shakeTime = 1;
  float timerShake = 0;
  Engine::Vec3 shakeDirection;
  Engine::Ref<Engine::Camera> m_Camera;
  bool updatePerFrame = false;
  bool doAffectViewportRect = false;
  // Raised after every fit with the camera's size.
  Engine::HandlerList<CameraScreenResolution&, float> onChangeOrthographicSize;

  // Called on creation; call again after moving the camera's home on purpose.
  void Init();
  void UpdatePosAndSize();
  void UpdateCam();
  void ShakeCam(Engine::Vec3 initialDirection);

  float GetScaleRatio() const;
  float GetAdaptDelta() const;
  float ReferenceAspectRatio() const { return referenceAspectRatio.x / referenceAspectRatio.y; }
  // Whether a fit has run, and the size it gave (for listeners that arrive after it).
  bool HasFitted() const { return hasFitted_; }
  float FittedSize() const { return fittedSize_; }

 protected:
  void Awake() override { Init(); }
  void Update() override { UpdateCam(); }

 private:
  float CameraAspect() const;
  bool hasFitted_ = false;
  float fittedSize_ = 0;
};

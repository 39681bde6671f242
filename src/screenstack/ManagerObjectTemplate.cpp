/*
 * Assembles the manager object's tree under a given root: a background camera, a UI camera, and a
 * canvas holding one shield image. Everything drawn here sits on the UI layer, which is the only
 * layer the UI camera renders. The finished parts are handed to the ManagerObject component at the
 * end, through the public fields it expects to find filled when it wakes.
 */
#include "screenstack/ManagerObjectTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screenstack/ManagerObject.h"

namespace Ovix::View {

void BuildManagerObject(Engine::GameObject& root) {
  auto& manager = root.AddComponent<ManagerObject>();

  Engine::GameObject& background = root.CreateChild("BackgroundCamera");
  auto& bgCamera = background.AddComponent<Engine::Camera>();
  bgCamera.depth = -100;
  bgCamera.cullingMask = 0;  // only clears behind screens that bring no camera of their own
  bgCamera.backgroundColor = {0, 0, 0, 1};

  Engine::GameObject& ui = root.CreateChild("UICamera");
  ui.SetLayer(ManagerObject::kUiLayer);
  auto& uiCamera = ui.AddComponent<Engine::Camera>();
  uiCamera.depth = 100;
  // Clearing nothing keeps what the cameras before it have drawn, so the UI lies over the picture
  // instead of replacing it.
  uiCamera.clearFlags = Engine::CameraClear::Nothing;
  // A mask has one bit per layer: layer 5 gives 1 << 5 = 32. An object left on another layer would
  // not be drawn by this camera, hence the SetLayer calls on the canvas and the shield.
  uiCamera.cullingMask = 1u << ManagerObject::kUiLayer;

  Engine::GameObject& canvasObject = root.CreateChild("Canvas");
  canvasObject.SetLayer(ManagerObject::kUiLayer);
  auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
  canvas.sortingOrder = kManagerCanvasSortingOrder;
  auto& scaler = canvasObject.AddComponent<Engine::CanvasScaler>();
  scaler.matchWidthOrHeight = 0.5f;

  Engine::GameObject& shieldObject = canvasObject.CreateChild("Shield");
  shieldObject.SetLayer(ManagerObject::kUiLayer);
  Engine::EnsureRectTransform(shieldObject).Stretch();
  auto& shield = shieldObject.AddComponent<Engine::Image>();
  // Alpha 0: the shield covers the whole canvas from the start but shows nothing until its colour
  // is changed.
  shield.color = {0, 0, 0, 0};

  manager.m_Canvas = &canvas;
  manager.m_BgCamera = &bgCamera;
  manager.m_UiCamera = &uiCamera;
  manager.m_Shield = &shield;
}

}  // namespace Ovix::View

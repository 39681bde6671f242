#include "menus/home/HomeScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/home/HomeController.h"
#include "screenstack/ManagerObject.h"
#include "screenstack/SceneDefaultAnimation.h"

using namespace Engine;

void BuildHomeScene(Scene& scene) {
  GameObject& background = scene.CreateObject("BackgroundCamera");
  auto& camera = background.AddComponent<Camera>();
  camera.depth = -10;
  camera.cullingMask = 0;
  camera.backgroundColor = {0.96f, 0.91f, 0.80f, 1};

  GameObject& root = scene.CreateObject(HOME_SCENE_NAME);
  root.SetLayer(Ovix::View::ManagerObject::kUiLayer);
  auto& controller = root.AddComponent<HomeController>();
  controller.FullScreen = true;
  controller.SetCamera(&camera);
  auto& animation = root.AddComponent<Ovix::View::SceneDefaultAnimation>();
  animation.m_AnimationType = Ovix::View::SceneDefaultAnimation::AnimationType::None;
  animation.m_Controller = &controller;
  controller.Animation = &animation;

  GameObject& canvasObject = root.CreateChild("Canvas");
  canvasObject.SetLayer(Ovix::View::ManagerObject::kUiLayer);
  auto& canvas = canvasObject.AddComponent<Canvas>();
  canvasObject.AddComponent<CanvasScaler>().matchWidthOrHeight = 0.5f;
  EnsureRectTransform(canvasObject);
  controller.SetCanvas(&canvas);

  GameObject& title = canvasObject.CreateChild("Title");
  title.SetLayer(Ovix::View::ManagerObject::kUiLayer);
  auto& rect = EnsureRectTransform(title);
  rect.sizeDelta = {900, 160};
  auto& text = title.AddComponent<Text>();
  text.SetText("Double Take");
  text.fontSize = 96;
  text.bold = true;
  text.color = {0.22f, 0.17f, 0.13f, 1};
  text.alignment = TextAnchor::MiddleCenter;
  text.raycastTarget = false;
}

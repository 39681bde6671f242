#include "menus/boot/MainScene.h"

#include "content/StageResLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menus/UiKit.h"
#include "menus/boot/MainController.h"
#include "screenstack/ManagerObject.h"
#include "screenstack/SceneDefaultAnimation.h"

using namespace Engine;

namespace {

constexpr Color kBackground{0.99f, 0.93f, 0.82f, 1};
constexpr Color kInk{0.24f, 0.2f, 0.35f, 1};

Slider& LoadingBar(GameObject& parent) {
  RectTransform& track = UiKit::Box(parent, "LoadProgress", {0.5f, 0.12f}, {0, 0}, {760, 64});
  UiKit::AddImage(track, "Slider_Track", {0.85f, 0.82f, 0.78f, 1}, false);
  auto& slider = track.GetGameObject().AddComponent<Slider>();
  slider.interactable = false;  // it shows progress; it is not a control
  RectTransform& area =
      UiKit::Rect(track.GetGameObject(), "FillArea", {0, 0}, {1, 1}, {8, 8}, {-8, -8});
  RectTransform& fill = UiKit::Rect(area.GetGameObject(), "Fill", {0, 0}, {0, 1});
  UiKit::AddImage(fill, "Slider_Fill", {0.4f, 0.75f, 0.35f, 1}, false);
  slider.fillRect = &fill;
  slider.SetValueWithoutNotify(0);
  return slider;
}

}  // namespace

void BuildMainScene(Scene& scene) {
  GameObject& cameraObject = scene.CreateObject("BackgroundCamera");
  auto& camera = cameraObject.AddComponent<Camera>();
  camera.depth = -10;
  camera.cullingMask = 0;
  camera.backgroundColor = kBackground;

  GameObject& root = scene.CreateObject(MAIN_SCENE_NAME);
  root.SetLayer(Ovix::View::ManagerObject::kUiLayer);
  auto& boot = root.AddComponent<MainController>();
  boot.FullScreen = true;
  boot.SetCamera(&camera);
  auto& animation = root.AddComponent<Ovix::View::SceneDefaultAnimation>();
  animation.m_AnimationType = Ovix::View::SceneDefaultAnimation::AnimationType::None;
  animation.m_Controller = &boot;
  boot.Animation = &animation;
  GameObject& canvas = UiKit::MakeCanvas(root);
  boot.SetCanvas(canvas.GetComponent<Canvas>());

  // Placed in fractions of the screen so that tall and wide screens both keep the title above,
  // the glass in the middle and the bar at the bottom apart.
  RectTransform& title = UiKit::Box(canvas, "Title", {0.5f, 0.72f}, {0, 0}, {900, 250});
  UiKit::AddImage(title, "Title", kInk, false).preserveAspect = true;
  RectTransform& tagline = UiKit::Box(canvas, "Tagline", {0.5f, 0.6f}, {0, 0}, {900, 90});
  UiKit::AddText(tagline, "Spot every difference!", 54, kInk, TextAnchor::MiddleCenter, true);

  // Pictures of the story (the thumbnail has its own frame); the glass drops in from above the
  // screen and bounces to rest over their corner, as if looking for what changed.
  RectTransform& picture = UiKit::Box(canvas, "StoryPictures", {0.5f, 0.4f}, {-40, 0}, {400, 270});
  Image& pictureImage = UiKit::AddImage(picture, "", {0.85f, 0.9f, 0.95f, 1}, false);
  pictureImage.sprite = QuarvFindDifference::Common::StageResLoader::LoadStoryThumbnail(1);
  if (pictureImage.sprite) pictureImage.color = {1, 1, 1, 1};
  pictureImage.preserveAspect = true;
  RectTransform& glass = UiKit::Box(canvas, "MagnifyGlass", {0.5f, 0.4f}, {140, 1600}, {240, 240});
  UiKit::AddImage(glass, "Magnifier", {0.4f, 0.6f, 0.9f, 1}, false).preserveAspect = true;
  boot.magnifyGlass = &glass;
  boot.magnifyGlassEndPos = {140, 30};

  boot.loadProgress = &LoadingBar(canvas);
  RectTransform& label = UiKit::Box(canvas, "LoadingText", {0.5f, 0.12f}, {0, 110}, {900, 120});
  boot.loadingText = &UiKit::AddText(label, "Loading...", 46, kInk, TextAnchor::MiddleCenter, true);
}

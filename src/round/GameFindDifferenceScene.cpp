#include "round/GameFindDifferenceScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/DragCamera.h"
#include "engine/input/PinchZoomCamera.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "round/CameraMimic.h"
#include "round/CameraScreenResolution.h"
#include "round/FindDifferenceGameRuler.h"
#include "round/GameFindDifferenceController.h"
#include "round/GameFindDifferenceLayout.h"
#include "round/PictureStageTemplates.h"
#include "round/RoundLayers.h"
#include "round/RoundTemplates.h"
#include "round/SpriteRectBoundPositionChecker.h"
#include "round/StagePictureSetup.h"
#include "round/ZoomFollowsScreenFit.h"
#include "screenstack/ManagerObject.h"
#include "screenstack/SceneDefaultAnimation.h"

namespace QuarvFindDifference::Gameplay {

using namespace Engine;

namespace {

constexpr Color kInk{0.22f, 0.17f, 0.13f, 1};
constexpr Color kBackground{0.96f, 0.91f, 0.80f, 1};
constexpr Color kPictureBackground{0.90f, 0.85f, 0.74f, 1};

SpritePtr UiSprite(World& world, const char* name) {
  return Graphics::Of(world).FindAtlasSprite(RoundTemplates::kUiAtlas, name);
}

RectTransform& Child(GameObject& parent, const char* name, Vec2 anchorMin, Vec2 anchorMax,
                     Vec2 offsetMin = {}, Vec2 offsetMax = {}) {
  GameObject& object = parent.CreateChild(name);
  object.SetLayer(Ovix::View::ManagerObject::kUiLayer);
  auto& rect = object.AddComponent<RectTransform>();
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetOffsetMin(offsetMin);
  rect.SetOffsetMax(offsetMax);
  return rect;
}

Image& AddImage(RectTransform& rect, SpritePtr sprite, Color fallback, bool raycast = true) {
  auto& image = rect.GetGameObject().AddComponent<Image>();
  image.sprite = sprite;
  image.color = sprite ? Color{1, 1, 1, 1} : fallback;
  if (sprite && sprite->HasBorder()) image.type = ImageType::Sliced;
  image.raycastTarget = raycast;
  return image;
}

Text& AddText(RectTransform& rect, const std::string& value, float size, Color color,
              TextAnchor alignment, bool bold = false) {
  auto& text = rect.GetGameObject().AddComponent<Text>();
  text.SetText(value);
  text.fontSize = size;
  text.color = color;
  text.alignment = alignment;
  text.bold = bold;
  text.raycastTarget = false;
  return text;
}

GameObject& PictureCopy(Scene& scene, const char* name, int layer) {
  GameObject& picture = scene.CreateObject(name);
  picture.SetLayer(layer);
  picture.AddComponent<SpriteRenderer>();
  GameObject& hitbox = picture.CreateChild("Hitbox");
  hitbox.SetLayer(kPuzzleItemLayer);
  hitbox.GetTransform().SetLocalPosition({0, 0, 1});  // behind the differences
  hitbox.AddComponent<BoxCollider2D>().size = {1, 1};
  return picture;
}

Camera& PictureCamera(Scene& scene, const char* name, int pictureLayer, float depth) {
  GameObject& object = scene.CreateObject(name);
  object.GetTransform().SetPosition({0, 0, -10});
  auto& camera = object.AddComponent<Camera>();
  camera.cullingMask = LayerBit(pictureLayer) | LayerBit(kPuzzleItemLayer);
  camera.backgroundColor = kPictureBackground;
  camera.depth = depth;
  camera.orthographicSize = 3.6f;
  return camera;
}

void BuildTopBar(World& world, RectTransform& bar, GameFindDifferenceController& controller) {
  AddImage(bar, UiSprite(world, "Panel_White"), {1, 1, 1, 0.95f});
  RectTransform& level =
      Child(bar.GetGameObject(), "LevelName", {0, 0}, {0.34f, 1}, {40, 10}, {0, -10});
  controller.stageNameText = &AddText(level, "Level", 52, kInk, TextAnchor::MiddleLeft, true);

  RectTransform& timerBox = Child(bar.GetGameObject(), "TimerBox", {0.5f, 0.5f}, {0.5f, 0.5f});
  timerBox.sizeDelta = {260, 104};
  AddImage(timerBox, UiSprite(world, "Panel_Inset"), {0.97f, 0.95f, 0.9f, 1}, false);
  RectTransform& timer = Child(timerBox.GetGameObject(), "Timer", {0, 0}, {1, 1});
  Text& timerText = AddText(timer, "00:00", 64, kInk, TextAnchor::MiddleCenter, true);

  RectTransform& hint = Child(bar.GetGameObject(), "HintButton", {1, 0.5f}, {1, 0.5f});
  hint.pivot = {1, 0.5f};
  hint.anchoredPosition = {-30, 0};
  hint.sizeDelta = {120, 126};
  Image& hintImage =
      AddImage(hint, UiSprite(world, "ButtonRound_Yellow"), {0.98f, 0.78f, 0.25f, 1});
  RectTransform& bulb = Child(hint.GetGameObject(), "Icon", {0.2f, 0.22f}, {0.8f, 0.84f});
  AddImage(bulb, UiSprite(world, "HintBulb"), {1, 1, 0.8f, 1}, false).preserveAspect = true;
  auto& button = hint.GetGameObject().AddComponent<Button>();
  button.targetGraphic = &hintImage;
  button.pressedScale = 0.92f;
  button.onClick.Add([&controller] { controller.OnHintBtn(); }, &controller);
  controller.hintButton = &button;
  if (FindDifferenceGameRuler* ruler = controller.gameControl.Get()) ruler->textTimer = &timerText;
}

void BuildEndMessage(World& world, GameObject& canvas, GameFindDifferenceController& controller) {
  RectTransform& overlay = Child(canvas, "RoundEnd", {0, 0}, {1, 1});
  AddImage(overlay, nullptr, {0, 0, 0, 0.55f});  // takes every tap: the round is over
  RectTransform& panel = Child(overlay.GetGameObject(), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f});
  panel.sizeDelta = {820, 560};
  AddImage(panel, UiSprite(world, "Panel_Cream"), {0.98f, 0.95f, 0.88f, 1});
  RectTransform& label =
      Child(panel.GetGameObject(), "Message", {0, 0}, {1, 1}, {50, 190}, {-50, -40});
  controller.endMessageText = &AddText(label, "", 60, kInk, TextAnchor::MiddleCenter, true);
  // Until the win and lose pop-ups exist, this is how a player goes on.
  RectTransform& next = Child(panel.GetGameObject(), "ContinueButton", {0.5f, 0}, {0.5f, 0});
  next.pivot = {0.5f, 0};
  next.anchoredPosition = {0, 60};
  next.sizeDelta = {440, 120};
  Image& face = AddImage(next, UiSprite(world, "Button_Green"), {1, 1, 1, 1});
  auto& button = next.GetGameObject().AddComponent<Button>();
  button.targetGraphic = &face;
  button.pressedScale = 0.94f;
  RectTransform& caption = Child(next.GetGameObject(), "Label", {0, 0}, {1, 1});
  AddText(caption, "Continue", 52, {1, 1, 1, 1}, TextAnchor::MiddleCenter, true);
  button.onClick.Add([&controller] { controller.OnContinueBtn(); }, &controller);
  controller.endMessage = &overlay.GetGameObject();
  overlay.GetGameObject().SetActive(false);
}

}  // namespace

void BuildGameFindDifferenceScene(Scene& scene) {
  World& world = scene.GetWorld();

  // Background: the screen's own camera, so the stack's black one steps aside.
  GameObject& background = scene.CreateObject("BackgroundCamera");
  auto& backgroundCamera = background.AddComponent<Camera>();
  backgroundCamera.depth = -10;
  backgroundCamera.cullingMask = 0;
  backgroundCamera.backgroundColor = kBackground;

  GameObject& first = PictureCopy(scene, "Picture1", kFirstPictureLayer);
  GameObject& second = PictureCopy(scene, "Picture2", kSecondPictureLayer);

  // The first camera takes pinches and drags anywhere off the HUD; the second copies it, so both
  // copies always show the same part of the picture.
  Camera& camera1 = PictureCamera(scene, "PictureCamera1", kFirstPictureLayer, 1);
  auto& fit = camera1.GetGameObject().AddComponent<CameraScreenResolution>();
  fit.m_Camera = &camera1;
  auto& zoom = camera1.GetGameObject().AddComponent<PinchZoomCameraSmooth>();
  zoom.RequireStartInCamera = false;
  zoom.Dampening = 14;
  auto& follow = camera1.GetGameObject().AddComponent<ZoomFollowsScreenFit>();
  follow.screenResolution = &fit;
  follow.pinchZoom = &zoom;
  auto& drag = camera1.GetGameObject().AddComponent<DragCamera>();
  drag.RequireStartInCamera = false;
  auto& bounds = camera1.GetGameObject().AddComponent<SpriteRectBoundPositionChecker>();
  bounds.m_Camera = &camera1;
  bounds.pictureRenderer = first.GetComponent<SpriteRenderer>();
  bounds.dragCamera = &drag;
  bounds.pinchZoom = &zoom;
  Camera& camera2 = PictureCamera(scene, "PictureCamera2", kSecondPictureLayer, 2);
  camera2.GetGameObject().AddComponent<CameraMimic>().sourceCamera = &camera1;

  GameObject& effectCameraObject = scene.CreateObject("EffectCamera");
  effectCameraObject.GetTransform().SetPosition({0, 0, -10});
  auto& effectCamera = effectCameraObject.AddComponent<Camera>();
  effectCamera.depth = 50;
  effectCamera.clearFlags = CameraClear::Nothing;
  effectCamera.cullingMask = LayerBit(kEffectLayer);
  GameObject& effects = scene.CreateObject("Effects");
  effects.SetLayer(kEffectLayer);

  GameObject& hand = scene.CreateObject("HintHand");
  BuildHintHand(hand, kPuzzleItemLayer);

  GameObject& stage = scene.CreateObject("PictureStage");
  auto& pictureSetup = stage.AddComponent<Common::StagePictureSetup>();
  pictureSetup.hiddenObjectTemplate = [](GameObject& root) {
    Common::BuildHiddenObject(root, kPuzzleItemLayer);
  };
  pictureSetup.pictureRenderers = {first.GetComponent<SpriteRenderer>(),
                                   second.GetComponent<SpriteRenderer>()};
  pictureSetup.pictureHitboxes = {first.Find("Hitbox"), second.Find("Hitbox")};

  // The screen: controller, canvas and HUD.
  GameObject& root = scene.CreateObject("GameFindDifference");
  root.SetLayer(Ovix::View::ManagerObject::kUiLayer);
  auto& controller = root.AddComponent<GameFindDifferenceController>();
  controller.FullScreen = true;
  controller.SetCamera(&backgroundCamera);
  auto& animation = root.AddComponent<Ovix::View::SceneDefaultAnimation>();
  animation.m_AnimationType = Ovix::View::SceneDefaultAnimation::AnimationType::None;
  animation.m_Controller = &controller;
  controller.Animation = &animation;

  auto& ruler = root.AddComponent<FindDifferenceGameRuler>();
  controller.gameControl = &ruler;
  ruler.pictureSetup = &pictureSetup;
  ruler.puzzleItemLayer = LayerBit(kPuzzleItemLayer);
  ruler.m_Cameras = {&camera1, &camera2};
  ruler.dragGuide = hand.GetComponent<DragGuide>();
  ruler.effectLayer = &effects;
  ruler.effectCamera = &effectCamera;
  ruler.wantedEntryTemplate = Common::BuildWantedEntry;
  ruler.timeTextTemplate = BuildFloatingTimeText;
  ruler.wrongMarkTemplate = BuildWrongMark;
  ruler.starTrailTemplate = [](GameObject& o) { BuildStarTrail(o, kEffectLayer); };
  ruler.starBurstTemplate = [](GameObject& o) { BuildStarBurst(o, kEffectLayer); };

  GameObject& canvasObject = root.CreateChild("Canvas");
  canvasObject.SetLayer(Ovix::View::ManagerObject::kUiLayer);
  auto& canvas = canvasObject.AddComponent<Canvas>();
  auto& scaler = canvasObject.AddComponent<CanvasScaler>();
  EnsureRectTransform(canvasObject);
  controller.SetCanvas(&canvas);
  ruler.hostCanvas = &canvas;

  RectTransform& wrongMarks = Child(canvasObject, "WrongMarks", {0, 0}, {1, 1});
  ruler.wrongMarkContainer = &wrongMarks;

  RectTransform& topBar = Child(canvasObject, "TopBar", {0, 1}, {1, 1});
  BuildTopBar(world, topBar, controller);

  RectTransform& bottomBar = Child(canvasObject, "WantedBar", {0, 0}, {1, 0});
  RectTransform& wanted = Child(bottomBar.GetGameObject(), "WantedList", {0, 0}, {1, 1});
  auto& row = wanted.GetGameObject().AddComponent<HorizontalLayoutGroup>();
  row.spacing = 22;
  row.childAlignment = TextAnchor::MiddleCenter;
  ruler.wantedListContainer = &wanted.GetGameObject();

  BuildEndMessage(world, canvasObject, controller);

  auto& layout = root.AddComponent<GameFindDifferenceLayout>();
  layout.scaler = &scaler;
  layout.topBar = &topBar;
  layout.bottomBar = &bottomBar;
  layout.mainPicture = first.GetComponent<SpriteRenderer>();
  layout.pictureCameras = {&camera1, &camera2};
  layout.screenFit = &fit;
  layout.effectCamera = &effectCamera;
  controller.layout = &layout;
}

}  // namespace QuarvFindDifference::Gameplay

/*
 * Builds the game screen's object tree in code and connects its parts: the cameras and two picture
 * copies, the stage's picture set-up, the controller, the round's rules, the canvas with its HUD,
 * and the layout. Objects are made before the parts that refer to them, and the helper functions
 * fill in the controller's and the layout's references as they go. The HUD positions given here
 * are only starting values, which GameFindDifferenceLayout replaces. Button handlers hold a Ref to
 * the controller and test it, so a click after the controller has gone does nothing.
 */
#include "round/GameFindDifferenceScene.h"

#include <any>
#include <functional>
#include <memory>

#include "content/StageResLoader.h"
#include "diagnostics/DebugSwitchActive.h"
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
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/AccessibilityOptions.h"
#include "menus/UiKit.h"
#include "round/CameraMimic.h"
#include "round/CameraScreenResolution.h"
#include "round/FindDifferenceGameRuler.h"
#include "round/GameFindDifferenceController.h"
#include "round/GameFindDifferenceLayout.h"
#include "round/HintPromptTemplates.h"
#include "round/PictureCopyObjects.h"
#include "round/PictureStageTemplates.h"
#include "round/RoundLayers.h"
#include "round/RoundTemplates.h"
#include "round/SpriteRectBoundPositionChecker.h"
#include "round/StagePictureSetup.h"
#include "round/ZoomFollowsScreenFit.h"
#include "screenstack/Manager.h"
#include "screenstack/ManagerObject.h"
#include "screenstack/SceneDefaultAnimation.h"

namespace QuarvFindDifference::Gameplay {

using namespace Engine;
using namespace UiKit;

namespace {

constexpr Color kBackground{0.96f, 0.91f, 0.80f, 1};
constexpr float kPictureViewSize = 3.6f;  // half the height the picture cameras show
constexpr Color kPictureBackground{0.90f, 0.85f, 0.74f, 1};

// A round button of the top bar with an atlas icon.
Button& BarButton(GameObject& bar, const char* name, const char* sprite, const char* icon, float x,
                  std::function<void()> onClick, const Object* owner) {
  Button& button =
      AddButton(bar, name, sprite, {120, 124}, {x, 0}, "", icon, std::move(onClick), owner);
  auto& rect = *button.GetGameObject().GetComponent<RectTransform>();
  // The sign of x picks the edge it is measured from: 24 is 24 units in from the left, -24 is 24
  // in from the right. The hint button thus spans 24 to 144 from the right edge, and the settings
  // button at -168 starts 24 beyond it.
  const Vec2 anchor{x < 0 ? 1.f : 0.f, 0.5f};
  rect.SetAnchors(anchor, anchor);
  rect.pivot = anchor;
  // Home on the left, settings and hint under a right thumb; the other way round left-handed
  // (the screen's layout places them for the hand).
  return button;
}

// controller.gameControl has to be set before this runs, because the last step gives the rules
// their timer text and is skipped without them.
void BuildTopBar(RectTransform& bar, GameFindDifferenceController& controller,
                 GameFindDifferenceLayout& layout) {
  GameObject& barObject = bar.GetGameObject();
  AddImage(bar, "Panel_White", {1, 1, 1, 0.95f});
  Ref<GameFindDifferenceController> self = &controller;
  Button& home = BarButton(
      barObject, "HomeButton", "ButtonRound_Blue", "Home", 24,
      [self] {
        if (self) self->OnHomeButton();
      },
      &controller);
  layout.homeButton = home.GetGameObject().GetComponent<RectTransform>();
  // Covers the left 36 percent of the bar, starting 20 units past the home button, which ends at
  // 24 + 120 = 144.
  RectTransform& level = Rect(barObject, "LevelName", {0, 0}, {0.36f, 1}, {164, 10}, {0, -10});
  layout.levelName = &level;
  Text& levelText = AddText(level, "Level", 52, kInk, TextAnchor::MiddleLeft);
  // One line on every screen: a narrow bar shrinks it rather than breaking "Level 12" in two.
  levelText.wrap = false;
  levelText.bestFit = true;
  levelText.maxSize = 52;
  levelText.minSize = 24;
  controller.stageNameText = &levelText;
  layout.levelText = &levelText;

  RectTransform& timerBox = SizedBox(barObject, "TimerBox", {250, 104});
  layout.timerBox = &timerBox;
  AddImage(timerBox, "Panel_Inset", {0.97f, 0.95f, 0.9f, 1}, false);
  RectTransform& timer = Rect(timerBox.GetGameObject(), "Timer", {0, 0}, {1, 1});
  Text& timerText = AddText(timer, "00:00", 64, kInk, TextAnchor::MiddleCenter);

  Button& setting = BarButton(
      barObject, "SettingButton", "ButtonRound_Purple", "Gear", -168,
      [self] {
        if (self) self->OnSettingBtn();
      },
      &controller);
  Button& hint = BarButton(
      barObject, "HintButton", "ButtonRound_Yellow", "HintBulb", -24,
      [self] {
        if (self) self->OnHintBtn();
      },
      &controller);
  controller.hintButton = &hint;
  layout.settingButton = setting.GetGameObject().GetComponent<RectTransform>();
  layout.hintButton = hint.GetGameObject().GetComponent<RectTransform>();
  // The badge on the hint button: how many hints are left, or the ad sign at none.
  RectTransform& count = SizedBox(hint.GetGameObject(), "HintCount", {62, 62}, {-6, 6}, {1, 0});
  AddImage(count, "ButtonRound_Red", {0.85f, 0.25f, 0.2f, 1}, false);
  RectTransform& countLabel = Rect(count.GetGameObject(), "Label", {0, 0}, {1, 1}, {0, 4}, {0, 0});
  controller.hintCountText = &AddText(countLabel, "0", 38, kWhite, TextAnchor::MiddleCenter);
  controller.hintCountBadge = &count.GetGameObject();
  // Takes the same corner of the hint button as the count badge, so the two are to be shown one at
  // a time; the controller gets both objects to switch between them.
  RectTransform& ad = SizedBox(hint.GetGameObject(), "HintAd", {66, 66}, {-6, 6}, {1, 0});
  AddImage(ad, "AdIcon", {0.85f, 0.25f, 0.2f, 1}, false).preserveAspect = true;
  controller.hintAdBadge = &ad.GetGameObject();

  // The prompt hangs under the hint button, pointing up at it.
  GameObject& promptObject = barObject.CreateChild("HintPrompt");
  promptObject.SetLayer(Ovix::View::ManagerObject::kUiLayer);
  // A tap on the prompt runs the same handler as the hint button, so both follow one path for
  // using or getting a hint.
  GetHintPrompt& prompt = BuildGetHintPrompt(
      promptObject,
      [self] {
        if (self) self->OnHintBtn();
      },
      &controller);
  auto& promptRect = *promptObject.GetComponent<RectTransform>();
  promptRect.SetAnchors({1, 0}, {1, 0});
  promptRect.pivot = {1, 1};
  promptRect.anchoredPosition = {-22, -4};  // room for its sway at the screen's edge
  layout.hintPrompt = &promptRect;
  // The layout puts the prompt under the hint button on either side; its bubble and arrow
  // point away from the edge it is on.
  if (GameObject* bubble = promptObject.Find("Bubble")) {
    FollowHand(*bubble->GetComponent<RectTransform>());
    if (GameObject* arrow = bubble->Find("Arrow"))
      FollowHand(*arrow->GetComponent<RectTransform>());
  }
  controller.getHintPrompt = &prompt;
  // While the prompt is up the hint button beats gently.
  auto pulse = std::make_shared<Ref<Tween>>();
  Ref<Button> hintRef = &hint;
  // Both handlers share `pulse`, so onHide can stop the tween that onShow started. Holding the
  // button as a Ref lets either run after the button has been destroyed.
  prompt.onShow.Add([pulse, hintRef] {
    Button* button = hintRef.Get();
    if (!button) return;
    // A second show without a hide between would otherwise leave two tweens working on one scale.
    // The kill comes before the reduced-motion test, so a beat already running also ends when that
    // option has been turned on.
    if (Tween* running = pulse->Get()) running->Kill();
    if (AccessibilityOptions::ReduceMotion()) return;  // the bubble alone points at it
    *pulse = &DoScale(button->GetTransform(), 1.12f, 0.35f)
                  .SetEase(Ease::InOutSine)
                  .SetLoops(-1, LoopType::Yoyo);
  });
  prompt.onHide.Add([pulse, hintRef] {
    // The beat loops without end, so it has to be killed here. It can stop at any scale between 1
    // and 1.12, hence the reset to 1.
    if (Tween* running = pulse->Get()) running->Kill();
    if (Button* button = hintRef.Get()) button->GetTransform().SetLocalScale({1, 1, 1});
  });

  if (FindDifferenceGameRuler* ruler = controller.gameControl.Get()) ruler->textTimer = &timerText;
}

// Buttons for developers: debug mode on and off (development builds), and with debug mode on,
// winning at once and opening the stage in the stage maker.
void BuildDebugButtons(GameObject& canvas, GameFindDifferenceController& controller) {
  using Pellion::DebugSwitchActive;
  // Above the middle of the edge: the debug panel's own switch sits just below it, on top.
  RectTransform& panel = Rect(canvas, "DebugButtons", {0, 0.7f}, {0, 0.7f});
  // The panel hangs from the left edge, centred on 70 percent of the height. Buttons 100 high at
  // 140, 0 and -140 reach from 190 to -190, which fits the panel's 420.
  panel.pivot = {0, 0.5f};
  panel.sizeDelta = {150, 420};
  panel.anchoredPosition = {8, 0};
  Ref<GameFindDifferenceController> self = &controller;
  // One row for each button: its name, caption, height from the panel's centre, the mode under
  // which it shows, and the controller method it calls.
  struct Entry {
    const char* name;
    const char* caption;
    float y;
    DebugSwitchActive::Modes mode;
    void (GameFindDifferenceController::*action)();
  };
  const Entry entries[] = {
      {"DebugToggle", "Debug", 140, DebugSwitchActive::Modes::ShowInDebugBuild,
       &GameFindDifferenceController::OnDebugToggleBtn},
      {"DebugWin", "Win", 0, DebugSwitchActive::Modes::ShowOnlyInDebugMode,
       &GameFindDifferenceController::DebugWinBtn},
      {"DebugEdit", "Edit", -140, DebugSwitchActive::Modes::ShowOnlyInDebugMode,
       &GameFindDifferenceController::DebugEditStage},
  };
  for (const Entry& entry : entries) {
    // Copied so that the handler keeps the method pointer itself: `entries` is local and gone by
    // the time a button is pressed.
    const auto action = entry.action;
    Button& button = AddButton(
        panel.GetGameObject(), entry.name, "Button_Grey", {140, 100}, {0, entry.y}, entry.caption,
        nullptr,
        [self, action] {
          if (GameFindDifferenceController* c = self.Get()) (c->*action)();
        },
        &controller);
    // The buttons are created unconditionally; whether one shows is left to this component and its
    // mode.
    button.GetGameObject().AddComponent<DebugSwitchActive>().mode = entry.mode;
  }
}

void BuildUnavailableMessage(GameObject& canvas, GameFindDifferenceController& controller) {
  RectTransform& overlay = Rect(canvas, "Unavailable", {0, 0}, {1, 1});
  AddImage(overlay, nullptr, {0, 0, 0, 0.55f});  // takes every tap: there is no round
  RectTransform& panel = SizedBox(overlay.GetGameObject(), "Panel", {820, 420});
  AddImage(panel, "Panel_Cream", {0.98f, 0.95f, 0.88f, 1});
  // The bottom inset of 190 keeps the text off the button: the button's centre is 110 below the
  // middle of a panel 420 high, so its top edge is 210 - 110 + 65 = 165 above the panel's bottom.
  RectTransform& label =
      Rect(panel.GetGameObject(), "Message", {0, 0}, {1, 1}, {50, 190}, {-50, -40});
  Text& message = AddText(label, "This stage is unavailable.", 56, kInk, TextAnchor::MiddleCenter);
  // Longer messages (the network's) shrink to fit the panel.
  message.bestFit = true;
  message.maxSize = 56;
  message.minSize = 34;
  controller.unavailableText = &message;
  Ref<GameFindDifferenceController> self = &controller;
  AddButton(
      panel.GetGameObject(), "HomeButton", "Button_Blue", {440, 130}, {0, -110}, "Home", "Home",
      [self] {
        if (self) self->OnHomeButton();
      },
      &controller);
  controller.unavailableMessage = &overlay.GetGameObject();
  // Stays hidden until the controller has a reason to show it instead of a round, with its text
  // set through unavailableText.
  overlay.GetGameObject().SetActive(false);
}

// Over the wanted list once the missed differences are revealed: what was missed, Retry and
// Home (the lost round has nothing left to play).
void BuildRevealBar(RectTransform& bottomBar, GameFindDifferenceController& controller) {
  RectTransform& bar = Rect(bottomBar.GetGameObject(), "RevealBar", {0, 0}, {1, 1});
  AddImage(bar, "Panel_White", {1, 1, 1, 0.95f});
  GameObject& barObject = bar.GetGameObject();
  // The right inset of 520 leaves room for both buttons: Home spans 24 to 144 from the right edge
  // and Retry 168 to 468, so the text ends 52 units before Retry.
  RectTransform& label = Rect(barObject, "RevealText", {0, 0}, {1, 1}, {44, 10}, {-520, -10});
  Text& text = AddText(label, "", 46, kInk, TextAnchor::MiddleLeft);
  text.wrap = false;
  text.bestFit = true;
  text.maxSize = 46;
  text.minSize = 22;
  FollowHand(label);
  controller.revealText = &text;
  Ref<GameFindDifferenceController> self = &controller;
  Button& retry = AddButton(
      barObject, "RevealRetryButton", "Button_Blue", {300, 124}, {-168, 0}, "Retry", nullptr,
      [self] {
        if (self) self->OnRevealRetryButton();
      },
      &controller);
  Button& home = AddButton(
      barObject, "RevealHomeButton", "ButtonRound_Blue", {120, 124}, {-24, 0}, "", "Home",
      [self] {
        if (self) self->OnRevealHomeButton();
      },
      &controller);
  // Moves both buttons to the right edge, from which their offsets of -168 and -24 are meant. The
  // label and the buttons all follow the hand, so that text and buttons change sides together.
  for (Button* button : {&retry, &home}) {
    auto& rect = *button->GetGameObject().GetComponent<RectTransform>();
    rect.SetAnchors({1, 0.5f}, {1, 0.5f});
    rect.pivot = {1, 0.5f};
    FollowHand(*button);
  }
  controller.revealBar = &barObject;
  barObject.SetActive(false);
}

}  // namespace

// An optional head start on decoding the screen's UI art. It returns without effect if there is no
// world, no graphics service or no loaded UI atlas, so the caller need not check for them.
void PrepareGameFindDifferenceScene() {
  World* world = World::Instance();
  Graphics* graphics = world ? world->FindService<Graphics>() : nullptr;
  SpriteAtlas* ui = graphics ? graphics->LoadedAtlas(RoundTemplates::kUiAtlas) : nullptr;
  if (!ui) return;
  for (const char* set : RoundTemplates::kUiArtSets) ui->DecodeEarly(set);
}

void BuildGameFindDifferenceScene(Scene& scene) {
  // The screen before this one has gone: the UI art only it showed (the home map's) is let go
  // before the pictures decode beside it.
  if (SpriteAtlas* ui = Graphics::Of(scene.GetWorld()).LoadedAtlas(RoundTemplates::kUiAtlas))
    ui->ReleaseUnusedOutside(
        {std::begin(RoundTemplates::kUiArtSets), std::end(RoundTemplates::kUiArtSets)});
  // The stage's pictures decode while the screen is built (which waits for the UI art).
  if (const std::any* data = Ovix::View::Manager::RequestedData(scene.Name()))
    if (const auto* given = std::any_cast<GameFindDifferenceController::SceneData>(data);
        given && given->stageData)
      Common::StageResLoader::DecodePicturesInBackground(*given->stageData);

  // Background: the screen's own camera, so the stack's black one steps aside.
  GameObject& background = scene.CreateObject("BackgroundCamera");
  // A culling mask of 0 makes this camera draw no objects: it only fills the screen with the
  // background colour. Its depth of -10 puts it ahead of the effect camera's 50 in drawing order.
  auto& backgroundCamera = background.AddComponent<Camera>();
  backgroundCamera.depth = -10;
  backgroundCamera.cullingMask = 0;
  backgroundCamera.backgroundColor = kBackground;

  // Each copy has its own layer, so that each picture camera can be given just its own copy to
  // show.
  GameObject& first = PictureCopy(scene, "Picture1", kFirstPictureLayer);
  GameObject& second = PictureCopy(scene, "Picture2", kSecondPictureLayer);

  // The first camera takes pinches and drags anywhere off the HUD; the second copies it, so both
  // copies always show the same part of the picture.
  Camera& camera1 = PictureCamera(scene, "PictureCamera1", kFirstPictureLayer, 1,
                                  kPictureBackground, kPictureViewSize);
  // The layout later sets this component's reference size from the picture and calls its Init;
  // until then the camera has the starting view size passed to PictureCamera.
  auto& fit = camera1.GetGameObject().AddComponent<CameraScreenResolution>();
  fit.m_Camera = &camera1;
  auto& zoom = camera1.GetGameObject().AddComponent<PinchZoomCameraSmooth>();
  // The camera's viewport covers only one of the two pictures. Without this, and the same setting
  // on the drag below, a gesture begun over the other picture would not count.
  zoom.RequireStartInCamera = false;
  zoom.Dampening = 14;
  auto& follow = camera1.GetGameObject().AddComponent<ZoomFollowsScreenFit>();
  follow.screenResolution = &fit;
  follow.pinchZoom = &zoom;
  auto& drag = camera1.GetGameObject().AddComponent<DragCamera>();
  drag.RequireStartInCamera = false;
  // Checks against the first copy only. That is enough for both views, as the second camera takes
  // its view from the first.
  auto& bounds = camera1.GetGameObject().AddComponent<SpriteRectBoundPositionChecker>();
  bounds.m_Camera = &camera1;
  bounds.pictureRenderer = first.GetComponent<SpriteRenderer>();
  bounds.dragCamera = &drag;
  bounds.pinchZoom = &zoom;
  Camera& camera2 = PictureCamera(scene, "PictureCamera2", kSecondPictureLayer, 2,
                                  kPictureBackground, kPictureViewSize);
  camera2.GetGameObject().AddComponent<CameraMimic>().sourceCamera = &camera1;
  zoom.linkedViews.emplace_back(&camera2);

  GameObject& effectCameraObject = scene.CreateObject("EffectCamera");
  effectCameraObject.GetTransform().SetPosition({0, 0, -10});
  auto& effectCamera = effectCameraObject.AddComponent<Camera>();
  // Drawn late and without clearing, so the effects appear on top of what the earlier cameras
  // drew. The mask limits it to the effect layer, which keeps the pictures from being drawn again.
  effectCamera.depth = 50;
  effectCamera.clearFlags = CameraClear::Nothing;
  effectCamera.cullingMask = LayerBit(kEffectLayer);
  GameObject& effects = scene.CreateObject("Effects");
  effects.SetLayer(kEffectLayer);

  GameObject& hand = scene.CreateObject("HintHand");
  // Has to come before the rules are wired below, which fetch the DragGuide from this object.
  BuildHintHand(hand, kPuzzleItemLayer);

  GameObject& stage = scene.CreateObject("PictureStage");
  auto& pictureSetup = stage.AddComponent<Common::StagePictureSetup>();
  // The templates here and on the rules are functions that build their content onto an object
  // handed to them, so a new kind of look needs only another function.
  pictureSetup.hiddenObjectTemplate = [](GameObject& root) {
    Common::BuildHiddenObject(root, kPuzzleItemLayer);
  };
  // Renderers and hitboxes are listed in the same order, first copy then second; keep the two
  // arrays in step. The hitboxes are found by the child name "Hitbox", so renaming that child
  // breaks the link.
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

  // Added and assigned to gameControl before BuildTopBar is called, which looks there for the
  // rules that drive the timer text.
  auto& ruler = root.AddComponent<FindDifferenceGameRuler>();
  controller.gameControl = &ruler;
  ruler.pictureSetup = &pictureSetup;
  // A bit mask, unlike the plain layer number that the builders of the hint hand and the reveal
  // marker take.
  ruler.puzzleItemLayer = LayerBit(kPuzzleItemLayer);
  ruler.m_Cameras = {&camera1, &camera2};
  ruler.dragGuide = hand.GetComponent<DragGuide>();
  ruler.effectLayer = &effects;
  ruler.effectCamera = &effectCamera;
  ruler.wantedEntryTemplate = Common::BuildWantedEntry;
  ruler.timeTextTemplate = BuildFloatingTimeText;
  ruler.wrongMarkTemplate = BuildWrongMark;
  // Trails and bursts go on the effect layer, the one layer the effect camera draws.
  ruler.starTrailTemplate = [](GameObject& o) { BuildStarTrail(o, kEffectLayer); };
  ruler.starBurstTemplate = [](GameObject& o) { BuildStarBurst(o, kEffectLayer); };
  ruler.revealMarkerTemplate = [](GameObject& o) { BuildRevealMarker(o, kPuzzleItemLayer); };

  GameObject& canvasObject = root.CreateChild("Canvas");
  canvasObject.SetLayer(Ovix::View::ManagerObject::kUiLayer);
  auto& canvas = canvasObject.AddComponent<Canvas>();
  auto& scaler = canvasObject.AddComponent<CanvasScaler>();
  // The bars and overlays below are placed relative to this object, so it needs its RectTransform
  // before they are created.
  EnsureRectTransform(canvasObject);
  controller.SetCanvas(&canvas);
  ruler.hostCanvas = &canvas;

  // Made before the bars, so it comes ahead of them among the canvas's children. It stretches over
  // the whole canvas, so a mark can be put anywhere on the screen.
  RectTransform& wrongMarks = Rect(canvasObject, "WrongMarks", {0, 0}, {1, 1});
  ruler.wrongMarkContainer = &wrongMarks;

  auto& layout = root.AddComponent<GameFindDifferenceLayout>();
  // Anchored along the top edge with no height of its own; the bar gets its real size when the
  // layout's PlaceBar runs. The same goes for the wanted bar at the bottom.
  RectTransform& topBar = Rect(canvasObject, "TopBar", {0, 1}, {1, 1});
  BuildTopBar(topBar, controller, layout);

  RectTransform& bottomBar = Rect(canvasObject, "WantedBar", {0, 0}, {1, 0});
  layout.wantedPanel = &AddImage(bottomBar, "Panel_White", {1, 1, 1, 0.95f}, false);
  // Must cover the bar exactly: the layout works out each wanted box relative to the bar's
  // rectangle, though the boxes are children of this list. An inset here would shift them all.
  RectTransform& wanted = Rect(bottomBar.GetGameObject(), "WantedList", {0, 0}, {1, 1});
  ruler.wantedListContainer = &wanted.GetGameObject();
  // Built after the wanted list, so that it lies over the list when the controller shows it.
  BuildRevealBar(bottomBar, controller);

  BuildDebugButtons(canvasObject, controller);
  // Created last on the canvas, so that its dimmed overlay lies over the HUD as well as the
  // pictures.
  BuildUnavailableMessage(canvasObject, controller);

  // The remaining references of the layout; BuildTopBar has already set those of the HUD. The
  // layout skips what is unset, so a line left out here shows up as a part that is never placed,
  // not as a crash.
  layout.scaler = &scaler;
  layout.topBar = &topBar;
  layout.bottomBar = &bottomBar;
  layout.wantedList = &wanted;
  layout.mainPicture = first.GetComponent<SpriteRenderer>();
  // The order counts: the layout gives rectangle 0 to the first camera and rectangle 1 to the
  // second, and looks for the zoom component on the first.
  layout.pictureCameras = {&camera1, &camera2};
  layout.screenFit = &fit;
  layout.effectCamera = &effectCamera;
  controller.layout = &layout;
}

}  // namespace QuarvFindDifference::Gameplay

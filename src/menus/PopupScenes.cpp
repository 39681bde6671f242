/*
 * Assembles four overlay scenes in code: two message boxes, the settings pop-up and the loading
 * shade. Each builder makes a root with its controller and a canvas, then links the controller to
 * what it drives. The message boxes share BuildMessageBox and differ in their MessageLook and the
 * ad sign. Their texts, visible buttons and click handlers are settled later, when
 * PopupController::OnActive runs. Animation and controller point at each other, and the builder
 * has to set both links.
 */
#include "menus/PopupScenes.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "menus/ButtonAudio.h"
#include "menus/LoadingController.h"
#include "menus/LoadingSpinner.h"
#include "menus/PopupController.h"
#include "menus/PopupMotion.h"
#include "menus/SettingControls.h"
#include "menus/SettingPopupController.h"
#include "menus/UiKit.h"
#include "menus/WatchAdPopupController.h"
#include "screenstack/SceneDefaultAnimation.h"

namespace MenuScenes {

using namespace Engine;
using UiKit::AddImage;
using UiKit::AddText;
using UiKit::Box;
using UiKit::MakeButton;
using UiKit::Rect;
using Animation = Ovix::View::SceneDefaultAnimation;

namespace {

// Sized in canvas units for a 1080-unit-wide portrait canvas; the canvas blends width and
// height, so the same box keeps a margin on a landscape window (1080 units high) too.
constexpr Vec2 kBoxSize{900, 760};
constexpr Vec2 kWideButton{480, 160};
constexpr Vec2 kPairButton{370, 160};
constexpr float kButtonY = 70 + 80;  // centre above the box's bottom edge

// The box pops in with a slight overshoot and shrinks away.
GameObject& PopupBox(GameObject& canvas, Ovix::View::Controller& controller, Vec2 size,
                     const char* face) {
  // BuildWatchAdPopup finds the box by this name, so the two must match.
  RectTransform& box = Box(canvas, "PopupBox", {0.5f, 0.5f}, {0, 0}, size);
  AddImage(box, face, {0.98f, 0.95f, 0.88f, 1});
  box.GetGameObject().AddComponent<CanvasGroup>();
  auto& animation = box.GetGameObject().AddComponent<Animation>();
  animation.m_AnimationType = Animation::AnimationType::Scale;
  animation.m_ShowEaseType = Ovix::View::Tweener::EaseType::easeOutBack;
  animation.m_HideEaseType = Ovix::View::Tweener::EaseType::easeInBack;
  animation.m_Controller = &controller;
  controller.Animation = &animation;
  // PopupMotion::designed is left at its default, Scale, the type set above. A box given another
  // type here must set designed too, or PopupMotion puts Scale back while the animation is idle.
  box.GetGameObject().AddComponent<PopupMotion>().animation = &animation;
  return box.GetGameObject();
}

// A ribbon across the top edge of the box holding the title.
Text& TitleRibbon(GameObject& box, const char* face, float boxHeight) {
  RectTransform& ribbon = Box(box, "TitleBar", {0.5f, 1}, {0, -10}, {620, 140});
  AddImage(ribbon, face, {0.3f, 0.5f, 0.85f, 1}, false);
  RectTransform& label = Rect(ribbon.GetGameObject(), "Title", {0, 0}, {1, 1}, {30, 16}, {-30, -6});
  Text& title = AddText(label, "NOTICE", 66, UiKit::kWhite, TextAnchor::MiddleCenter, true);
  title.bestFit = true;
  title.minSize = 36;
  title.maxSize = 66;
  (void)boxHeight;
  return title;
}

// The offsets are margins to the box's edges, so the text area follows the box's size. Best fit
// then picks a text size from 26 to 58.
Text& Body(GameObject& box, Vec2 offsetMin, Vec2 offsetMax) {
  RectTransform& rect = Rect(box, "Message", {0, 0}, {1, 1}, offsetMin, offsetMax);
  Text& text = AddText(rect, "", 56, UiKit::kInk, TextAnchor::MiddleCenter, true);
  text.bestFit = true;
  text.minSize = 26;
  text.maxSize = 58;
  text.lineSpacing = 1.1f;
  // A message too long even at the smallest size stays inside the box, off the buttons.
  text.clipToRect = true;
  return text;
}

void TapSound(Button& button) {
  button.GetGameObject().AddComponent<ButtonAudio>();
}

// Root, canvas and the transparent tap catcher above the stack's dimming layer.
template <typename C>
C& PopupRoot(Scene& scene, const char* name, GameObject*& canvasOut) {
  GameObject& root = scene.CreateObject(name);
  auto& controller = root.AddComponent<C>();
  GameObject& canvas = UiKit::MakeCanvas(root);
  controller.SetCanvas(canvas.GetComponent<Canvas>());
  canvasOut = &canvas;
  return controller;
}

// An invisible button over the full canvas: its image has no sprite and zero alpha and is there to
// be hit, and a pressed scale of 1 keeps it from shrinking under the finger.
// PopupController::OnBackgroundTap decides whether the tap counts.
void BackgroundCatcher(GameObject& canvas, PopupController& controller) {
  RectTransform& rect = Rect(canvas, "PopupBackground", {0, 0}, {1, 1});
  Image& catcher = AddImage(rect, "", {0, 0, 0, 0});
  auto& button = rect.GetGameObject().AddComponent<Button>();
  button.targetGraphic = &catcher;
  button.pressedScale = 1;
  button.onClick.Add([&controller] { controller.OnBackgroundTap(); }, &controller);
}

// The parts in which the message boxes differ. okFace and yesIcon dress both the OK and the yes
// button, so the positive choice looks the same in either kind of box. Filled by position, so the
// order of the fields matters.
struct MessageLook {
  const char* boxFace;
  const char* ribbonFace;
  const char* okFace;
  const char* noFace;
  const char* yesIcon;  // empty for none
  const char* yesLabel;
  const char* noLabel;
  float bodyTop;  // space kept free under the ribbon
};

// Makes all three buttons for either kind of box; OnActive later shows OK alone or yes and no
// together. The catcher goes in first, so the box comes after it among the canvas's children and
// lies over it.
void BuildMessageBox(PopupController& controller, GameObject& canvas, const MessageLook& look) {
  BackgroundCatcher(canvas, controller);
  GameObject& box = PopupBox(canvas, controller, kBoxSize, look.boxFace);
  controller.m_Title = &TitleRibbon(box, look.ribbonFace, kBoxSize.y);
  // The text area starts 250 above the box's bottom, 20 above the buttons' top edge at 150 + 80 =
  // 230. With bodyTop 130 it is 760 - 250 - 130 = 380 high, with 300 it is 210.
  controller.m_Text = &Body(box, {70, kButtonY + 100}, {-70, -look.bodyTop});

  Button& ok = MakeButton(box, "OkButton", {0.5f, 0}, {0, kButtonY}, kWideButton, "OK", look.okFace,
                          look.yesIcon);
  // 185 + 20 = 205: yes spans -390 to -20 and no 20 to 390 from the middle, a gap of 40 with 60
  // left at the box's sides.
  const float pairX = kPairButton.x / 2 + 20;
  Button& yes = MakeButton(box, "YesButton", {0.5f, 0}, {-pairX, kButtonY}, kPairButton,
                           look.yesLabel, look.okFace, look.yesIcon);
  Button& no = MakeButton(box, "NoButton", {0.5f, 0}, {pairX, kButtonY}, kPairButton, look.noLabel,
                          look.noFace);
  controller.m_OkButton = &ok;
  controller.m_YesButton = &yes;
  controller.m_NoButton = &no;
  // An OK box until data says otherwise.
  yes.GetGameObject().SetActive(false);
  no.GetGameObject().SetActive(false);
}

}  // namespace

void BuildPopup(Scene& scene) {
  GameObject* canvas = nullptr;
  auto& controller = PopupRoot<PopupController>(scene, POPUP_SCENE_NAME, canvas);
  BuildMessageBox(
      controller, *canvas,
      {"Panel_Cream", "Panel_Blue", "Button_Green", "Button_Red", "", "YES", "NO", 130});
}

void BuildWatchAdPopup(Scene& scene) {
  GameObject* canvas = nullptr;
  auto& controller = PopupRoot<WatchAdPopupController>(scene, WATCH_AD_POPUP_SCENE_NAME, canvas);
  BuildMessageBox(controller, *canvas,
                  {"Panel_Cream", "Panel_Purple", "Button_Orange", "Button_Blue", "AdIcon", "WATCH",
                   "NO", 300});
  // The ad sign under the ribbon tells at a glance what yes costs.
  GameObject& box = *canvas->Find("PopupBox");
  // Spans 140 to 290 below the top edge: under the ribbon, which ends at 80, and above the text,
  // which starts at 300.
  RectTransform& icon = Box(box, "AdSign", {0.5f, 1}, {0, -215}, {150, 150});
  AddImage(icon, "AdIcon", {0.95f, 0.6f, 0.2f, 1}, false).preserveAspect = true;
}

void BuildSettingPopup(Scene& scene) {
  GameObject& root = scene.CreateObject(SETTINGPOPUP_SCENE_NAME);
  auto& controller = root.AddComponent<SettingPopupController>();
  GameObject& canvas = UiKit::MakeCanvas(root);
  controller.SetCanvas(canvas.GetComponent<Canvas>());

  // Space kept for the ribbon above the controls. The columns run from 50 above the bottom to 150
  // below the top, so they are Height() + 20 high.
  constexpr float kTop = 150;
  const Vec2 size{900, kTop + SettingControls::Height() + 70};
  // Taller than a landscape screen's 1080 units: the canvas scales so that the box fits.
  auto& fit = UiKit::FitToScreen(canvas, {size.x + 80, size.y + 200});
  GameObject& box = PopupBox(canvas, controller, size, "Panel_Cream");
  fit.card = box.GetComponent<RectTransform>();
  Text& title = TitleRibbon(box, "Panel_Green", size.y);
  title.SetText("SETTINGS");
  controller.m_Title = &title;

  Ref<SettingPopupController> self = &controller;
  RectTransform& column = Rect(box, "Controls", {0, 0}, {1, 1}, {50, 50}, {-50, -kTop});
  controller.m_Controls = &column.GetGameObject();
  SettingControls::Build(column.GetGameObject(), [self] {
    if (self) self->ShowAccessibility(true);
  });
  // Covers the same rectangle as Controls, so the two must not be active together; this one starts
  // hidden, and the callbacks ask the controller to swap them.
  RectTransform& options =
      Rect(box, "AccessibilityControls", {0, 0}, {1, 1}, {50, 50}, {-50, -kTop});
  controller.m_AccessibilityControls = &options.GetGameObject();
  SettingControls::BuildAccessibility(options.GetGameObject(), [self] {
    if (self) self->ShowAccessibility(false);
  });
  options.GetGameObject().SetActive(false);

  // A round close button on the box's top-right corner.
  RectTransform& closeRect = Box(box, "CloseButton", {1, 1}, {-20, -20}, {130, 130});
  Image& face = AddImage(closeRect, "ButtonRound_Red", {0.9f, 0.35f, 0.3f, 1});
  RectTransform& cross = Rect(closeRect.GetGameObject(), "Icon", {0.24f, 0.26f}, {0.76f, 0.8f});
  AddImage(cross, "Close", UiKit::kWhite, false).preserveAspect = true;
  auto& close = closeRect.GetGameObject().AddComponent<Button>();
  close.targetGraphic = &face;
  close.pressedScale = 0.92f;
  close.onClick.Add([&controller] { controller.OnCloseButton(); }, &controller);
  TapSound(close);
  controller.m_CloseGroup = &closeRect.GetGameObject().AddComponent<CanvasGroup>();
}

void BuildLoading(Scene& scene) {
  GameObject& root = scene.CreateObject(LOADING_SCENE_NAME);
  auto& controller = root.AddComponent<LoadingController>();
  GameObject& canvas = UiKit::MakeCanvas(root);
  controller.SetCanvas(canvas.GetComponent<Canvas>());
  // Takes every tap while it is up.
  RectTransform& dim = Rect(canvas, "LoadingShade", {0, 0}, {1, 1}, {-2, -2}, {2, 2});
  // The panel and the dots are added with raycast off, so a tap on them lands on this shade too.
  AddImage(dim, "", {0.05f, 0.06f, 0.12f, 0.6f});
  auto& animation = dim.GetGameObject().AddComponent<Ovix::View::SceneAnimation>();
  animation.m_Controller = &controller;
  controller.Animation = &animation;

  RectTransform& panel = Box(dim.GetGameObject(), "LoadingPanel", {0.5f, 0.5f}, {0, 0}, {420, 420});
  AddImage(panel, "Panel_Dark", {0.12f, 0.13f, 0.22f, 0.92f}, false);
  RectTransform& wheel = Box(panel.GetGameObject(), "Spinner", {0.5f, 0.5f}, {0, 40}, {220, 220});
  wheel.GetGameObject().AddComponent<LoadingSpinner>();
  constexpr int kDots = 8;
  // The dots stand 45 degrees apart on a circle of radius 90 and grow from 34 to 62 units, like a
  // tail behind the last one. For i = 2 the angle is 90 degrees, the place (0, 90) and the size
  // 42.
  for (int i = 0; i < kDots; ++i) {
    const float angle = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / kDots;
    const float size = 34 + 4.0f * static_cast<float>(i);
    RectTransform& dot = Box(wheel.GetGameObject(), "Dot", {0.5f, 0.5f},
                             {90 * std::cos(angle), 90 * std::sin(angle)}, {size, size});
    Image& image = AddImage(dot, "Star_On", {1, 0.8f, 0.3f, 1}, false);
    image.preserveAspect = true;
    // Dividing by kDots - 1 lets the last dot reach full opacity: 0.25 at i = 0, 0.25 + 0.75 * 7 /
    // 7 = 1 at i = 7. Set after AddImage, so it replaces the alpha given there.
    image.color.a = 0.25f + 0.75f * static_cast<float>(i) / (kDots - 1);
  }
  RectTransform& label = Box(panel.GetGameObject(), "LoadingText", {0.5f, 0}, {0, 75}, {400, 80});
  AddText(label, "Loading...", 52, UiKit::kWhite, TextAnchor::MiddleCenter, true);
}

void RegisterPopupScenes(World& world) {
  world.RegisterScene(POPUP_SCENE_NAME, BuildPopup);
  world.RegisterScene(WATCH_AD_POPUP_SCENE_NAME, BuildWatchAdPopup);
  world.RegisterScene(SETTINGPOPUP_SCENE_NAME, BuildSettingPopup);
  world.RegisterScene(LOADING_SCENE_NAME, BuildLoading);
}

}  // namespace MenuScenes

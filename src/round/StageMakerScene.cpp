/*
 * Builds the stage maker's screen in code: first the cameras and the two picture copies, then the
 * stage that holds the differences, then the controller with its tools, and last the canvas of
 * inputs, buttons and lists. Small helpers place a rectangle and put an image or text on it, and
 * the builder stores the resulting inputs and texts in the controller's fields. Button clicks call
 * the controller's methods. The order matters because later steps take references to earlier
 * objects: the stage needs the picture copies, and the layout needs the frames, the cameras and
 * the controller.
 */
#include "round/StageMakerScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/ButtonAudio.h"
#include "round/DifferenceFlash.h"
#include "round/EditOutline.h"
#include "round/PictureCopyObjects.h"
#include "round/PictureEditTool.h"
#include "round/PictureStageTemplates.h"
#include "round/RoundLayers.h"
#include "round/RoundTemplates.h"
#include "round/StageMakerFindDifferenceController.h"
#include "round/StageMakerLayout.h"
#include "round/StagePictureSetup.h"
#include "screenstack/ManagerObject.h"
#include "screenstack/SceneDefaultAnimation.h"

namespace QuarvFindDifference::Common {

using namespace Engine;
using Gameplay::kFirstPictureLayer;
using Gameplay::kPuzzleItemLayer;
using Gameplay::kSecondPictureLayer;
using Gameplay::LayerBit;
using Gameplay::PictureCamera;
using Gameplay::PictureCopy;

namespace {

constexpr Color kInk{0.22f, 0.17f, 0.13f, 1};
constexpr Color kSoftInk{0.45f, 0.39f, 0.33f, 1};
constexpr Color kBackground{0.93f, 0.89f, 0.80f, 1};
constexpr Color kPanel{0.99f, 0.97f, 0.92f, 1};
constexpr float kPictureViewSize = 3.8f;  // half the height the picture cameras show
constexpr Color kPictureBackground{0.80f, 0.76f, 0.68f, 1};
// The right side starts 16 units after the panel, so a wider panel makes the pictures and lists
// narrower.
constexpr float kPanelWidth = 620;
// Room on the left for the development build's debug switch, which sits on every screen's edge.
constexpr float kPanelLeft = 104;
// Default height of labels, inputs and buttons. The rows' y positions are written out separately
// and don't follow it: a row at 92 ends at 152 and the next starts at 168, but the file inputs at
// 288 and 360 would overlap once this went above 72.
constexpr float kRowHeight = 60;

// The result may be null when the atlas has no such sprite; AddImage then paints its fallback
// colour instead.
SpritePtr UiSprite(World& world, const char* name) {
  return Graphics::Of(world).FindAtlasSprite(RoundTemplates::kUiAtlas, name);
}

// A rectangle placed from the top-left corner of its parent, in canvas units.
RectTransform& Box(GameObject& parent, const char* name, float x, float y, float w, float h) {
  GameObject& object = parent.CreateChild(name);
  object.SetLayer(Ovix::View::ManagerObject::kUiLayer);
  auto& rect = object.AddComponent<RectTransform>();
  rect.SetAnchors({0, 1}, {0, 1});
  rect.pivot = {0, 1};
  // Callers count y downwards from the parent's top edge, while the rectangle's own y axis points
  // up, hence the minus: y = 92 becomes -92.
  rect.anchoredPosition = {x, -y};
  rect.sizeDelta = {w, h};
  return rect;
}

// Stretches a child over its whole parent, so it follows the parent's size. The offsets are insets
// from the lower-left and upper-right corners, so an inset needs a positive offsetMin and a
// negative offsetMax: {16, 4} and {-16, -4} leave 16 units at the sides and 4 above and below.
RectTransform& Fill(GameObject& parent, const char* name, Vec2 offsetMin = {},
                    Vec2 offsetMax = {}) {
  GameObject& object = parent.CreateChild(name);
  object.SetLayer(Ovix::View::ManagerObject::kUiLayer);
  auto& rect = object.AddComponent<RectTransform>();
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetOffsetMin(offsetMin);
  rect.SetOffsetMax(offsetMax);
  return rect;
}

Image& AddImage(RectTransform& rect, SpritePtr sprite, Color fallback, bool raycast = true) {
  auto& image = rect.GetGameObject().AddComponent<Image>();
  image.sprite = sprite;
  // The colour tints the sprite, so art gets white to keep its own colours. The fallback is used
  // just when there is no sprite, which leaves a plain coloured rectangle.
  image.color = sprite ? Color{1, 1, 1, 1} : fallback;
  // A sprite with a border is drawn sliced, so its corners keep their shape when the box is much
  // wider than the art.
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
  // Text lies on top of buttons and input fields; if it caught the pointer, it would take clicks
  // meant for the control beneath.
  text.raycastTarget = false;
  return text;
}

Text& Label(GameObject& parent, const char* name, const std::string& value, float x, float y,
            float w, float h = kRowHeight, float size = 30) {
  return AddText(Box(parent, name, x, y, w, h), value, size, kInk, TextAnchor::MiddleLeft, true);
}

// An input is three objects: the box with its image and InputField, and two children filling it,
// one for the typed text and one for the hint. Both children have the same insets, so typed text
// starts where the hint did.
InputField& Input(World& world, GameObject& parent, const char* name, const std::string& hint,
                  float x, float y, float w) {
  RectTransform& rect = Box(parent, name, x, y, w, kRowHeight);
  AddImage(rect, UiSprite(world, "Panel_Inset"), {0.97f, 0.95f, 0.9f, 1});
  auto& field = rect.GetGameObject().AddComponent<InputField>();
  Text& text = AddText(Fill(rect.GetGameObject(), "Text", {16, 4}, {-16, -4}), "", 30, kInk,
                       TextAnchor::MiddleLeft);
  text.wrap = false;
  // Markup characters in typed text, such as angle brackets in a name, are shown as they are
  // instead of being read as formatting.
  text.richText = false;
  Text& placeholder = AddText(Fill(rect.GetGameObject(), "Placeholder", {16, 4}, {-16, -4}), hint,
                              28, {0.6f, 0.55f, 0.5f, 1}, TextAnchor::MiddleLeft);
  placeholder.wrap = false;
  field.textComponent = &text;
  field.placeholder = &placeholder;
  return field;
}

Button& MakeButton(World& world, GameObject& parent, const char* name, const std::string& caption,
                   float x, float y, float w, const char* art, float h = kRowHeight) {
  RectTransform& rect = Box(parent, name, x, y, w, h);
  Image& face = AddImage(rect, UiSprite(world, art), {0.35f, 0.62f, 0.85f, 1});
  auto& button = rect.GetGameObject().AddComponent<Button>();
  // The face image is the graphic the button acts on, so it has to exist before the button is
  // wired.
  button.targetGraphic = &face;
  button.pressedScale = 0.95f;
  Text& text = AddText(Fill(rect.GetGameObject(), "Label", {14, 4}, {-14, -8}), caption, 28,
                       {1, 1, 1, 1}, TextAnchor::MiddleCenter, true);
  text.wrap = false;
  // Captions stay on one line and shrink to fit, so a longer caption needs no wider button.
  text.bestFit = true;
  rect.GetGameObject().AddComponent<ButtonAudio>();
  return button;
}

// A titled list on the right, under the pictures.
Text& ListColumn(World& world, GameObject& parent, const char* name, const std::string& title,
                 float x, float y, float w, float h) {
  RectTransform& box = Box(parent, name, x, y, w, h);
  // The list's background lets the pointer through, unlike the panel's, since nothing in a list
  // can be clicked.
  AddImage(box, UiSprite(world, "Panel_White"), kPanel, false);
  AddText(Box(box.GetGameObject(), "Title", 20, 12, w - 40, 44), title, 30, kInk,
          TextAnchor::MiddleLeft, true);
  // The items start 62 units down, below the title, and the height h - 76 leaves 14 units at the
  // bottom. The list has no scrolling: a box 607 high gives the items about 531.
  Text& list = AddText(Box(box.GetGameObject(), "Items", 20, 62, w - 40, h - 76), "", 22, kInk,
                       TextAnchor::UpperLeft);
  list.richText = false;
  return list;
}

}  // namespace

void BuildStageMakerScene(Scene& scene) {
  World& world = scene.GetWorld();
  GameObject& background = scene.CreateObject("BackgroundCamera");
  auto& backgroundCamera = background.AddComponent<Camera>();
  // With an empty culling mask this camera draws no objects, just its background colour. The low
  // depth puts it behind the picture cameras, so it fills the window around their frames.
  backgroundCamera.depth = -10;
  backgroundCamera.cullingMask = 0;
  backgroundCamera.backgroundColor = kBackground;

  GameObject& first = PictureCopy(scene, "Picture1", kFirstPictureLayer);
  GameObject& second = PictureCopy(scene, "Picture2", kSecondPictureLayer);
  Camera& camera1 = PictureCamera(scene, "PictureCamera1", kFirstPictureLayer, 1,
                                  kPictureBackground, kPictureViewSize);
  Camera& camera2 = PictureCamera(scene, "PictureCamera2", kSecondPictureLayer, 2,
                                  kPictureBackground, kPictureViewSize);
  // The template below is stored and can run after this function has returned, so it captures this
  // Ref by value rather than referring to a local.
  Ref<Camera> outlineCamera = &camera1;

  GameObject& stage = scene.CreateObject("PictureStage");
  auto& pictureSetup = stage.AddComponent<StagePictureSetup>();
  // Runs on the root object of a new difference: first the usual hidden object is built in edit
  // mode, then an outline is added that measures against the first picture's camera.
  pictureSetup.hiddenObjectTemplate = [outlineCamera](GameObject& root) {
    BuildHiddenObject(root, kPuzzleItemLayer, true);
    auto& outline = root.AddComponent<EditOutline>();
    outline.camera = outlineCamera;
  };
  pictureSetup.pictureRenderers = {first.GetComponent<SpriteRenderer>(),
                                   second.GetComponent<SpriteRenderer>()};
  // The hit boxes are looked up by name, so the child that PictureCopy makes must keep the name
  // "Hitbox".
  pictureSetup.pictureHitboxes = {first.Find("Hitbox"), second.Find("Hitbox")};
  // As a child of the first picture, this layer shares that picture's position and scale. It uses
  // the same layer as the differences, and the controller gets that layer number below for its
  // outlines.
  GameObject& proposals = first.CreateChild("Proposals");
  proposals.SetLayer(kPuzzleItemLayer);

  GameObject& root = scene.CreateObject(STAGEMAKERFINDDIFFERENCE_SCENE_NAME);
  root.SetLayer(Ovix::View::ManagerObject::kUiLayer);
  auto& controller = root.AddComponent<StageMakerFindDifferenceController>();
  controller.FullScreen = true;
  // The controller gets the background camera, not a picture camera; the two picture cameras are
  // passed separately, as they are zoomed and refitted on their own.
  controller.SetCamera(&backgroundCamera);
  auto& animation = root.AddComponent<Ovix::View::SceneDefaultAnimation>();
  animation.m_AnimationType = Ovix::View::SceneDefaultAnimation::AnimationType::None;
  animation.m_Controller = &controller;
  controller.Animation = &animation;
  controller.pictureSetup = &pictureSetup;
  controller.pictureCameras = {&camera1, &camera2};
  controller.proposalLayer = &proposals;
  controller.outlineLayer = kPuzzleItemLayer;

  auto& tool = root.AddComponent<PictureEditTool>();
  tool.cameras = {&camera1, &camera2};
  tool.pictureSetup = &pictureSetup;
  controller.editTool = &tool;
  auto& flash = root.AddComponent<DifferenceFlash>();
  flash.firstPicture = first.GetComponent<SpriteRenderer>();
  flash.secondPicture = second.GetComponent<SpriteRenderer>();
  // Flashing starts switched off and is toggled from the Flash button through the controller.
  flash.SetEnabled(false);
  controller.differenceFlashAnimator = &flash;

  GameObject& canvasObject = root.CreateChild("Canvas");
  canvasObject.SetLayer(Ovix::View::ManagerObject::kUiLayer);
  canvasObject.AddComponent<Canvas>();
  auto& scaler = canvasObject.AddComponent<CanvasScaler>();
  scaler.referenceResolution = {1920, 1080};
  // Window width and height count equally in the canvas scale. The sizes below are in units of a
  // 1920 x 1080 canvas, and the canvas differs from that size when the window has another shape.
  scaler.matchWidthOrHeight = 0.5f;
  EnsureRectTransform(canvasObject);
  controller.SetCanvas(canvasObject.GetComponent<Canvas>());

  // The panel of inputs and buttons.
  RectTransform& panelRect = Box(canvasObject, "Panel", kPanelLeft, 12, kPanelWidth, 1056);
  // Replaces the top-left placement that Box made: the panel now hangs on the left edge and
  // stretches with the canvas height. A height of -24 means 24 less than the canvas, so at 1080 it
  // is 1056, with 12 units free above and below.
  panelRect.SetAnchors({0, 0}, {0, 1});
  panelRect.pivot = {0, 0.5f};
  panelRect.anchoredPosition = {kPanelLeft, 0};
  panelRect.sizeDelta = {kPanelWidth, -24};
  AddImage(panelRect, UiSprite(world, "Panel_White"), kPanel);
  GameObject& panel = panelRect.GetGameObject();
  // The content is 620 - 2 * 28 = 564 wide. Buttons that end a row start at x + 430 and take the
  // remaining 134, so they absorb a change of panel width.
  const float x = 28, w = kPanelWidth - 2 * x;
  AddText(Box(panel, "Title", x, 18, w, 60), "Stage maker", 44, kInk, TextAnchor::MiddleLeft, true);

  Label(panel, "StoryLabel", "Story", x, 92, 90);
  controller.storyIdInput = &Input(world, panel, "StoryInput", "no.", x + 92, 92, 100);
  Label(panel, "OrderLabel", "Order", x + 212, 92, 90);
  controller.stageIdInput = &Input(world, panel, "OrderInput", "no.", x + 304, 92, 110);
  // The click passes an empty string, not the text of either field. Here and below, the lambdas
  // capture a reference to the controller component itself, so they remain valid after this
  // function returns for as long as the component lives.
  MakeButton(world, panel, "OpenButton", "Open", x + 430, 92, w - 430, "Button_Blue")
      .onClick.Add([&controller] { controller.OnStageNameInputSubmit({}); }, &controller);

  Label(panel, "PictureLabel", "Picture", x, 168, 110);
  controller.pictureNameInput =
      &Input(world, panel, "PictureNameInput", "picture name", x + 112, 168, 302);
  MakeButton(world, panel, "ShowButton", "Show", x + 430, 168, w - 430, "Button_Blue")
      .onClick.Add(
          [&controller] {
            // The name is read at the moment of the click, and a missing input counts as an empty
            // name.
            controller.LoadPicture(controller.pictureNameInput
                                       ? controller.pictureNameInput->GetText()
                                       : std::string());
          },
          &controller);

  AddText(Box(panel, "PairHint", x, 244, w, 40),
          "Your pictures, from Pictures/ in the content folder:", 24, kSoftInk,
          TextAnchor::MiddleLeft);
  Label(panel, "OriginalLabel", "Original", x, 288, 130);
  controller.originalFileInput =
      &Input(world, panel, "OriginalFileInput", "e.g. Beach.png", x + 132, 288, w - 132);
  Label(panel, "ChangedLabel", "Changed", x, 360, 130);
  controller.changedFileInput =
      &Input(world, panel, "ChangedFileInput", "e.g. Beach changed.png", x + 132, 360, w - 132);
  MakeButton(world, panel, "FindButton", "Find the differences for me", x, 436, w, "Button_Green",
             70)
      .onClick.Add([&controller] { controller.OnLoadPairBtn(); }, &controller);

  Label(panel, "NameLabel", "Name", x, 530, 110);
  controller.objNameInput =
      &Input(world, panel, "DifferenceNameInput", "e.g. cup", x + 112, 530, 302);
  MakeButton(world, panel, "AddButton", "Add", x + 430, 530, w - 430, "Button_Blue")
      .onClick.Add(
          [&controller] {
            controller.AddHiddenObj(controller.objNameInput ? controller.objNameInput->GetText()
                                                            : std::string());
          },
          &controller);

  // Three buttons with two gaps of 12: (564 - 24) / 3 = 180 each, at x = 28, 220 and 412, so the
  // last one ends at 592, level with the content's right edge.
  const float third = (w - 24) / 3;
  MakeButton(world, panel, "AcceptAllButton", "Accept all", x, 612, third, "Button_Orange")
      .onClick.Add([&controller] { controller.AcceptAllProposals(); }, &controller);
  MakeButton(world, panel, "DeleteButton", "Delete", x + third + 12, 612, third, "Button_Red")
      .onClick.Add([&controller] { controller.DeleteSelected(); }, &controller);
  MakeButton(world, panel, "FlashButton", "Flash", x + 2 * (third + 12), 612, third, "Button_Blue")
      .onClick.Add([&controller] { controller.OnToggleDifferencesFlashAnimator(); }, &controller);

  const float half = (w - 16) / 2;
  MakeButton(world, panel, "SaveButton", "Save", x, 694, half, "Button_Green", 76)
      .onClick.Add([&controller] { controller.OnSaveBtn(); }, &controller);
  MakeButton(world, panel, "PlayButton", "Play", x + half + 16, 694, half, "Button_Green", 76)
      .onClick.Add([&controller] { controller.OnPlayBtn(); }, &controller);

  // Status and help share what is left above the panel's bottom rim (the panel is 1056 high at
  // 1080, and its rounded corners reach about 40 units in), each text shrinking to its box
  // rather than running over it.
  Text& status =
      AddText(Box(panel, "Status", x, 780, w - 12, 136), "", 26, kInk, TextAnchor::UpperLeft);
  status.richText = false;
  status.bestFit = true;
  status.maxSize = 26;
  status.minSize = 18;
  controller.statusText = &status;
  // Status ends at 780 + 136 = 916; help runs from 922 to 1006, which keeps it 50 units above the
  // rim at 1056.
  Text& help = AddText(Box(panel, "Help", x, 922, w - 20, 84),
                       "Drag a box to move it, its corner to resize it. Click a yellow box to "
                       "accept it. Delete removes the selected box. The wheel zooms; drag "
                       "elsewhere to look around.",
                       22, kSoftInk, TextAnchor::UpperLeft);
  help.bestFit = true;
  help.maxSize = 22;
  help.minSize = 16;

  // The right side: both pictures, then the lists.
  const float right = kPanelLeft + kPanelWidth + 16, rw = 1920 - right - 16;
  // With right = 740 and rw = 1164, a picture frame is (1164 - 16) / 2 = 574 wide and about 383
  // high, a 3:2 shape.
  const float pw = (rw - 16) / 2, ph = pw * 2 / 3;
  AddText(Box(canvasObject, "OriginalTitle", right, 10, pw, 44), "Original", 30, kInk,
          TextAnchor::MiddleLeft, true);
  AddText(Box(canvasObject, "ChangedTitle", right + pw + 16, 10, pw, 44), "Changed copy", 30, kInk,
          TextAnchor::MiddleLeft, true);
  // The frames have no image of their own. They mark the areas that the layout component gives to
  // the picture cameras.
  RectTransform& frame1 = Box(canvasObject, "PictureFrame1", right, 58, pw, ph);
  RectTransform& frame2 = Box(canvasObject, "PictureFrame2", right + pw + 16, 58, pw, ph);
  // The lists take the height left under the frames: they start at about 457 and are about 607
  // high, and three columns with two gaps of 16 are each about 377 wide.
  const float listY = 58 + ph + 16, listH = 1080 - listY - 16, lw = (rw - 32) / 3;
  controller.proposalsText = &ListColumn(world, canvasObject, "ProposalsList", "Proposed (yellow)",
                                         right, listY, lw, listH);
  controller.differencesText =
      &ListColumn(world, canvasObject, "DifferencesList", "Differences (green)", right + lw + 16,
                  listY, lw, listH);
  controller.problemsText = &ListColumn(world, canvasObject, "ProblemsList", "Problems",
                                        right + 2 * (lw + 16), listY, lw, listH);

  auto& layout = root.AddComponent<StageMakerLayout>();
  // Frames and cameras are paired by index, so both arrays must list the original first and the
  // changed copy second.
  layout.frames = {&frame1, &frame2};
  layout.cameras = {&camera1, &camera2};
  layout.controller = &controller;
}

}  // namespace QuarvFindDifference::Common

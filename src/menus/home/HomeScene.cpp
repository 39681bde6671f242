/*
 * Builds the object trees of two screens in code and connects their components by hand. Both start
 * the same way: a background camera, then a root with its controller, then a canvas that holds the
 * visible parts. BuildTabPage makes the scrolling tile list the screens share and returns pointers
 * into it, which the builders pass to the control that fills the list. The home screen adds bars,
 * tab buttons and a HomeLayout, which sets the same edges again while the screen runs, so the
 * sizes given here are its starting state.
 */
#include "menus/home/HomeScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "menus/ButtonAudio.h"
#include "menus/UiKit.h"
#include "menus/home/DailtStageSelectControl.h"
#include "menus/home/HomeController.h"
#include "menus/home/HomeLayout.h"
#include "menus/home/NotificationBadge.h"
#include "menus/home/ScrollRectEnsureVisible.h"
#include "menus/home/StageSelectControl.h"
#include "menus/home/StageSelectController.h"
#include "menus/home/StageTileTemplates.h"
#include "menus/home/SwitchTabMenu.h"
#include "menus/home/TileGridFitter.h"
#include "screenstack/ManagerObject.h"
#include "screenstack/SceneDefaultAnimation.h"

using namespace Engine;

namespace {

constexpr Color kBackground{0.99f, 0.93f, 0.82f, 1};
constexpr Color kHeading{0.24f, 0.2f, 0.35f, 1};
// These three equal HomeLayout::kTall. On the home screen HomeLayout rewrites the same edges in
// Awake and LateUpdate, so a change made here alone does not last there. The stage list has no
// HomeLayout, so its header keeps the height given here.
constexpr float kTopBar = 250;
constexpr float kBottomBar = 230;
constexpr float kHeader = 140;

// A culling mask of 0 selects no layer, so this camera gives the screen its background colour and
// draws no scene objects.
Camera& BackgroundCamera(Scene& scene) {
  GameObject& object = scene.CreateObject("BackgroundCamera");
  auto& camera = object.AddComponent<Camera>();
  camera.depth = -10;
  camera.cullingMask = 0;
  camera.backgroundColor = kBackground;
  return camera;
}

// Returns the controller and hands back the canvas object through `canvas`; the caller parents its
// parts to that object, not to the root. T must offer the controller members used here:
// FullScreen, SetCamera, Animation and SetCanvas.
template <typename T>
T& ScreenRoot(Scene& scene, const char* name, Camera& camera, GameObject*& canvas) {
  GameObject& root = scene.CreateObject(name);
  root.SetLayer(Ovix::View::ManagerObject::kUiLayer);
  auto& controller = root.AddComponent<T>();
  controller.FullScreen = true;
  controller.SetCamera(&camera);
  auto& animation = root.AddComponent<Ovix::View::SceneDefaultAnimation>();
  animation.m_AnimationType = Ovix::View::SceneDefaultAnimation::AnimationType::None;
  // Controller and animation refer to each other, so both links are set here, even though the
  // animation type is None.
  animation.m_Controller = &controller;
  controller.Animation = &animation;
  canvas = &UiKit::MakeCanvas(root);
  controller.SetCanvas(canvas->GetComponent<Canvas>());
  return controller;
}

// The star total in a pill: a lit star and the number.
Text& StarCounter(GameObject& parent, const std::string& name) {
  RectTransform& pill = UiKit::Box(parent, name, {1, 0.5f}, {-150, 0}, {270, 108});
  UiKit::AddImage(pill, "Panel_White", {1, 1, 1, 1}, false);
  RectTransform& star = UiKit::Box(pill.GetGameObject(), "Star", {0, 0.5f}, {62, 4}, {84, 84});
  UiKit::AddImage(star, "Star_On", {1, 0.8f, 0.2f, 1}, false).preserveAspect = true;
  // Starts 112 from the pill's left edge, to the right of the star.
  RectTransform& count =
      UiKit::Rect(pill.GetGameObject(), "Count", {0, 0}, {1, 1}, {112, 8}, {-24, -4});
  Text& text = UiKit::AddText(count, "0", 60, kHeading, TextAnchor::MiddleCenter, true);
  // The number shrinks from 60 down to 30 as it gets longer, so a large total still fits the pill.
  text.bestFit = true;
  text.minSize = 30;
  text.maxSize = 60;
  return text;
}

// Pointers into a page that the scene's objects own; nothing here is to be freed. The builders use
// them to fill in the controls' references.
struct TabPage {
  GameObject* page = nullptr;
  RectTransform* header = nullptr;
  RectTransform* view = nullptr;
  GameObject* grid = nullptr;
  ScrollRect* scroll = nullptr;
  Text* heading = nullptr;
  Text* counter = nullptr;
};

// A heading with its star counter above a vertically scrolling grid of tiles.
TabPage BuildTabPage(GameObject& parent, const std::string& name, const std::string& heading) {
  TabPage tab;
  RectTransform& page = UiKit::Rect(parent, name, {0, 0}, {1, 1});
  tab.page = &page.GetGameObject();

  RectTransform& header =
      UiKit::Rect(page.GetGameObject(), "Header", {0, 1}, {1, 1}, {0, -kHeader}, {0, 0});
  // The title stops 320 short of the right edge to leave room for the star pill, which is 270
  // wide.
  RectTransform& title =
      UiKit::Rect(header.GetGameObject(), "StoryName", {0, 0}, {1, 1}, {48, 0}, {-320, 0});
  tab.heading = &UiKit::AddText(title, heading, 64, kHeading, TextAnchor::MiddleLeft, true);
  tab.heading->bestFit = true;
  tab.heading->minSize = 34;
  tab.heading->maxSize = 64;
  tab.counter = &StarCounter(header.GetGameObject(), "StarCounter");
  tab.header = &header;

  // The viewport takes drags and wheel turns anywhere in the list, between the tiles too.
  RectTransform& view =
      UiKit::Rect(page.GetGameObject(), "ScrollView", {0, 0}, {1, 1}, {0, 0}, {0, -kHeader});
  // Fully transparent: it is there to take input and to give the mask its shape, which
  // showMaskGraphic keeps from being drawn.
  UiKit::AddImage(view, "", {1, 1, 1, 0}, true);
  view.GetGameObject().AddComponent<Mask>().showMaskGraphic = false;
  RectTransform& content = UiKit::Rect(view.GetGameObject(), "Content", {0, 1}, {1, 1});
  // Anchors and pivot are both at the top edge, so a change of height extends the list downward
  // and leaves its first row where it was.
  content.pivot = {0.5f, 1};
  content.sizeDelta = {0, 400};
  auto& grid = content.GetGameObject().AddComponent<GridLayoutGroup>();
  grid.padding = {36, 36, 24, 72};
  grid.spacing = {28, 34};
  grid.childAlignment = TextAnchor::UpperCenter;
  grid.fitContent = true;
  // The grid gets the same viewport as the ScrollRect below, so the cells it reports as shown and
  // the part scrolled into sight go by one rectangle.
  grid.viewport = &view;
  auto& fitter = content.GetGameObject().AddComponent<TileGridFitter>();
  fitter.grid = &grid;
  fitter.wholeRows = 2;
  auto& scroll = view.GetGameObject().AddComponent<ScrollRect>();
  scroll.content = &content;
  scroll.viewport = &view;
  scroll.horizontal = false;
  scroll.vertical = true;
  scroll.scrollSensitivity = 90;
  tab.grid = &content.GetGameObject();
  tab.view = &view;
  tab.scroll = &scroll;
  return tab;
}

// A tab button: a bright face when selected, a quiet one when not.
SwitchTabButton& TabButton(GameObject& parent, const std::string& name, const std::string& label,
                           Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
  RectTransform& rect = UiKit::Rect(parent, name, anchorMin, anchorMax, offsetMin, offsetMax);
  // The transparent image covers the whole button and takes the presses, while the two faces take
  // none. The button therefore responds the same whichever face is showing.
  Image& hit = UiKit::AddImage(rect, "", {1, 1, 1, 0}, true);
  auto& tab = rect.GetGameObject().AddComponent<SwitchTabButton>();
  struct Look {
    const char* name;
    const char* face;
    Color ink;
  };
  // Both faces fill the button, one over the other, with the same label. The sprite name decides
  // which is which: Button_Orange goes to onDisplay, the other to offDisplay. Changing that sprite
  // here means changing the comparison below as well.
  for (const Look& look : {Look{"OnDisplay", "Button_Orange", UiKit::kWhite},
                           Look{"OffDisplay", "Panel_Inset", {0.45f, 0.42f, 0.52f, 1}}}) {
    RectTransform& face = UiKit::Rect(rect.GetGameObject(), look.name, {0, 0}, {1, 1});
    UiKit::AddImage(face, look.face, {0.9f, 0.6f, 0.2f, 1}, false);
    RectTransform& caption =
        UiKit::Rect(face.GetGameObject(), "Label", {0, 0}, {1, 1}, {20, 14}, {-20, -6});
    Text& text = UiKit::AddText(caption, label, 62, look.ink, TextAnchor::MiddleCenter, true);
    text.bestFit = true;
    text.minSize = 30;
    text.maxSize = 62;
    (look.face == std::string("Button_Orange") ? tab.onDisplay : tab.offDisplay) =
        &face.GetGameObject();
  }
  auto& button = rect.GetGameObject().AddComponent<Button>();
  button.targetGraphic = &hit;
  button.pressedScale = 0.96f;
  // The handler keeps a Ref and tests it on each click, so a click does nothing once the Ref is
  // empty.
  Engine::Ref<SwitchTabButton> self = &tab;
  button.onClick.Add([self] {
    if (self) self->OnClick();
  });
  rect.GetGameObject().AddComponent<ButtonAudio>();
  return tab;
}

}  // namespace

// The parts come first and the components that tie them together last, since HomeLayout and
// SwitchTabMenu need pointers to the finished bars, pages and buttons.
void BuildHomeScene(Scene& scene) {
  Camera& camera = BackgroundCamera(scene);
  GameObject* canvas = nullptr;
  auto& home = ScreenRoot<HomeController>(scene, HOME_SCENE_NAME, camera, canvas);

  // Top bar: the title and the settings button.
  RectTransform& top = UiKit::Rect(*canvas, "TopBar", {0, 1}, {1, 1}, {0, -kTopBar}, {0, 0});
  // Equal insets of 200 keep the title centred on the bar while leaving room for the settings
  // button at the right.
  RectTransform& title =
      UiKit::Rect(top.GetGameObject(), "Title", {0, 0}, {1, 1}, {200, 28}, {-200, -24});
  UiKit::AddImage(title, "Title", kHeading, false).preserveAspect = true;
  Button& settings = UiKit::MakeButton(top.GetGameObject(), "SettingButton", {1, 0.5f}, {-110, 0},
                                       {150, 150}, "", "ButtonRound_Blue");
  // Anchored by fractions, so the icon scales with its button: 0.6 of 150 makes it 90 by 90, with
  // its centre at 0.52 of the height, 3 units above the middle.
  RectTransform& gear = UiKit::Rect(settings.GetGameObject(), "Icon", {0.2f, 0.22f}, {0.8f, 0.82f});
  UiKit::AddImage(gear, "Gear", UiKit::kWhite, false).preserveAspect = true;
  Engine::Ref<HomeController> self = &home;
  settings.onClick.Add([self] {
    if (self) self->OnSettingButton();
  });

  // The two tabs' pages between the bars.
  RectTransform& pages =
      UiKit::Rect(*canvas, "Tabs", {0, 0}, {1, 1}, {0, kBottomBar}, {0, -kTopBar});
  TabPage story = BuildTabPage(pages.GetGameObject(), "StoryTab", "Story");
  TabPage daily = BuildTabPage(pages.GetGameObject(), "DailyTab", "Daily challenges");

  // StageSelectControl::Awake runs Setup(nullptr), which picks story 1 and reads the group,
  // template and counter set below. They have to be in place before Awake runs, or no tiles are
  // made.
  auto& map = story.page->AddComponent<StageSelectControl>();
  map.storyNameText = story.heading;
  map.stageItemGroup = story.grid;
  map.stageItemTemplate = StageTileTemplates::BuildStageTile;
  map.starCounterText = story.counter;
  map.scrollRectEnsureVisible =
      &story.scroll->GetGameObject().AddComponent<ScrollRectEnsureVisible>();
  home.mainStageSelectControl = &map;
  home.storyScrollView = story.scroll;

  // Built inactive: the list is made (and the day moves on) the first time the tab is shown.
  daily.page->SetActive(false);
  auto& days = daily.page->AddComponent<DailtStageSelectControl>();
  days.storyNameText = daily.heading;
  days.stageItemGroup = daily.grid;
  days.stageItemTemplate = StageTileTemplates::BuildDailyTile;
  days.starCounterText = daily.counter;
  home.dailyStageSelectControl = &days;
  home.dailyScrollView = daily.scroll;

  // Bottom bar: the tab switch.
  RectTransform& bottom =
      UiKit::Rect(*canvas, "BottomBar", {0, 0}, {1, 0}, {-8, -8}, {8, kBottomBar});
  UiKit::AddImage(bottom, "Panel_White", {1, 1, 1, 1}, true);
  // These are the values HomeLayout::PlaceTabButtons gives two buttons on a tall screen: half the
  // bar each, inset 44 at the outer end and 14 at the inner one, which leaves a gap of 28 between
  // them.
  SwitchTabButton& storyButton = TabButton(bottom.GetGameObject(), "StoryTabButton", "Story",
                                           {0, 0}, {0.5f, 1}, {44, 36}, {-14, -30});
  SwitchTabButton& dailyButton = TabButton(bottom.GetGameObject(), "DailyTabButton", "Daily",
                                           {0.5f, 0}, {1, 1}, {14, 36}, {-44, -30});
  // Anchored to the button's top right corner, so the dot follows when HomeLayout reshapes the
  // button for the rail.
  RectTransform& dot =
      UiKit::Box(dailyButton.GetGameObject(), "Badge", {1, 1}, {-22, -18}, {72, 72});
  UiKit::AddImage(dot, "BadgeDot", {0.9f, 0.2f, 0.2f, 1}, false);
  dot.GetGameObject().SetActive(false);
  // The badge component sits on the button and not on the dot, so switching the dot off leaves the
  // component itself active.
  auto& badge = dailyButton.GetGameObject().AddComponent<NotificationBadge>();
  badge.badgeObj = &dot.GetGameObject();
  days.notificationBadge = &badge;

  auto& layout = canvas->AddComponent<HomeLayout>();
  layout.canvas = canvas->GetComponent<RectTransform>();
  layout.topBar = &top;
  layout.bottomBar = &bottom;
  layout.pages = &pages;
  // The order decides the position: the first button goes leftmost on the bar, or topmost on the
  // rail.
  layout.tabButtons = {storyButton.GetGameObject().GetComponent<RectTransform>(),
                       dailyButton.GetGameObject().GetComponent<RectTransform>()};
  layout.headers = {story.header, daily.header};
  layout.scrollViews = {story.view, daily.view};

  auto& tabs = canvas->AddComponent<SwitchTabMenu>();
  // Buttons and pages are listed in the same order, story then daily, so equal indexes belong
  // together. A new tab needs an entry in both lists and in the HomeLayout lists above.
  tabs.TabButtons() = {&storyButton, &dailyButton};
  tabs.TabObjects() = {story.page, daily.page};
  home.switchTabMenu = &tabs;
}

// A single page fills the canvas, with no bars, tabs or HomeLayout. The returned controller is not
// needed here, because StageSelectControl fills the list and handles the tile clicks itself.
void BuildStageSelectScene(Scene& scene) {
  Camera& camera = BackgroundCamera(scene);
  GameObject* canvas = nullptr;
  ScreenRoot<StageSelectController>(scene, STAGESELECT_SCENE_NAME, camera, canvas);
  TabPage page = BuildTabPage(*canvas, "StageList", "Stages");
  auto& map = page.page->AddComponent<StageSelectControl>();
  map.storyNameText = page.heading;
  map.stageItemGroup = page.grid;
  map.stageItemTemplate = StageTileTemplates::BuildStageTile;
  map.starCounterText = page.counter;
  map.scrollRectEnsureVisible =
      &page.scroll->GetGameObject().AddComponent<ScrollRectEnsureVisible>();
}

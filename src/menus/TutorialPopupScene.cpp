/*
 * Assembles the how-to-play pop-up in one pass: the card, its ribbon, a clipped pager, the page
 * dots and the two buttons. The kPages table drives the page count, the pages and the dots, so a
 * new row adds to all three. The controller is created first and handed the pager, dots and Next
 * button as they are built. Each page gets its clip at once or a component that waits for it.
 */
#include "menus/TutorialPopupScene.h"

#include <string>

#include "analytics/LogFirebaseOnStart.h"
#include "engine/animation/FrameClip.h"
#include "engine/animation/FrameClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/storage/PackageParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "menus/PageVideoTutorial.h"
#include "menus/TutorialClipArrival.h"
#include "menus/TutorialPopupController.h"
#include "menus/UiKit.h"

using namespace Engine;
using namespace UiKit;

namespace {

struct TutorialPage {
  const char* clip;
  const char* caption;
};

constexpr TutorialPage kPages[] = {
    {"Tutorial/Clip_TapDifference_Clip", "Tap where the two pictures differ"},
    {"Tutorial/Clip_ZoomDrag_Clip", "Pinch to zoom, drag to look around"},
    {"Tutorial/Clip_UseHint_Clip", "Stuck? The bulb shows you a hint"},
};
constexpr Vec2 kCard{960, 1320};
constexpr Vec2 kPager{880, 900};
constexpr Vec2 kClip{800, 600};

void BuildPage(GameObject& content, PageScroller& pager, int index, Graphics& graphics) {
  RectTransform& page = Rect(content, "Page" + std::to_string(index + 1), {0, 0}, {1, 1});
  // kClip plus 40 gives an 840 x 640 frame, and the 20-unit insets of the poster and video bring
  // the picture back to 800 x 600. With the pivot moved to the top edge, -20 is the gap above the
  // frame.
  RectTransform& frame =
      SizedBox(page.GetGameObject(), "ClipFrame", kClip + Vec2{40, 40}, {0, -20}, {0.5f, 1});
  frame.pivot = {0.5f, 1};
  AddImage(frame, "Panel_Inset", {0.95f, 0.92f, 0.85f, 1}, false);

  // The clip's first frame stays under the playing clip, so a page never shows a blank frame.
  RectTransform& poster =
      Rect(frame.GetGameObject(), "Poster", {0, 0}, {1, 1}, {20, 20}, {-20, -20});
  Image& posterImage = AddImage(poster, nullptr, {0.85f, 0.82f, 0.76f, 1}, false);
  posterImage.preserveAspect = true;
  RectTransform& video = Rect(frame.GetGameObject(), "Video", {0, 0}, {1, 1}, {20, 20}, {-20, -20});
  Image& videoImage = AddImage(video, nullptr, {0, 0, 0, 0}, false);
  videoImage.preserveAspect = true;
  auto& player = video.GetGameObject().AddComponent<FrameClipPlayer>();
  // The handler keeps its own Ref and checks it for each sprite instead of holding a bare pointer.
  // The image starts fully transparent so the poster shows through; the first sprite turns it
  // white, which makes the clip visible.
  Ref<Image> target = &videoImage;
  player.target = [target](const SpritePtr& sprite) {
    if (Image* image = target.Get()) {
      image->sprite = sprite;
      image->color = kWhite;
    }
  };
  if (PackageParts::Of(content.GetWorld()).Want(PackageParts::kTutorial) ==
      PackageParts::Status::Present) {
    TutorialClipArrival::Show(posterImage, player, LoadFrameClip(graphics, kPages[index].clip));
  } else {
    // Nothing is loaded yet; the poster keeps its plain colour until this component calls Show on
    // the same two targets.
    auto& arrival = page.GetGameObject().AddComponent<TutorialClipArrival>();
    arrival.clipPath = kPages[index].clip;
    arrival.poster = &posterImage;
    arrival.player = &player;
  }

  // Anchored to the page's bottom edge, the caption fills 20 to 230 units up. In the 900-unit
  // pager the frame ends 240 above the bottom, which leaves 10 between them.
  RectTransform& caption =
      Rect(page.GetGameObject(), "Caption", {0, 0}, {1, 0}, {30, 20}, {-30, 230});
  Text& text = AddText(caption, kPages[index].caption, 60, kInk, TextAnchor::MiddleCenter);
  text.bestFit = true;
  text.maxSize = 60;
  text.minSize = 36;

  auto& pageVideo = page.GetGameObject().AddComponent<PageVideoTutorial>();
  pageVideo.videoPlayer = &player;
  pageVideo.videoRenderer = &videoImage;
  pageVideo.scrollSnap = &pager;
}

}  // namespace

void BuildTutorialPopupScene(Scene& scene) {
  World& world = scene.GetWorld();
  GameObject& root = scene.CreateObject(TUTORIALPOPUP_SCENE_NAME);
  auto& controller = root.AddComponent<TutorialPopupController>();
  root.AddComponent<LogFirebaseOnStart>().eventName = "Popup_Tutorial_Show";
  GameObject& card = PopupCard(root, controller, kCard).GetGameObject();

  RectTransform& ribbon = SizedBox(card, "Ribbon", {720, 150}, {0, kCard.y / 2 - 20});
  AddImage(ribbon, "Panel_Blue", {0.3f, 0.55f, 0.9f, 1}, false);
  RectTransform& title = Rect(ribbon.GetGameObject(), "Title", {0, 0}, {1, 1}, {20, 10}, {-20, -6});
  AddText(title, "HOW TO PLAY", 72, kWhite, TextAnchor::MiddleCenter);

  RectTransform& pagerRect = SizedBox(card, "Pages", kPager, {0, 60});
  pagerRect.GetGameObject().AddComponent<RectMask2D>();
  // The pages take drags anywhere on them.
  AddImage(pagerRect, nullptr, {1, 1, 1, 0.001f}, true);
  auto& pager = pagerRect.GetGameObject().AddComponent<PageScroller>();
  RectTransform& content = Rect(pagerRect.GetGameObject(), "Content", {0, 0}, {1, 1});
  pager.content = &content;
  controller.scrollSnap = &pager;
  Graphics& graphics = Graphics::Of(world);
  controller.pageCount = static_cast<int>(std::size(kPages));
  for (int i = 0; i < controller.pageCount; ++i)
    BuildPage(content.GetGameObject(), pager, i, graphics);

  for (int i = 0; i < controller.pageCount; ++i) {
    // Centres the row whatever the count: three pages give x = -64, 0 and 64, four give -96, -32,
    // 32 and 96.
    RectTransform& dot = SizedBox(card, "PageDot" + std::to_string(i + 1), {44, 44},
                                  {(i - (controller.pageCount - 1) / 2.f) * 64, -430});
    controller.pageDots.emplace_back(
        &AddImage(dot, "ButtonRound_Blue", {0.3f, 0.55f, 0.9f, 1}, false));
  }

  Button& next = AddButton(
      card, "NextButton", "Button_Green", {520, 160}, {0, -560}, "Next", nullptr, [] {},
      &controller);
  controller.doneBtn = &next;

  // The centre lies 40 in from the card's corner and half the side is 65, so the button sticks out
  // 25 units on both edges. FitCanvasScale measures that overhang.
  AddButton(
      card, "CloseButton", "ButtonRound_Red", {130, 130}, {kCard.x / 2 - 40, kCard.y / 2 - 40}, "",
      "Close", [] { Ovix::View::Manager::Close(); }, &controller);
}

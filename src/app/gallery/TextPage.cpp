/*
 * Builds the gallery page for text and images: rich text with an inline sprite, best-fit text,
 * sliced panels, an endless radial fill and a looping tutorial clip. Items hang from the page's
 * top centre by fixed offsets, so moving one means checking its neighbours. The fill and the clip
 * run by themselves once built.
 */
#include "app/gallery/GalleryPages.h"
#include "engine/animation/FrameClip.h"
#include "engine/animation/FrameClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/tween/Tweens.h"
#include "menus/UiKit.h"

namespace App::Gallery {

using namespace Engine;
using namespace UiKit;

void BuildTextPage(GameObject& page) {
  Graphics& graphics = Graphics::Of(page.GetWorld());
  const Vec2 top{0.5f, 1};

  Text& rich = Label(page, "RichText", top, {-170, -150}, {620, 260},
                     "<b>Bold</b>, <color=#d8433a>red</color>, <color=blue>blue</color>, "
                     "<size=56>big</size>, <size=28>small</size> and a star "
                     "<sprite name=\"Star_On\"> inline.",
                     38, kInk, TextAnchor::UpperLeft);
  // The sprite tag in the text gives only a name; this says which atlas to find it in.
  rich.spriteAtlas = "UI/UiAtlas";

  Text& fitted = Label(page, "BestFitText", top, {-170, -330}, {620, 80},
                       "Best fit shrinks a long line until it fits its box exactly", 60, kInk,
                       TextAnchor::MiddleCenter);
  // With wrapping off the line cannot break to fit, so it has to shrink from 60 towards 16
  // instead.
  fitted.bestFit = true;
  fitted.minSize = 16;
  fitted.maxSize = 60;
  fitted.wrap = false;

  // Nine-sliced panels keep their corners whatever their size.
  const char* panels[] = {"Panel_Blue", "Panel_Green", "Panel_Purple"};
  // Each panel is larger than the one before, from 190x120 to 250x160, so the same border is seen
  // at three sizes.
  for (int i = 0; i < 3; ++i) {
    RectTransform& panel = Box(page, std::string("SlicedPanel") + std::to_string(i + 1), top,
                               {-390.f + i * 230.f, -460}, {190.f + i * 30.f, 120.f + i * 20.f});
    AddImage(panel, panels[i], kInk);
  }

  // A radial fill that empties and refills, as a countdown would.
  RectTransform& radial = Box(page, "RadialFill", top, {400, -150}, {220, 220});
  Image& fill = AddImage(radial, "Star_On", Color{0.95f, 0.75f, 0.2f, 1});
  fill.type = ImageType::Filled;
  fill.fillMethod = FillMethod::Radial360;
  fill.fillOrigin = FillOrigin::Top;
  fill.preserveAspect = true;
  // Two seconds to empty and two to refill, repeated without end; the linear ease keeps the sweep
  // even.
  DoFillAmount(fill, 0.f, 2.f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);

  // A tutorial clip, played as a looping frame sequence.
  RectTransform& clipRect = Box(page, "TutorialClip", top, {400, -400}, {240, 180});
  Image& frame = AddImage(clipRect, nullptr, {0.9f, 0.9f, 0.9f, 1});
  frame.preserveAspect = true;
  auto& player = clipRect.GetGameObject().AddComponent<FrameClipPlayer>();
  Ref<Image> frameRef = &frame;
  // The image starts as a plain grey box. The first frame also resets the tint to white, since the
  // grey would otherwise darken the clip.
  player.target = [frameRef](const SpritePtr& sprite) {
    if (Image* image = frameRef.Get()) {
      image->sprite = sprite;
      image->color = kWhite;
    }
  };
  // If the clip cannot be loaded, the page still builds and the grey box stays.
  if (FrameClipPtr clip = LoadFrameClip(graphics, "Tutorial/Clip_TapDifference_Clip")) {
    player.SetClip(clip);
    player.SetLoop(true);
    player.playOnEnable = true;
  }
  Label(page, "ClipCaption", top, {400, -515}, {300, 50}, "Tutorial clip", 30);
}

}  // namespace App::Gallery

/*
 * Builds a small tween playground: one star on a track and four buttons that act on it. Move and
 * Scale use the currently chosen ease, Fade has a fixed one, and the last button steps through the
 * list of eases. The handlers run long after the build has returned, so they hold Refs to the
 * widgets and check them before use.
 */
#include <fmt/format.h>

#include <memory>

#include "app/gallery/GalleryPages.h"
#include "app/gallery/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Graphics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace App::Gallery {

using namespace Engine;
using namespace App::UiKit;

namespace {
// The first entry must agree with the "Ease: OutBack" text that the label starts with.
constexpr Ease kEases[] = {Ease::OutBack, Ease::OutBounce, Ease::OutElastic, Ease::InOutSine,
                           Ease::OutQuad, Ease::Linear,    Ease::InOutExpo,  Ease::OutCirc};
}  // namespace

void BuildTweenPage(GameObject& page) {
  Graphics& graphics = Graphics::Of(page.GetWorld());
  const Vec2 top{0.5f, 1};
  // The index is shared by three click handlers and has to outlive this function. Copying a plain
  // int into each would leave Move and Scale on the first ease for good.
  auto ease = std::make_shared<int>(0);

  RectTransform& track = Rect(page, "TweenTrack", {0, 1}, {1, 1}, {40, -290}, {-40, -30});
  AddImage(track, UiSprite(graphics, "Panel_Inset"),
           UiSprite(graphics, "Panel_Inset") ? kWhite : Color{0.9f, 0.9f, 0.9f, 1});
  // Starts left of centre, so the first Move goes right.
  RectTransform& target =
      Box(track.GetGameObject(), "TweenTarget", {0.5f, 0.5f}, {-300, 0}, {200, 200});
  Image& star = AddImage(target, UiSprite(graphics, "Star_On"),
                         UiSprite(graphics, "Star_On") ? kWhite : Color{0.95f, 0.75f, 0.2f, 1});
  star.preserveAspect = true;
  auto& group = target.GetGameObject().AddComponent<CanvasGroup>();

  Text& easeLabel = Label(page, "EaseLabel", top, {0, -330}, {900, 60}, "Ease: OutBack", 40);
  Ref<RectTransform> targetRef = &target;
  Ref<CanvasGroup> groupRef = &group;
  Ref<Text> easeRef = &easeLabel;

  MakeButton(graphics, page, "TweenMove", top, {-330, -425}, {290, 100}, "Move", "Button_Blue")
      .onClick.Add([targetRef, ease] {
        if (!targetRef) return;
        // The side is judged from where the star is now. From -300 it heads for 300, and a second
        // click while it is still at -100 picks 300 again; only past the centre does it turn back.
        const float x = targetRef->anchoredPosition.x < 0 ? 300.f : -300.f;
        DoAnchorPos(*targetRef, {x, 0}, 0.8f).SetEase(kEases[*ease]).SetId("gallery-move");
        Log::Info("Tween move with {}", EaseName(kEases[*ease]));
      });
  MakeButton(graphics, page, "TweenScale", top, {0, -425}, {290, 100}, "Scale", "Button_Purple")
      .onClick.Add([targetRef, ease] {
        if (!targetRef) return;
        Transform& t = targetRef->GetTransform();
        // Shrinks the star at once, so each click has a visible growth from 0.3 to 1, even when
        // the star is already at full size.
        t.SetLocalScale({0.3f, 0.3f, 1});
        DoScale(t, 1.f, 0.8f).SetEase(kEases[*ease]);
        Log::Info("Tween scale with {}", EaseName(kEases[*ease]));
      });
  MakeButton(graphics, page, "TweenFade", top, {330, -425}, {290, 100}, "Fade", "Button_Orange")
      .onClick.Add([groupRef] {
        if (!groupRef) return;
        // The threshold lies between the two end values, so clicks alternate: 1 goes to 0.15 and
        // 0.15 goes back to 1.
        const float to = groupRef->alpha > 0.5f ? 0.15f : 1.f;
        DoFade(*groupRef, to, 0.6f).SetEase(Ease::InOutSine).SetRealTime();
        Log::Info("Tween fade to {:.2f}", to);
      });
  // Steps to the next ease and wraps at the end: with eight entries, index 7 becomes 0. Only the
  // label changes now; the new ease shows at the next Move or Scale.
  MakeButton(graphics, page, "TweenEase", top, {0, -530}, {600, 90}, "Next ease", "Button_Green")
      .onClick.Add([ease, easeRef] {
        *ease = (*ease + 1) % static_cast<int>(std::size(kEases));
        if (easeRef) easeRef->SetText(fmt::format("Ease: {}", EaseName(kEases[*ease])));
      });
}

}  // namespace App::Gallery

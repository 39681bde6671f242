/*
 * Builds the tween playground: a star on a track, with buttons that move, scale and fade it and
 * one that steps through a table of eases. The handlers share the current ease index, so a new
 * choice applies to the next move or scale, while the fade keeps its own fixed ease. They reach
 * the widgets through references that they test before use.
 */
#include <fmt/format.h>

#include <memory>

#include "app/gallery/GalleryPages.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Graphics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "menus/UiKit.h"

namespace App::Gallery {

using namespace Engine;
using namespace UiKit;

namespace {
// The first entry must match the label's initial text, "Ease: OutBack", which is written by hand.
constexpr Ease kEases[] = {Ease::OutBack, Ease::OutBounce, Ease::OutElastic, Ease::InOutSine,
                           Ease::OutQuad, Ease::Linear,    Ease::InOutExpo,  Ease::OutCirc};
}  // namespace

void BuildTweenPage(GameObject& page) {
  const Vec2 top{0.5f, 1};
  // Shared ownership keeps the index alive after this function returns, for as long as a handler
  // holds it.
  auto ease = std::make_shared<int>(0);

  RectTransform& track = Rect(page, "TweenTrack", {0, 1}, {1, 1}, {40, -290}, {-40, -30});
  AddImage(track, "Panel_Inset", Color{0.9f, 0.9f, 0.9f, 1});
  RectTransform& target =
      Box(track.GetGameObject(), "TweenTarget", {0.5f, 0.5f}, {-300, 0}, {200, 200});
  Image& star = AddImage(target, "Star_On", Color{0.95f, 0.75f, 0.2f, 1});
  star.preserveAspect = true;
  auto& group = target.GetGameObject().AddComponent<CanvasGroup>();

  Text& easeLabel = Label(page, "EaseLabel", top, {0, -330}, {900, 60}, "Ease: OutBack", 40);
  Ref<RectTransform> targetRef = &target;
  Ref<CanvasGroup> groupRef = &group;
  Ref<Text> easeRef = &easeLabel;

  MakeButton(page, "TweenMove", top, {-330, -425}, {290, 100}, "Move", "Button_Blue", {},
             kCompactButton)
      .onClick.Add([targetRef, ease] {
        if (!targetRef) return;
        // The side is chosen by the star's present position, so a tap in mid-move can repeat the
        // same goal: at -50 it still heads for 300, at 50 it turns back to -300.
        const float x = targetRef->anchoredPosition.x < 0 ? 300.f : -300.f;
        DoAnchorPos(*targetRef, {x, 0}, 0.8f).SetEase(kEases[*ease]).SetId("gallery-move");
        Log::Info("Tween move with {}", EaseName(kEases[*ease]));
      });
  MakeButton(page, "TweenScale", top, {0, -425}, {290, 100}, "Scale", "Button_Purple", {},
             kCompactButton)
      .onClick.Add([targetRef, ease] {
        if (!targetRef) return;
        Transform& t = targetRef->GetTransform();
        // Shrinking first gives the tween a visible distance to cover, even when the star is
        // already at full size.
        t.SetLocalScale({0.3f, 0.3f, 1});
        DoScale(t, 1.f, 0.8f).SetEase(kEases[*ease]);
        Log::Info("Tween scale with {}", EaseName(kEases[*ease]));
      });
  MakeButton(page, "TweenFade", top, {330, -425}, {290, 100}, "Fade", "Button_Orange", {},
             kCompactButton)
      .onClick.Add([groupRef] {
        if (!groupRef) return;
        // The halfway test makes the button alternate: from 1 it fades to 0.15, and from 0.15 back
        // to 1.
        const float to = groupRef->alpha > 0.5f ? 0.15f : 1.f;
        DoFade(*groupRef, to, 0.6f).SetEase(Ease::InOutSine).SetRealTime();
        Log::Info("Tween fade to {:.2f}", to);
      });
  // The index wraps round: after the eighth entry, (7 + 1) % 8 returns to 0. A tween already
  // running keeps its ease.
  MakeButton(page, "TweenEase", top, {0, -530}, {600, 90}, "Next ease", "Button_Green", {},
             kCompactButton)
      .onClick.Add([ease, easeRef] {
        *ease = (*ease + 1) % static_cast<int>(std::size(kEases));
        if (easeRef) easeRef->SetText(fmt::format("Ease: {}", EaseName(kEases[*ease])));
      });
}

}  // namespace App::Gallery

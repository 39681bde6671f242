/*
 * Assembles two hint prompts as trees of UI objects and wires the parts to the prompt component
 * placed on each root. In both, the root keeps the component while a child carries the visuals and
 * the MgObject that shows and hides them. The speech bubble is driven through the onShow and
 * onHide handlers added here, whereas the floating prompt gets references to its parts and starts
 * with its child switched off.
 */
#include "round/HintPromptTemplates.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menus/ButtonAudio.h"
#include "menus/UiKit.h"
#include "round/MgAnimScale.h"
#include "round/MgObject.h"

namespace QuarvFindDifference::Gameplay {

using namespace Engine;
using namespace UiKit;

namespace {

// Both clips key rotation only, so the scale on the same object stays free for the pop-in. The
// prompt keeps the animator: it switches it off under reduced motion and plays "Shake" on hiding,
// a name that has to match GetHintPrompt::kShakeState or the shake is skipped.
void AddPromptAnimator(GameObject& bubble, GetHintPrompt& prompt) {
  auto& animator = bubble.AddComponent<Animator>();
  const auto rotation = AnimatedProperty::Rotation;
  // Starts and ends at 0, so the 2.4 second loop repeats without a jump.
  AnimatorState idle{"Idle", AnimationClip::Builder("Idle")
                                 .Loop()
                                 .Key(rotation, 0, 0, Ease::InOutSine)
                                 .Key(rotation, 0.6f, 4, Ease::InOutSine)
                                 .Key(rotation, 1.8f, -4, Ease::InOutSine)
                                 .Key(rotation, 2.4f, 0)
                                 .BuildShared()};
  AnimatorState shake{"Shake", AnimationClip::Builder("Shake")
                                   .Key(rotation, 0, 0)
                                   .Key(rotation, 0.06f, -12)
                                   .Key(rotation, 0.14f, 10)
                                   .Key(rotation, 0.22f, -7)
                                   .Key(rotation, 0.3f, 4)
                                   .Key(rotation, 0.38f, 0)
                                   .BuildShared()};
  // The shake does not loop; it hands back to the sway once it has settled at 0.
  shake.next = "Idle";
  animator.AddState(std::move(idle));
  animator.AddState(std::move(shake));
  animator.defaultState = "Idle";
  prompt.animator = &animator;
}

}  // namespace

GetHintPrompt& BuildGetHintPrompt(GameObject& root, std::function<void()> onTap,
                                  const Object* owner) {
  root.SetName("HintPrompt");
  auto& rect = EnsureRectTransform(root);
  rect.sizeDelta = {400, 150};
  auto& prompt = root.AddComponent<GetHintPrompt>();

  // Fills the 400 by 150 root. With the pivot at 0.8 of the width, scaling and rotation centre on
  // x = 320 at the top edge, close to the arrow's offset of 400 - 76 = 324.
  RectTransform& bubble = Rect(root, "Bubble", {0, 0}, {1, 1});
  bubble.pivot = {0.8f, 1};  // it grows out of the arrow under the button
  constexpr Color kPaper{1, 0.97f, 0.86f, 1};
  // A square turned on its corner, half hidden by the body: the bubble's pointer.
  RectTransform& arrow = SizedBox(bubble.GetGameObject(), "Arrow", {44, 44}, {-76, -26}, {1, 1});
  arrow.GetTransform().SetLocalRotation(45);
  AddImage(arrow, nullptr, kPaper);
  // Added after the arrow so that it draws over it. The top inset of 26 equals the arrow's offset
  // and leaves a body 150 - 26 = 124 high.
  RectTransform& body = Rect(bubble.GetGameObject(), "Body", {0, 0}, {1, 1}, {0, 0}, {0, -26});
  Image& paper = AddImage(body, "Panel_White", kPaper);
  paper.color = kPaper;
  // The bubble lies over the first copy: a tap on it asks for the hint it offers, and never
  // reaches the picture as a wrong tap.
  auto& tap = bubble.GetGameObject().AddComponent<Button>();
  tap.targetGraphic = &paper;
  tap.pressedScale = 1;  // its scale is the pop-in's
  tap.onClick.Add(std::move(onTap), owner);
  bubble.GetGameObject().AddComponent<ButtonAudio>();
  RectTransform& label = Rect(body.GetGameObject(), "Label", {0, 0}, {1, 1}, {22, 10}, {-22, -8});
  Text& text = AddText(label, "Stuck? Try a hint!", 42, kInk, TextAnchor::MiddleCenter);
  // Kept on one line; text too wide for the body shrinks from 42 down to 24 at the least.
  text.wrap = false;
  text.bestFit = true;
  text.maxSize = 42;
  text.minSize = 24;

  auto& scale = bubble.GetGameObject().AddComponent<MgAnimScale>();
  scale.isCustomAnim = true;
  scale.customAnimTime = 0.3f;
  scale.hideOnAwake = true;
  auto& shown = bubble.GetGameObject().AddComponent<MgObject>();
  AddPromptAnimator(bubble.GetGameObject(), prompt);

  // The handlers hold a Ref and test it, so a show or hide raised after the bubble is destroyed
  // does nothing.
  Ref<MgObject> handle = &shown;
  prompt.onShow.Add([handle] {
    if (MgObject* o = handle.Get()) o->Show(false);
  });
  prompt.onHide.Add([handle] {
    if (MgObject* o = handle.Get()) o->Hide(false);
  });
  return prompt;
}

FloatingGetHintPrompt& BuildFloatingGetHintPrompt(GameObject& root) {
  root.SetName("FloatingHintPrompt");
  auto& rect = EnsureRectTransform(root);
  rect.sizeDelta = {200, 200};
  auto& prompt = root.AddComponent<FloatingGetHintPrompt>();

  RectTransform& holder = Rect(root, "Prompt", {0, 0}, {1, 1});
  // Created before the button, so it lies behind it: 200 across against 160 leaves a rim of 20
  // visible all round.
  RectTransform& ring = Rect(holder.GetGameObject(), "Countdown", {0, 0}, {1, 1});
  Image& radial = AddImage(ring, nullptr, {1, 1, 1, 1}, false);
  radial.type = ImageType::Filled;
  radial.fillMethod = FillMethod::Radial360;
  radial.fillOrigin = FillOrigin::Top;
  radial.fillClockwise = false;
  radial.sprite = UiSprite(root.GetWorld(), "ButtonRound_Grey");
  // No tap action is passed here; the prompt receives the button through getHintButton below.
  auto& button = AddButton(holder.GetGameObject(), "GetHintButton", "ButtonRound_Yellow",
                           {160, 160}, {0, 0}, "", "HintBulb", nullptr, &prompt);
  RectTransform& ad = SizedBox(button.GetGameObject(), "AdBadge", {70, 70}, {-10, -10}, {1, 0});
  AddImage(ad, "AdIcon", {0.9f, 0.3f, 0.2f, 1}, false).preserveAspect = true;

  auto& scale = holder.GetGameObject().AddComponent<MgAnimScale>();
  scale.hideOnAwake = true;
  auto& shown = holder.GetGameObject().AddComponent<MgObject>();
  prompt.mgObject = &shown;
  prompt.getHintButton = &button;
  prompt.timeCountdownRadial = &radial;
  prompt.promptObject = &holder.GetGameObject();
  // Only the child goes off; the root, and the prompt component on it, stays active.
  holder.GetGameObject().SetActive(false);
  return prompt;
}

}  // namespace QuarvFindDifference::Gameplay

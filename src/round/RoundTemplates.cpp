/*
 * Each function turns the bare object it is given into one of the round's effects: it names the
 * root, adds components and children, and sets their starting values. Nothing is started here;
 * clips are left to begin by `playOnEnable`, and the last component added often receives
 * references to the children it has to drive. Reduced motion and high contrast are read during the
 * build where they apply, so the choice is fixed in the object that comes out. World effects take
 * a layer, and it is set on each child as well as on the root.
 */
#include "round/RoundTemplates.h"

#include "menus/AccessibilityOptions.h"
#include "menus/UiKit.h"
#include "round/FoundRing.h"
#include "round/RevealMarker.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "round/DragGuide.h"
#include "round/FloatAndFadeText.h"
#include "round/MgAnimFade.h"
#include "round/MgAnimScale.h"
#include "round/MgObject.h"
#include "round/ParticleDespawnOnFinish.h"
#include "round/RadialFillSprite.h"
#include "round/StarTrail.h"

using namespace Engine;

namespace {

// A package without UI art gets plain shapes, quietly.
SpritePtr AtlasSprite(GameObject& object, const char* name) {
  return Graphics::Of(object.GetWorld()).FindAtlasSprite(RoundTemplates::kUiAtlas, name);
}

// Tints the particles drawn without a sprite: the trail's sparkles, the burst's glow, and the
// burst's stars when their art is absent.
constexpr Color kGold{1.0f, 0.86f, 0.35f, 1};

}  // namespace

// Two stretched copies of one text share a group, so a single alpha fades both. The labels start
// empty and are reached through `FloatAndFadeText`. The reduced-motion branch returns early, so
// anything both variants need must be added before it.
void BuildFloatingTimeText(GameObject& root) {
  root.SetName("FloatingTimeText");
  auto& rect = EnsureRectTransform(root);
  rect.sizeDelta = {320, 110};
  auto& group = root.AddComponent<CanvasGroup>();
  group.blocksRaycasts = false;

  // Created before the label so that it lies behind it.
  GameObject& shadowObject = root.CreateChild("Shadow");
  auto& shadowRect = shadowObject.AddComponent<RectTransform>();
  shadowRect.Stretch();
  shadowRect.anchoredPosition = {4, -5};
  GameObject& labelObject = root.CreateChild("Label");
  auto& labelRect = labelObject.AddComponent<RectTransform>();
  labelRect.Stretch();
  for (RectTransform* r : {&shadowRect, &labelRect}) {
    Text& text = UiKit::AddText(*r, "", RoundTemplates::kFloatingTextFontSize, UiKit::kWhite,
                                TextAnchor::MiddleCenter);
    text.wrap = false;
  }
  // The loop gave both texts the same size, alignment and white colour so their letters line up;
  // only here does the shadow become dark and half transparent.
  shadowObject.GetComponent<Text>()->color = {0.12f, 0.09f, 0.07f, 0.55f};

  auto& floating = root.AddComponent<FloatAndFadeText>();
  floating.m_Text = labelObject.GetComponent<Text>();
  // The shadow follows the label's text as it is set.
  floating.m_Shadow = shadowObject.GetComponent<Text>();

  // Pop in, hold, fade out over the text's one second of life; the rise moves the root.
  auto& player = root.AddComponent<AnimationPlayer>();
  player.alphaTarget = MakeAlphaTarget(group);
  if (AccessibilityOptions::ReduceMotion()) {
    // In place: it only fades in and out, over the same second.
    player.AddClip(AnimationClip::Builder("Fade")
                       .Key(AnimatedProperty::Alpha, 0, 0, Ease::OutQuad)
                       .Key(AnimatedProperty::Alpha, 0.12f, 1)
                       .Key(AnimatedProperty::Alpha, 0.55f, 1, Ease::InQuad)
                       .Key(AnimatedProperty::Alpha, 0.95f, 0)
                       .Build());
    player.playOnEnable = "Fade";
    // The rise is not part of the clip, so leaving out the scale keys would not be enough to keep
    // the text still.
    floating.riseDistance = 0;
    return;
  }
  // Scale goes from half size past full to 1.1 at 0.2 s and settles at 1 by 0.35 s. Alpha is full
  // from 0.12 s to 0.55 s and reaches zero at 0.95 s, 0.05 s before the text's life ends.
  player.AddClip(AnimationClip::Builder("RiseAndFade")
                     .ScaleKey(0, 0.5f, Ease::OutBack)
                     .ScaleKey(0.2f, 1.1f, Ease::OutQuad)
                     .ScaleKey(0.35f, 1)
                     .Key(AnimatedProperty::Alpha, 0, 0.2f, Ease::OutQuad)
                     .Key(AnimatedProperty::Alpha, 0.12f, 1)
                     .Key(AnimatedProperty::Alpha, 0.55f, 1, Ease::InQuad)
                     .Key(AnimatedProperty::Alpha, 0.95f, 0)
                     .Build());
  player.playOnEnable = "RiseAndFade";
  floating.riseDistance = 130;
}

void BuildWrongMark(GameObject& root) {
  root.SetName("WrongMark");
  auto& rect = EnsureRectTransform(root);
  rect.sizeDelta = {RoundTemplates::kWrongMarkSize, RoundTemplates::kWrongMarkSize};
  auto& image = root.AddComponent<Image>();
  image.sprite = AtlasSprite(root, "WrongMark");
  // Tinted only without art, since a colour here would also tint the sprite. The high-contrast
  // cross below copies this colour.
  if (!image.sprite) image.color = {0.93f, 0.28f, 0.28f, 1};
  image.preserveAspect = true;
  image.raycastTarget = false;
  auto& group = root.AddComponent<CanvasGroup>();
  group.blocksRaycasts = false;
  // Starts transparent, so the mark does not flash at full strength before its fade.
  group.alpha = 0;
  auto& fade = root.AddComponent<MgAnimFade>();
  fade.isCustomAnim = true;
  fade.customAnimTime = 0.2f;
  fade.easeType = Ease::OutQuad;
  if (AccessibilityOptions::HighContrast()) {
    // Larger, with a dark rim: the cross drawn dark a little to every side behind it.
    rect.sizeDelta = rect.sizeDelta * 1.3f;
    constexpr float kRim = 7;
    const Vec2 offsets[] = {{kRim, 0},    {-kRim, 0},    {0, kRim},     {0, -kRim},
                            {kRim, kRim}, {-kRim, kRim}, {kRim, -kRim}, {-kRim, -kRim}};
    // Children draw over their parent: the cross itself moves to a child after the rim.
    auto layer = [&root, &image](const char* name, Vec2 offset, Color color) {
      // Reads the sprite from the root's image, so the layers must be made after that sprite is
      // set.
      GameObject& copy = root.CreateChild(name);
      auto& copyRect = EnsureRectTransform(copy);
      copyRect.Stretch();
      copyRect.anchoredPosition = offset;
      auto& drawn = copy.AddComponent<Image>();
      drawn.sprite = image.sprite;
      drawn.color = color;
      drawn.preserveAspect = true;
      drawn.raycastTarget = false;
    };
    for (const Vec2 offset : offsets) layer("Rim", offset, {0.08f, 0.06f, 0.05f, 1});
    layer("Cross", {0, 0}, image.color);
    // The cross is now drawn by the last child, so the root's own image would only repeat it
    // underneath the rim.
    image.SetEnabled(false);
  }
  // Reduced motion: the mark fades in and out where it is, over the same time.
  if (!AccessibilityOptions::ReduceMotion()) {
    // Takes the same 0.2 s as the fade so both end together. `OutBack` overshoots before settling,
    // which gives the pop on showing; hiding has no overshoot.
    auto& scale = root.AddComponent<MgAnimScale>();
    scale.isCustomAnim = true;
    scale.customAnimTime = 0.2f;
    scale.showEaseType = Ease::OutBack;
    scale.hideEaseType = Ease::InQuad;
  }
  root.AddComponent<MgObject>();
}

// The root stays active and carries the `DragGuide`, while the hand below it holds the sprite and
// clip and is built inactive. The tap therefore starts when the hand is activated. The rim is a
// child of the hand so that it follows the press and tilt.
void BuildHintHand(GameObject& root, int layer) {
  root.SetName("HintHand");
  root.SetLayer(layer);
  GameObject& hand = root.CreateChild("Hand");
  hand.SetLayer(layer);
  // Equals the clip's first scale key, so the hand does not jump when the tap begins.
  hand.GetTransform().SetLocalScale({0.7f, 0.7f, 1});
  auto& sprite = hand.AddComponent<SpriteRenderer>();
  sprite.sprite = AtlasSprite(root, "Hand");
  sprite.sortingOrder = 100;
  // The sprite's pivot is its fingertip: the tap presses it down and tilts it a little.
  auto& player = hand.AddComponent<AnimationPlayer>();
  // The press is deepest at 0.3 s and released by 0.55 s, leaving a rest of 0.35 s before the loop
  // restarts. First and last keys match, so the restart is seamless.
  player.AddClip(AnimationClip::Builder("Tap")
                     .Loop()
                     .Length(0.9f)
                     .ScaleKey(0, 0.7f, Ease::InOutSine)
                     .ScaleKey(0.3f, 0.6f, Ease::InOutSine)
                     .ScaleKey(0.55f, 0.7f)
                     .Key(AnimatedProperty::Rotation, 0, 0, Ease::InOutSine)
                     .Key(AnimatedProperty::Rotation, 0.3f, 8, Ease::InOutSine)
                     .Key(AnimatedProperty::Rotation, 0.55f, 0)
                     .Build());
  player.SetClipLoop("Tap", true);
  player.playOnEnable = "Tap";
  // The dark rim of high-contrast markers: the hand's shape drawn dark a little to every side.
  GameObject& rim = hand.CreateChild("Outline");
  rim.SetLayer(layer);
  // Measured in the hand's local space: at its resting scale of 0.7 the offset comes to 0.049.
  constexpr float kRim = 0.07f;
  const Vec2 offsets[] = {{kRim, 0},    {-kRim, 0},    {0, kRim},     {0, -kRim},
                          {kRim, kRim}, {-kRim, kRim}, {kRim, -kRim}, {-kRim, -kRim}};
  for (const Vec2 offset : offsets) {
    GameObject& copy = rim.CreateChild("Rim");
    copy.SetLayer(layer);
    copy.GetTransform().SetLocalPosition({offset.x, offset.y, 0});
    auto& dark = copy.AddComponent<SpriteRenderer>();
    dark.sprite = sprite.sprite;
    dark.color = {0.08f, 0.06f, 0.05f, 1};
    // One below the hand's 100, so the dark copies show only around its edge.
    dark.sortingOrder = 99;
  }
  // Built whatever the contrast setting is and left off; the guide holds it as `outline`, so it
  // can be switched without rebuilding the hand.
  rim.SetActive(false);
  auto& guide = root.AddComponent<DragGuide>();
  guide.handGuide = hand;
  guide.outline = rim;
  hand.SetActive(false);
}

void BuildStarTrail(GameObject& root, int layer) {
  root.SetName("StarTrail");
  root.SetLayer(layer);
  auto& sparkles = root.AddComponent<ParticleSystem>();
  sparkles.duration = 5;
  sparkles.looping = true;
  // With lifetimes of at most 0.6 s, about 42 sparkles are alive at once.
  sparkles.rateOverTime = 70;
  sparkles.startLifetime = {0.35f, 0.6f};
  sparkles.startSpeed = {0.1f, 0.5f};
  sparkles.startSize = {0.12f, 0.3f};
  sparkles.shape = EmissionShape::Circle;
  sparkles.radius = 0.12f;
  sparkles.sizeOverLifetime = {1, 0};
  sparkles.colorOverLifetime = {{1, 0.97f, 0.75f, 1}, {1, 0.7f, 0.2f, 0}};
  sparkles.startColor = kGold;
  sparkles.sortingOrder = 110;
  sparkles.seed = 7;

  GameObject& head = root.CreateChild("Star");
  head.SetLayer(layer);
  head.GetTransform().SetLocalScale({0.4f, 0.4f, 1});
  auto& star = head.AddComponent<SpriteRenderer>();
  star.sprite = AtlasSprite(root, "Star_On");
  star.sortingOrder = 111;
  auto& spin = head.AddComponent<AnimationPlayer>();
  // A whole turn in 1.2 s ends at the angle it began with, so the loop shows no jump.
  spin.AddClip(AnimationClip::Builder("Spin")
                   .Loop()
                   .Key(AnimatedProperty::Rotation, 0, 0)
                   .Key(AnimatedProperty::Rotation, 1.2f, -360)
                   .Build());
  spin.SetClipLoop("Spin", true);
  spin.playOnEnable = "Spin";

  auto& trail = root.AddComponent<StarTrail>();
  trail.head = head;
}

// Two one-shot particle systems fire together: larger stars on the root and a finer glow in a
// child, sorted one step behind them.
void BuildStarBurst(GameObject& root, int layer) {
  root.SetName("StarBurst");
  root.SetLayer(layer);
  auto& stars = root.AddComponent<ParticleSystem>();
  stars.duration = 1;
  stars.looping = false;
  // No steady emission: all 18 stars come from the single burst at time zero.
  stars.rateOverTime = 0;
  stars.bursts = {{.time = 0, .count = 18}};
  stars.startLifetime = {0.45f, 0.8f};
  stars.startSpeed = {2.0f, 4.5f};
  stars.startSize = {0.18f, 0.4f};
  stars.shape = EmissionShape::Circle;
  stars.radius = 0.1f;
  stars.gravity = 4;
  stars.sizeOverLifetime = {1, 0.3f};
  stars.colorOverLifetime = {{1, 1, 1, 1}, {1, 1, 1, 0}};
  stars.sprite = AtlasSprite(root, "Star_On");
  if (!stars.sprite) stars.startColor = kGold;
  stars.sortingOrder = 112;
  stars.seed = 11;

  GameObject& glowObject = root.CreateChild("Glow");
  glowObject.SetLayer(layer);
  auto& glow = glowObject.AddComponent<ParticleSystem>();
  glow.duration = 1;
  glow.looping = false;
  glow.rateOverTime = 0;
  glow.bursts = {{.time = 0, .count = 26}};
  glow.startLifetime = {0.25f, 0.5f};
  glow.startSpeed = {1.0f, 3.0f};
  glow.startSize = {0.1f, 0.22f};
  glow.shape = EmissionShape::Circle;
  glow.radius = 0.2f;
  glow.startColor = kGold;
  glow.sizeOverLifetime = {1, 0};
  glow.colorOverLifetime = {{1, 1, 0.9f, 1}, {1, 0.75f, 0.2f, 0}};
  glow.sortingOrder = 111;
  glow.seed = 13;

  // Only the stars are watched. Their lifetimes reach 0.8 s against the glow's 0.5 s, so a glow
  // made to outlast them could be cut off.
  root.AddComponent<ParticleDespawnOnFinish>().m_ParticleSystem = stars;
}

void BuildFoundRing(GameObject& root, int layer) {
  root.SetName("FoundRing");
  root.SetLayer(layer);
  // Drawn as an outline of the tap area: no art to stretch.
  auto& ring = root.AddComponent<QuarvFindDifference::Common::FoundRing>();
  ring.sortingOrder = 20;
  // An empty fill is the starting state; the ring appears as the amount is raised.
  ring.SetFillAmount(0);
}

void BuildRevealMarker(GameObject& root, int layer) {
  root.SetName("RevealMarker");
  root.SetLayer(layer);
  auto& marker = root.AddComponent<QuarvFindDifference::Common::RevealMarker>();
  marker.strokeColor = {0.97f, 0.55f, 0.07f, 1};
  // One above the found ring's 20, so the marker is drawn over a ring at the same place.
  marker.sortingOrder = 21;
  marker.SetFillAmount(0);
}

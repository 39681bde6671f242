/*
 * Assembles UI objects from small builders and keeps a pop-up's canvas scaled to the screen. Child
 * creates a rectangle, Box fixes its size, and AddImage, AddText and AddButton put graphics and
 * input on it; PopupCard combines them into a canvas, a card and its transition. FitCanvasScale
 * then works on its own: at Awake and on each LateUpdate it restores the controls' designed sizes,
 * measures what is drawn, picks a scale, enlarges small controls and recentres the card. Its list
 * of designed sizes and its last good measurement carry over between those passes.
 */
#include "menus/ScreenUiKit.h"

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "menus/ButtonAudio.h"
#include "menus/HandednessMirror.h"
#include "menus/LargerTextFit.h"
#include "menus/PopupMotion.h"
#include "screenstack/Banner.h"
#include "screenstack/Controller.h"
#include "screenstack/ManagerObject.h"
#include "screenstack/SceneDefaultAnimation.h"
#include "screenstack/Screen.h"

namespace ScreenUiKit {

namespace {
// A thumb, in density-independent pixels.
constexpr float kThumbDp = 48;
}  // namespace

using namespace Engine;

SpritePtr UiSprite(World& world, const char* name) {
  return name ? Graphics::Of(world).FindAtlasSprite(kUiAtlas, name) : nullptr;
}

RectTransform& Child(GameObject& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                     Vec2 offsetMin, Vec2 offsetMax) {
  GameObject& object = parent.CreateChild(name);
  object.SetLayer(Ovix::View::ManagerObject::kUiLayer);
  auto& rect = object.AddComponent<RectTransform>();
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetOffsetMin(offsetMin);
  rect.SetOffsetMax(offsetMax);
  return rect;
}

RectTransform& Box(GameObject& parent, const std::string& name, Vec2 size, Vec2 position,
                   Vec2 anchor) {
  RectTransform& rect = Child(parent, name, anchor, anchor);
  // Both anchors sit on one point, so sizeDelta is the full size rather than a difference from the
  // parent's.
  rect.sizeDelta = size;
  rect.anchoredPosition = position;
  return rect;
}

Image& AddImage(RectTransform& rect, const char* spriteName, Color fallback, bool raycast) {
  auto& image = rect.GetGameObject().AddComponent<Image>();
  image.sprite = UiSprite(rect.GetWorld(), spriteName);
  // A found sprite is tinted white to keep its own colours; the fallback colour is used only when
  // there is no sprite.
  image.color = image.sprite ? Color{1, 1, 1, 1} : fallback;
  if (image.sprite && image.sprite->HasBorder()) image.type = ImageType::Sliced;
  image.raycastTarget = raycast;
  return image;
}

Text& AddText(RectTransform& rect, const std::string& value, float size, Color color,
              TextAnchor alignment, bool bold) {
  auto& text = rect.GetGameObject().AddComponent<Text>();
  text.SetText(value);
  text.fontSize = size;
  text.color = color;
  text.alignment = alignment;
  text.bold = bold;
  // Text takes no taps, so a label lying over a button does not come between the finger and the
  // button's face.
  text.raycastTarget = false;
  rect.GetGameObject().AddComponent<LargerTextFit>();
  return text;
}

RectTransform& FollowHand(RectTransform& rect) {
  // Calling this twice on one rectangle must not add a second mirror.
  if (!rect.GetGameObject().GetComponent<HandednessMirror>())
    rect.GetGameObject().AddComponent<HandednessMirror>();
  return rect;
}

Button& FollowHand(Button& button) {
  if (auto* rect = button.GetGameObject().GetComponent<RectTransform>()) FollowHand(*rect);
  return button;
}

Button& AddButton(GameObject& parent, const std::string& name, const char* spriteName, Vec2 size,
                  Vec2 position, const std::string& caption, const char* icon,
                  std::function<void()> onClick, const Object* owner) {
  RectTransform& rect = Box(parent, name, size, position);
  Image& face = AddImage(rect, spriteName, {0.35f, 0.7f, 0.35f, 1});
  auto& button = rect.GetGameObject().AddComponent<Button>();
  button.targetGraphic = &face;
  button.pressedScale = 0.93f;
  // The icon is limited by both height and width: a 400 x 140 button gets min(78.4, 240) = 78.4
  // units, a narrow 100 x 140 one gets 60.
  const float iconSide = std::min(size.y * 0.56f, size.x * 0.6f);
  if (icon) {
    // Beside a caption the icon's left edge is 28 units in from the button's: at 400 wide with a
    // 78.4 icon, x = -200 + 28 + 39.2 = -132.8. The label then starts at 28 + 78.4 + 12 = 118.4,
    // clear of it.
    const float x = caption.empty() ? 0 : -size.x / 2 + 28 + iconSide / 2;
    RectTransform& iconRect = Box(rect.GetGameObject(), "Icon", {iconSide, iconSide}, {x, 4});
    AddImage(iconRect, icon, kWhite, false).preserveAspect = true;
  }
  if (!caption.empty()) {
    const float left = icon ? 28 + iconSide : 0;
    RectTransform& label =
        Child(rect.GetGameObject(), "Label", {0, 0}, {1, 1}, {left + 12, 10}, {-12, -4});
    Text& text =
        AddText(label, caption, std::min(60.f, size.y * 0.42f), kWhite, TextAnchor::MiddleCenter);
    text.bestFit = true;
    text.maxSize = text.fontSize;
    text.minSize = 24;
  }
  button.onClick.Add(std::move(onClick), owner);
  rect.GetGameObject().AddComponent<ButtonAudio>();
  return button;
}

// Runs on each pass, so controls added to the card later are picked up and destroyed ones dropped.
// A control's sizeDelta when first seen becomes its designed size for good; SizeTargets overwrites
// later changes made elsewhere.
void FitCanvasScale::FindTargets() {
  std::erase_if(targets_, [](const Target& t) { return !t.rect; });
  const RectTransform* box = card.Get();
  if (!box) return;
  for (Selectable* control : box->GetGameObject().GetComponentsInChildren<Selectable>(true)) {
    RectTransform* rect = control->GetGameObject().GetComponent<RectTransform>();
    // Only fixed-size controls can grow; a stretched one follows its parent.
    if (!rect || rect->anchorMin != rect->anchorMax) continue;
    // A known control must not be recorded again: its sizeDelta may already be enlarged, and
    // taking that as the design would make it grow further.
    if (std::none_of(targets_.begin(), targets_.end(),
                     [rect](const Target& t) { return t.rect.Get() == rect; }))
      targets_.push_back({rect, rect->sizeDelta});
  }
}

void FitCanvasScale::SizeTargets(float smallestSide) {
  for (const Target& t : targets_) {
    RectTransform* rect = t.rect.Get();
    if (!rect) continue;
    // Both sides grow by what the shorter one lacks: 100 x 60 with a smallest side of 96 becomes
    // 136 x 96. The sum starts from the designed size, so repeated calls do not add up, and a
    // smallest side of 0 restores the design.
    const float grow = std::max(0.f, smallestSide - std::min(t.designed.x, t.designed.y));
    rect->sizeDelta = t.designed + Vec2{grow, grow};
  }
}

// Grows a bounding box over the corners of the card and of the active images and controls below
// it, each taken through screen space into the card's own units. Returns nothing without a card or
// when one of the card's corners cannot be converted; Apply then falls back on the last good
// result.
std::optional<UiRect> FitCanvasScale::Extent() const {
  const RectTransform* box = card.Get();
  if (!box) return std::nullopt;
  Vec2 lo{0, 0}, hi{0, 0};
  bool any = false;
  auto add = [&](const RectTransform& rect) {
    for (const Vec2 corner : rect.ScreenCorners()) {
      const std::optional<Vec2> local = box->ScreenPointToLocalPoint(corner);
      if (!local) return false;
      // The first corner replaces the zero start values; otherwise the box would always include
      // the pivot.
      lo = any ? Vec2{std::min(lo.x, local->x), std::min(lo.y, local->y)} : *local;
      hi = any ? Vec2{std::max(hi.x, local->x), std::max(hi.y, local->y)} : *local;
      any = true;
    }
    return true;
  };
  if (!add(*box)) return std::nullopt;
  // What a mask clips (pages beside the one shown) is not drawn, so it does not count.
  std::function<void(const GameObject&)> walk = [&](const GameObject& parent) {
    for (const auto& child : parent.Children()) {
      if (!child->ActiveInHierarchy()) continue;
      const auto* rect = child->GetComponent<RectTransform>();
      if (rect && (child->GetComponent<Image>() || child->GetComponent<Selectable>())) add(*rect);
      // The mask's own rectangle has been counted just above; only its descendants are left out.
      if (!child->GetComponent<Mask>()) walk(*child);
    }
  };
  walk(box->GetGameObject());
  return UiRect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void FitCanvasScale::Apply() {
  auto* scaler = GetGameObject().GetComponent<CanvasScaler>();
  if (!scaler) return;
  const SizeI screen = Canvas::ScreenSizeOf(GetWorld());
  if (screen.w <= 0 || screen.h <= 0 || fit.x <= 0 || fit.y <= 0) return;
  const float height = static_cast<float>(screen.h);
  // The banner's room stays free whether or not an ad shows, as on the screen below.
  const float banner =
      keepClearOfBanner ? std::clamp(Ovix::Utils::Banner::GetBannerHeight(), 0.f, height / 3) : 0;
  const float width = static_cast<float>(screen.w), room = height - banner;
  const float thumb = kThumbDp * Ovix::Utils::Screen::GetDensity();

  FindTargets();
  // Measure at designed sizes first; growth left from the previous pass would otherwise feed into
  // this one's scale.
  SizeTargets(0);
  float smallest = 0;
  for (const Target& t : targets_)
    if (t.rect && t.rect->GetGameObject().ActiveInHierarchy()) {
      // The shortest side among the active controls decides how far the scale should rise; sides
      // of zero or less say nothing and are skipped.
      const float side = std::min(t.designed.x, t.designed.y);
      if (side > 0) smallest = smallest > 0 ? std::min(smallest, side) : side;
    }
  // The least room the card takes: what is drawn, centred across and centred up and down.
  auto tightAt = [&](std::optional<UiRect> measured) {
    if (measured) lastExtent_ = measured;
    const UiRect e = lastExtent_.value_or(UiRect{-fit.x / 2, -fit.y / 2, fit.x, fit.y});
    // The card is never shifted sideways, so the side reaching further counts twice: an extent
    // from -400 to 450 needs 2 * 450 plus the margins, 924 at a margin of 12. Vertically the card
    // is moved to centre the extent, so its plain height is enough.
    const Vec2 need{2 * std::max(-e.x, e.x + e.width) + 2 * margin, e.height + 2 * margin};
    return std::pair{need, std::min(width / need.x, room / need.y)};
  };
  auto [need, tight] = tightAt(Extent());
  float scale = std::min(width / std::max(fit.x, need.x), room / std::max(fit.y, need.y));
  // Gives up the wide margins for larger controls, but never beyond the tight fit. Take a 900 x
  // 1000 card on a 1080 x 1920 screen at density 3, with no banner: the scale starts at 1080 / 980
  // = 1.10, a 100-unit control asks for 144 / 100 = 1.44, and the tight fit 1080 / 924 = 1.17
  // wins.
  if (smallest > 0) scale = std::max(scale, std::min(thumb / smallest, tight));
  // Controls below a thumb at this scale grow; what then sticks out further may need a smaller
  // scale, and the controls grow again (a few rounds settle it).
  for (int round = 0; round < 4; ++round) {
    scaler->uiScaleMode = ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = scale;
    // Thumb pixels become canvas units, with half a percent to spare: at scale 1.17 a 100-unit
    // control grows to about 124.
    SizeTargets(thumb / scale * 1.005f);
    std::tie(need, tight) = tightAt(Extent());
    if (scale <= tight * 1.0001f) break;
    scale = tight;
  }
  scaler->uiScaleMode = ScaleMode::ConstantPixelSize;
  // Written again because the fourth round can still lower the scale after setting it.
  scaler->scaleFactor = scale;
  if (RectTransform* box = card.Get()) {
    const UiRect e = lastExtent_.value_or(UiRect{});
    // The middle of the room above the banner lies half a banner above the screen's middle, and
    // the extent's own centre is taken off. With a 150-pixel banner, scale 1.5 and an extent from
    // -500 to 600, that is 50 - 50 = 0.
    box->anchoredPosition.y = banner / 2 / scale - (e.y + e.height / 2);
  }
}

RectTransform& PopupCard(GameObject& root, Ovix::View::Controller& controller, Vec2 size,
                         const char* panelSprite, bool overBanner) {
  root.SetLayer(Ovix::View::ManagerObject::kUiLayer);
  GameObject& canvasObject = root.CreateChild("Canvas");
  canvasObject.SetLayer(Ovix::View::ManagerObject::kUiLayer);
  auto& canvas = canvasObject.AddComponent<Canvas>();
  canvasObject.AddComponent<CanvasScaler>();
  auto& fitScale = canvasObject.AddComponent<FitCanvasScale>();
  // The preferred room is 40 units at each side and 80 above and below the card; Apply may cut
  // into it down to the margin.
  fitScale.fit = {size.x + 80, size.y + 160};
  fitScale.keepClearOfBanner = overBanner;
  EnsureRectTransform(canvasObject);
  controller.SetCanvas(&canvas);

  RectTransform& card = Box(canvasObject, "Card", size);
  fitScale.card = &card;
  AddImage(card, panelSprite, {0.98f, 0.95f, 0.88f, 1});
  card.GetGameObject().AddComponent<CanvasGroup>();
  auto& animation = card.GetGameObject().AddComponent<Ovix::View::SceneDefaultAnimation>();
  animation.m_AnimationType = Ovix::View::SceneDefaultAnimation::AnimationType::Scale;
  animation.m_ShowEaseType = Ovix::View::Tweener::EaseType::easeOutBack;
  animation.m_HideEaseType = Ovix::View::Tweener::EaseType::easeInBack;
  animation.m_Controller = &controller;
  controller.Animation = &animation;
  card.GetGameObject().AddComponent<PopupMotion>().animation = &animation;
  return card;
}

}  // namespace ScreenUiKit

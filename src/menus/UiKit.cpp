/*
 * Creates the objects and components of the UI kit and keeps a pop-up's canvas scaled to the
 * screen. The builders stack: Rect makes a child with anchors and offsets, Box and SizedBox give
 * it a fixed size, and AddImage and AddText dress it, so a change in those reaches the buttons,
 * rows and fields built on them. PopupCard joins a canvas, card and transition to a controller.
 * FitCanvasScale then works every late update: it restores the designed control sizes, measures
 * what is drawn, picks a scale, enlarges small controls and centres the result.
 */
#include "menus/UiKit.h"

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "menus/ButtonAudio.h"
#include "menus/HandednessMirror.h"
#include "menus/LargerTextFit.h"
#include "menus/PopupMotion.h"
#include "menus/ToggleActiveObject.h"
#include "screenstack/Banner.h"
#include "screenstack/Controller.h"
#include "screenstack/ManagerObject.h"
#include "screenstack/SceneDefaultAnimation.h"
#include "screenstack/Screen.h"

namespace UiKit {

using namespace Engine;

namespace {
constexpr int kUiLayer = Ovix::View::ManagerObject::kUiLayer;
}  // namespace

SpritePtr UiSprite(World& world, SpriteName name) {
  if (name.value.empty()) return nullptr;
  return Graphics::Of(world).FindAtlasSprite(kUiAtlas, std::string(name.value));
}

GameObject& MakeCanvas(GameObject& root) {
  GameObject& object = root.CreateChild("Canvas");
  object.SetLayer(kUiLayer);
  object.AddComponent<Canvas>();
  object.AddComponent<CanvasScaler>().matchWidthOrHeight = 0.5f;
  EnsureRectTransform(object);
  return object;
}

// Offsets left at zero make the child fill the span between its anchors. If the anchors are equal
// too, the child has no size until Box or the caller sets one.
RectTransform& Rect(GameObject& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                    Vec2 offsetMin, Vec2 offsetMax) {
  GameObject& object = parent.CreateChild(name);
  object.SetLayer(kUiLayer);
  auto& rect = object.AddComponent<RectTransform>();
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetOffsetMin(offsetMin);
  rect.SetOffsetMax(offsetMax);
  return rect;
}

RectTransform& Box(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                   Vec2 size) {
  RectTransform& rect = Rect(parent, name, anchor, anchor);
  rect.sizeDelta = size;
  rect.anchoredPosition = position;
  return rect;
}

RectTransform& SizedBox(GameObject& parent, const std::string& name, Vec2 size, Vec2 position,
                        Vec2 anchor) {
  return Box(parent, name, anchor, position, size);
}

Image& AddImage(RectTransform& rect, SpriteName sprite, Color fallback, bool raycast) {
  auto& image = rect.GetGameObject().AddComponent<Image>();
  image.sprite = UiSprite(rect.GetGameObject().GetWorld(), sprite);
  // White leaves the sprite's own colours untinted; the fallback applies only when there is no
  // sprite.
  image.color = image.sprite ? kWhite : fallback;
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
  // A caption must not catch the tap meant for the control under it.
  text.raycastTarget = false;
  rect.GetGameObject().AddComponent<LargerTextFit>();
  return text;
}

Text& Label(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
            const std::string& text, float fontSize, Color color, TextAnchor alignment) {
  return AddText(Box(parent, name, anchor, position, size), text, fontSize, color, alignment,
                 false);
}

RectTransform& FollowHand(RectTransform& rect) {
  if (!rect.GetGameObject().GetComponent<HandednessMirror>())
    rect.GetGameObject().AddComponent<HandednessMirror>();
  return rect;
}

Button& FollowHand(Button& button) {
  if (auto* rect = button.GetGameObject().GetComponent<RectTransform>()) FollowHand(*rect);
  return button;
}

// Attaches no click handler; the caller adds one to the returned button. The default insets, 14
// below and 6 above, raise the caption's centre by 4 units, the same lift the icon gets.
Button& MakeButton(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                   Vec2 size, const std::string& label, const std::string& face,
                   const std::string& icon, const ButtonLook& look) {
  RectTransform& rect = Box(parent, name, anchor, position, size);
  Image& background = AddImage(rect, face, {0.35f, 0.7f, 0.4f, 1});
  auto& button = rect.GetGameObject().AddComponent<Button>();
  button.targetGraphic = &background;
  button.pressedScale = 0.94f;
  float left = look.insetMin.x;
  if (!icon.empty()) {
    // For a height of 100 the icon is 62 wide and spans 28 to 90 from the left edge; the caption
    // starts at 102, 12 units clear of it. With an icon the look's left inset is replaced, not
    // added to.
    const float side = size.y * 0.62f;
    RectTransform& iconRect =
        Box(rect.GetGameObject(), "Icon", {0, 0.5f}, {28 + side / 2, 4}, {side, side});
    AddImage(iconRect, icon, kWhite, false).preserveAspect = true;
    left = 40 + side;
  }
  RectTransform& caption = Rect(rect.GetGameObject(), "Label", {0, 0}, {1, 1},
                                {left, look.insetMin.y}, look.insetMax);
  Text& text = AddText(caption, label, look.captionSize, kWhite, TextAnchor::MiddleCenter, true);
  text.bestFit = true;
  text.minSize = look.minSize;
  text.maxSize = look.maxSize;
  if (look.tapSound) rect.GetGameObject().AddComponent<ButtonAudio>();
  return button;
}

Button& AddButton(GameObject& parent, const std::string& name, SpriteName sprite, Vec2 size,
                  Vec2 position, const std::string& caption, const char* icon,
                  std::function<void()> onClick, const Object* owner) {
  RectTransform& rect = SizedBox(parent, name, size, position);
  Image& face = AddImage(rect, sprite, {0.35f, 0.7f, 0.35f, 1});
  auto& button = rect.GetGameObject().AddComponent<Button>();
  button.targetGraphic = &face;
  button.pressedScale = 0.93f;
  const float iconSide = std::min(size.y * 0.56f, size.x * 0.6f);
  if (icon) {
    // Counted from the button's centre. Alone, the icon sits in the middle; beside a caption its
    // left edge lies 28 in from the button's, so a 520 x 160 button with its 89.6 icon gets -260 +
    // 28 + 44.8 = -187.2.
    const float x = caption.empty() ? 0 : -size.x / 2 + 28 + iconSide / 2;
    RectTransform& iconRect = SizedBox(rect.GetGameObject(), "Icon", {iconSide, iconSide}, {x, 4});
    AddImage(iconRect, icon, kWhite, false).preserveAspect = true;
  }
  if (!caption.empty()) {
    const float left = icon ? 28 + iconSide : 0;
    RectTransform& label =
        Rect(rect.GetGameObject(), "Label", {0, 0}, {1, 1}, {left + 12, 10}, {-12, -4});
    Text& text =
        AddText(label, caption, std::min(60.f, size.y * 0.42f), kWhite, TextAnchor::MiddleCenter);
    text.bestFit = true;
    // The starting size is also the ceiling, so best fit only shrinks the caption: a height of 160
    // starts at 60, a height of 100 at 42.
    text.maxSize = text.fontSize;
    text.minSize = 24;
  }
  button.onClick.Add(std::move(onClick), owner);
  rect.GetGameObject().AddComponent<ButtonAudio>();
  return button;
}

// Relies on both button builders naming the caption object "Label". An AddButton button without a
// caption has no such child and gives null.
Text* ButtonLabel(Button& button) {
  GameObject* label = button.GetGameObject().Find("Label");
  return label ? label->GetComponent<Text>() : nullptr;
}

Toggle& MakeSwitchRow(GameObject& parent, const std::string& name, Vec2 position, Vec2 size,
                      const std::string& icon, const std::string& label) {
  RectTransform& row = Box(parent, name, {0.5f, 1}, position, size);
  AddImage(row, "Panel_Inset", {0.97f, 0.95f, 0.9f, 1});  // the whole row takes the tap
  auto& toggle = row.GetGameObject().AddComponent<Toggle>();
  // The layout follows from this side. For a 100-high row it is 70: the icon spans 30 to 100, the
  // caption starts at 130, the box lies 100 to 30 from the right edge and the tags 275 to 125. The
  // caption stops 300 short of that edge, so a row higher than about 135 pushes the tags into its
  // area.
  const float side = size.y * 0.7f;
  RectTransform& iconRect =
      Box(row.GetGameObject(), "Icon", {0, 0.5f}, {30 + side / 2, 0}, {side, side});
  AddImage(iconRect, icon, {0.4f, 0.5f, 0.8f, 1}, false).preserveAspect = true;
  RectTransform& caption =
      Rect(row.GetGameObject(), "Label", {0, 0}, {1, 1}, {60 + side, 0}, {-300, 0});
  // Long captions take two lines and a smaller size rather than breaking a word.
  Text& text = AddText(caption, label, 56, kInk, TextAnchor::MiddleLeft, true);
  text.bestFit = true;
  text.minSize = 30;
  text.maxSize = 56;

  RectTransform& box =
      Box(row.GetGameObject(), "Box", {1, 0.5f}, {-30 - side / 2, 0}, {side, side});
  AddImage(box, "Checkbox_Off", kInk, false);
  RectTransform& check = Rect(box.GetGameObject(), "Checkmark", {0, 0}, {1, 1});
  toggle.graphic = &AddImage(check, "Checkbox_On", {0.3f, 0.8f, 0.4f, 1}, false);

  RectTransform& onTag =
      Box(row.GetGameObject(), "OnTag", {1, 0.5f}, {-60 - side - 70, 0}, {150, size.y});
  AddText(onTag, "ON", 48, {0.2f, 0.6f, 0.25f, 1}, TextAnchor::MiddleCenter, true);
  RectTransform& offTag =
      Box(row.GetGameObject(), "OffTag", {1, 0.5f}, {-60 - side - 70, 0}, {150, size.y});
  AddText(offTag, "OFF", 48, {0.55f, 0.5f, 0.47f, 1}, TextAnchor::MiddleCenter, true);
  auto& swap = row.GetGameObject().AddComponent<ToggleActiveObject>();
  swap.onObject = &onTag.GetGameObject();
  swap.offObject = &offTag.GetGameObject();
  return toggle;
}

Toggle& MakeToggle(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                   const std::string& label) {
  RectTransform& rect = Box(parent, name, anchor, position, {420, 90});
  AddImage(rect, "", {1, 1, 1, 0.001f});  // the whole row takes the tap
  auto& toggle = rect.GetGameObject().AddComponent<Toggle>();
  RectTransform& box = Box(rect.GetGameObject(), "Box", {0, 0.5f}, {45, 0}, {80, 80});
  AddImage(box, "Checkbox_Off", kInk);
  RectTransform& check = Rect(box.GetGameObject(), "Checkmark", {0, 0}, {1, 1});
  toggle.graphic = &AddImage(check, "Checkbox_On", {0.3f, 0.8f, 0.4f, 1}, false);
  RectTransform& caption = Rect(rect.GetGameObject(), "Label", {0, 0}, {1, 1}, {110, 0}, {0, 0});
  AddText(caption, label, 40, kInk, TextAnchor::MiddleLeft, false);
  return toggle;
}

Slider& MakeSlider(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                   Vec2 size) {
  RectTransform& rect = Box(parent, name, anchor, position, size);
  AddImage(rect, "Slider_Track", {0.8f, 0.75f, 0.7f, 1});
  auto& slider = rect.GetGameObject().AddComponent<Slider>();
  RectTransform& fillArea =
      Rect(rect.GetGameObject(), "FillArea", {0, 0}, {1, 1}, {8, 8}, {-8, -8});
  RectTransform& fill = Rect(fillArea.GetGameObject(), "Fill", {0, 0}, {0, 1});
  AddImage(fill, "Slider_Fill", {0.4f, 0.7f, 0.9f, 1}, false);
  RectTransform& handleArea =
      Rect(rect.GetGameObject(), "HandleArea", {0, 0}, {1, 1}, {30, 0}, {-30, 0});
  // The knob is 72 wide and reaches 14 past the track above and below. Its area starts 30 in, so
  // at the left end the knob hangs 6 units over the track's edge.
  RectTransform& handle =
      Rect(handleArea.GetGameObject(), "Handle", {0, 0}, {0, 1}, {-36, -14}, {36, 14});
  AddImage(handle, "Slider_Knob", {0.95f, 0.6f, 0.2f, 1});
  slider.fillRect = &fill;
  slider.handleRect = &handle;
  return slider;
}

InputField& MakeInputField(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                           Vec2 size, const std::string& placeholder) {
  RectTransform& rect = Box(parent, name, anchor, position, size);
  AddImage(rect, "Panel_Inset", {0.97f, 0.95f, 0.9f, 1});
  auto& field = rect.GetGameObject().AddComponent<InputField>();
  RectTransform& textRect = Rect(rect.GetGameObject(), "Text", {0, 0}, {1, 1}, {24, 6}, {-24, -6});
  Text& text = AddText(textRect, "", 40, kInk, TextAnchor::MiddleLeft, false);
  // Typed text stays on one line, and with rich text off a typed tag shows as plain characters.
  text.wrap = false;
  text.richText = false;
  RectTransform& hintRect =
      Rect(rect.GetGameObject(), "Placeholder", {0, 0}, {1, 1}, {24, 6}, {-24, -6});
  Text& hint =
      AddText(hintRect, placeholder, 40, {0.55f, 0.5f, 0.45f, 1}, TextAnchor::MiddleLeft, false);
  field.textComponent = &text;
  field.placeholder = &hint;
  return field;
}

// Runs on every Apply, so controls added to the card later are picked up and destroyed ones
// dropped. A control's size is recorded once, when first seen; SizeTargets writes sizes from that
// record, so a later change to sizeDelta by other code is overwritten.
void FitCanvasScale::FindTargets() {
  std::erase_if(targets_, [](const Target& t) { return !t.rect; });
  const RectTransform* box = card.Get();
  if (!box) return;
  for (Selectable* control : box->GetGameObject().GetComponentsInChildren<Selectable>(true)) {
    RectTransform* rect = control->GetGameObject().GetComponent<RectTransform>();
    // Only fixed-size controls can grow; a stretched one follows its parent.
    if (!rect || rect->anchorMin != rect->anchorMax) continue;
    if (std::none_of(targets_.begin(), targets_.end(),
                     [rect](const Target& t) { return t.rect.Get() == rect; }))
      targets_.push_back({rect, rect->sizeDelta});
  }
}

// Adds the same amount to both sides, just enough for the shorter one: for a least side of 100, a
// 520 x 80 control becomes 540 x 100 and a 130 x 130 one keeps its size. Passing 0 restores the
// designed sizes.
void FitCanvasScale::SizeTargets(float smallestSide) {
  for (const Target& t : targets_) {
    RectTransform* rect = t.rect.Get();
    if (!rect) continue;
    const float grow = std::max(0.f, smallestSide - std::min(t.designed.x, t.designed.y));
    rect->sizeDelta = t.designed + Vec2{grow, grow};
  }
}

// Converts the corners of the card and of the active Images and Selectables below it into the
// card's local space and takes their bounding box. An object with a Mask counts itself, but its
// children are skipped. The result is empty when there is no card or the card's own corners cannot
// be converted.
std::optional<UiRect> FitCanvasScale::Extent() const {
  const RectTransform* box = card.Get();
  if (!box) return std::nullopt;
  Vec2 lo{0, 0}, hi{0, 0};
  bool any = false;
  auto add = [&](const RectTransform& rect) {
    for (const Vec2 corner : rect.ScreenCorners()) {
      const std::optional<Vec2> local = box->ScreenPointToLocalPoint(corner);
      if (!local) return false;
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
  // The banner is capped at a third of the height, so a 1200-pixel-high screen leaves at least 800
  // for the card.
  const float width = static_cast<float>(screen.w), room = height - banner;
  const float thumb = kThumbDp * Ovix::Utils::Screen::GetDensity();

  FindTargets();
  // Back to the designed sizes before measuring: growth left from the last frame would otherwise
  // count as part of the card and shift the scale from frame to frame.
  SizeTargets(0);
  float smallest = 0;
  for (const Target& t : targets_)
    if (t.rect && t.rect->GetGameObject().ActiveInHierarchy()) {
      const float side = std::min(t.designed.x, t.designed.y);
      if (side > 0) smallest = smallest > 0 ? std::min(smallest, side) : side;
    }
  // The least room the card takes: what is drawn, centred across and centred up and down.
  auto tightAt = [&](std::optional<UiRect> measured) {
    // A failed measurement falls back on the last good one, or on a box of `fit` about the pivot
    // before there is any.
    if (measured) lastExtent_ = measured;
    const UiRect e = lastExtent_.value_or(UiRect{-fit.x / 2, -fit.y / 2, fit.x, fit.y});
    // The card stays centred across, so the side that sticks out further counts twice; up and down
    // it is shifted at the end, so the plain height is enough. The tutorial card, 960 x 1320 with
    // its close button 25 out at the right and its ribbon 55 out at the top, needs 2 * 505 + 24 =
    // 1034 by 1375 + 24 = 1399.
    const Vec2 need{2 * std::max(-e.x, e.x + e.width) + 2 * margin, e.height + 2 * margin};
    return std::pair{need, std::min(width / need.x, room / need.y)};
  };
  auto [need, tight] = tightAt(Extent());
  // The first choice keeps the roomier `fit`: the tutorial card on a 1920 x 1080 screen without a
  // banner gets 1080 / 1480 = 0.73.
  float scale = std::min(width / std::max(fit.x, need.x), room / std::max(fit.y, need.y));
  // Raises the scale until the smallest control is a thumb, but not past `tight`. With a 120-pixel
  // thumb the tutorial's 130-unit close button asks for 0.92 and `tight` allows 1080 / 1399 =
  // 0.77, so 0.77 is used and the button has to grow.
  if (smallest > 0) scale = std::max(scale, std::min(thumb / smallest, tight));
  // Controls below a thumb at this scale grow; what then sticks out further may need a smaller
  // scale, and the controls grow again (a few rounds settle it).
  for (int round = 0; round < 4; ++round) {
    scaler->uiScaleMode = ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = scale;
    SizeTargets(thumb / scale * 1.005f);
    std::tie(need, tight) = tightAt(Extent());
    // Ends the loop once the scale fits; otherwise the scale goes down, and a thumb takes more
    // canvas units in the next round.
    if (scale <= tight * 1.0001f) break;
    scale = tight;
  }
  // Set again because the last round may have lowered the scale after the scaler got it.
  scaler->uiScaleMode = ScaleMode::ConstantPixelSize;
  scaler->scaleFactor = scale;
  if (RectTransform* box = card.Get()) {
    const UiRect e = lastExtent_.value_or(UiRect{});
    // Lifts the card by half the banner, turned into canvas units, and takes off the extent's own
    // centre. The tutorial card reaches from -660 to 715, centre 27.5, so without a banner it sits
    // at -27.5, with equal room above the ribbon and below the card. This counts on a card
    // anchored at the canvas centre, as PopupCard makes it.
    box->anchoredPosition.y = banner / 2 / scale - (e.y + e.height / 2);
  }
}

FitCanvasScale& FitToScreen(GameObject& canvas, Vec2 fit, bool keepClearOfBanner) {
  auto& fitScale = canvas.AddComponent<FitCanvasScale>();
  fitScale.fit = fit;
  fitScale.keepClearOfBanner = keepClearOfBanner;
  return fitScale;
}

RectTransform& PopupCard(GameObject& root, Ovix::View::Controller& controller, Vec2 size,
                         SpriteName panelSprite, bool overBanner) {
  root.SetLayer(Ovix::View::ManagerObject::kUiLayer);
  GameObject& canvasObject = root.CreateChild("Canvas");
  canvasObject.SetLayer(Ovix::View::ManagerObject::kUiLayer);
  auto& canvas = canvasObject.AddComponent<Canvas>();
  canvasObject.AddComponent<CanvasScaler>();
  // Leaves 40 units at each side of the card and 80 above and below: 960 x 1320 asks for 1040 x
  // 1480. The scaler comes first because Apply returns without one.
  auto& fitScale = FitToScreen(canvasObject, {size.x + 80, size.y + 160}, overBanner);
  EnsureRectTransform(canvasObject);
  controller.SetCanvas(&canvas);

  RectTransform& card = SizedBox(canvasObject, "Card", size);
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

}  // namespace UiKit

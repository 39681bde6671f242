#include "menus/ScreenUiKit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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
  rect.sizeDelta = size;
  rect.anchoredPosition = position;
  return rect;
}

Image& AddImage(RectTransform& rect, const char* spriteName, Color fallback, bool raycast) {
  auto& image = rect.GetGameObject().AddComponent<Image>();
  image.sprite = UiSprite(rect.GetWorld(), spriteName);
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
  text.raycastTarget = false;
  rect.GetGameObject().AddComponent<LargerTextFit>();
  return text;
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

Button& AddButton(GameObject& parent, const std::string& name, const char* spriteName, Vec2 size,
                  Vec2 position, const std::string& caption, const char* icon,
                  std::function<void()> onClick, const Object* owner) {
  RectTransform& rect = Box(parent, name, size, position);
  Image& face = AddImage(rect, spriteName, {0.35f, 0.7f, 0.35f, 1});
  auto& button = rect.GetGameObject().AddComponent<Button>();
  button.targetGraphic = &face;
  button.pressedScale = 0.93f;
  const float iconSide = std::min(size.y * 0.56f, size.x * 0.6f);
  if (icon) {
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
  float scale = std::min(width / fit.x, room / fit.y);
  if (tightFit.x > 0 && tightFit.y > 0 && smallestTarget > 0) {
    const float thumb = kThumbDp * Ovix::Utils::Screen::GetDensity() / smallestTarget;
    const float tight = std::min(width / tightFit.x, room / tightFit.y);
    scale = std::max(scale, std::min(thumb, tight));
  }
  scaler->uiScaleMode = ScaleMode::ConstantPixelSize;
  scaler->scaleFactor = scale;
  if (RectTransform* box = card.Get()) box->anchoredPosition.y = banner / 2 / scale;
}

RectTransform& PopupCard(GameObject& root, Ovix::View::Controller& controller, Vec2 size,
                         const char* panelSprite, bool overBanner) {
  root.SetLayer(Ovix::View::ManagerObject::kUiLayer);
  GameObject& canvasObject = root.CreateChild("Canvas");
  canvasObject.SetLayer(Ovix::View::ManagerObject::kUiLayer);
  auto& canvas = canvasObject.AddComponent<Canvas>();
  canvasObject.AddComponent<CanvasScaler>();
  auto& fitScale = canvasObject.AddComponent<FitCanvasScale>();
  fitScale.fit = {size.x + 80, size.y + 160};
  fitScale.tightFit = {size.x + 40, size.y + 120};  // the title ribbon and close button stick out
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

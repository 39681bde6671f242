/*
 * Builds the menus' controls in code out of a few layers. Rect and Box create a child object with
 * its rectangle, AddImage and AddText put a graphic on it, and MakeButton and MakeSwitchRow
 * combine these into whole controls with sound and state display. Helper components attached on
 * the way do their work later, in their own Start, so a caller can still adjust what a function
 * returns before then.
 */
#include "menus/MenuKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "menus/ButtonAudio.h"
#include "menus/HandednessMirror.h"
#include "menus/LargerTextFit.h"
#include "menus/ToggleActiveObject.h"

namespace MenuKit {

using namespace Engine;

namespace {
constexpr int kUiLayer = 5;  // the screen stack's UI layer
}

SpritePtr Sprite(World& world, const std::string& name) {
  return Graphics::Of(world).FindAtlasSprite(kUiAtlas, name);
}

GameObject& MakeCanvas(GameObject& root) {
  GameObject& object = root.CreateChild("Canvas");
  object.SetLayer(kUiLayer);
  object.AddComponent<Canvas>();
  object.AddComponent<CanvasScaler>().matchWidthOrHeight = 0.5f;
  EnsureRectTransform(object);
  return object;
}

// For areas that stretch with the parent: the offsets are distances from the two anchors, so a
// positive offsetMin and a negative offsetMax leave a margin inside.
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
  GameObject& object = parent.CreateChild(name);
  object.SetLayer(kUiLayer);
  auto& rect = object.AddComponent<RectTransform>();
  // Both anchors share one point, so sizeDelta is the size itself and does not depend on the
  // parent.
  rect.SetAnchors(anchor, anchor);
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return rect;
}

Image& AddImage(RectTransform& rect, const std::string& sprite, Color fallback, bool raycast) {
  auto& image = rect.GetGameObject().AddComponent<Image>();
  image.sprite = sprite.empty() ? nullptr : Sprite(rect.GetGameObject().GetWorld(), sprite);
  // White leaves the sprite's own colours unchanged; the fallback colour shows only when no name
  // was given or the atlas has no such sprite.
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
  // Texts take no taps, so a caption does not block the control under it.
  text.raycastTarget = false;
  // It reads the text's sizes in its Start, so best fit and the size range may still be set after
  // this function returns, as MakeButton does.
  rect.GetGameObject().AddComponent<LargerTextFit>();
  return text;
}

RectTransform& FollowHand(RectTransform& rect) {
  // One mirror at most: two on the same object would each flip the rectangle and so cancel each
  // other.
  if (!rect.GetGameObject().GetComponent<HandednessMirror>())
    rect.GetGameObject().AddComponent<HandednessMirror>();
  return rect;
}

Button& MakeButton(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                   Vec2 size, const std::string& label, const std::string& face,
                   const std::string& icon) {
  RectTransform& rect = Box(parent, name, anchor, position, size);
  Image& background = AddImage(rect, face, {0.35f, 0.7f, 0.4f, 1});
  auto& button = rect.GetGameObject().AddComponent<Button>();
  button.targetGraphic = &background;
  button.pressedScale = 0.94f;
  float left = 24;
  if (!icon.empty()) {
    // For a button 100 high the icon is 62 wide and centred at 59, so it spans 28 to 90; the
    // caption then starts at 102, which leaves a gap of 12.
    const float side = size.y * 0.62f;
    RectTransform& iconRect =
        Box(rect.GetGameObject(), "Icon", {0, 0.5f}, {28 + side / 2, 4}, {side, side});
    AddImage(iconRect, icon, kWhite, false).preserveAspect = true;
    left = 40 + side;
  }
  // The face sprites carry a shadow below, so the caption sits a little above the middle.
  RectTransform& caption =
      Rect(rect.GetGameObject(), "Label", {0, 0}, {1, 1}, {left, 14}, {-24, -6});
  Text& text = AddText(caption, label, 60, kWhite, TextAnchor::MiddleCenter, true);
  text.bestFit = true;
  text.minSize = 30;
  text.maxSize = 62;
  // Sits on the same object as the Button, since that is where it looks for the control to listen
  // to.
  rect.GetGameObject().AddComponent<ButtonAudio>();
  return button;
}

Text* ButtonLabel(Button& button) {
  // Relies on the child name given in MakeButton; a button built without such a child gives null.
  GameObject* label = button.GetGameObject().Find("Label");
  return label ? label->GetComponent<Text>() : nullptr;
}

// The row hangs from the top centre of its parent. Its right side is laid out from the edge
// inwards: in a row 100 high the box is 70 wide and spans -100 to -30, the ON/OFF tag spans -275
// to -125, and the caption ends at -300. The tag moves left as the row grows, so above a height of
// about 135 it reaches into the caption's area.
Toggle& MakeSwitchRow(GameObject& parent, const std::string& name, Vec2 position, Vec2 size,
                      const std::string& icon, const std::string& label) {
  RectTransform& row = Box(parent, name, {0.5f, 1}, position, size);
  AddImage(row, "Panel_Inset", {0.97f, 0.95f, 0.9f, 1});  // the whole row takes the tap
  auto& toggle = row.GetGameObject().AddComponent<Toggle>();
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
  // The check mark fills the box and is drawn over its "off" picture.
  toggle.graphic = &AddImage(check, "Checkbox_On", {0.3f, 0.8f, 0.4f, 1}, false);

  RectTransform& onTag =
      Box(row.GetGameObject(), "OnTag", {1, 0.5f}, {-60 - side - 70, 0}, {150, size.y});
  AddText(onTag, "ON", 48, {0.2f, 0.6f, 0.25f, 1}, TextAnchor::MiddleCenter, true);
  RectTransform& offTag =
      Box(row.GetGameObject(), "OffTag", {1, 0.5f}, {-60 - side - 70, 0}, {150, size.y});
  AddText(offTag, "OFF", 48, {0.55f, 0.5f, 0.47f, 1}, TextAnchor::MiddleCenter, true);
  // The two tags lie in the same place, so only one may be active at a time. No ButtonAudio is
  // added here, because this component makes the sound itself and the tap would be heard twice.
  auto& swap = row.GetGameObject().AddComponent<ToggleActiveObject>();
  swap.onObject = &onTag.GetGameObject();
  swap.offObject = &offTag.GetGameObject();
  return toggle;
}

}  // namespace MenuKit

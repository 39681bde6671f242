/*
 * Helpers that assemble widgets from child objects, rectangles, images and labels. Rect and Box
 * create and place a child, AddImage and AddLabel put a graphic on it, and the Make functions
 * combine these and connect the parts to the control component. A sprite missing from the atlas is
 * replaced by a plain tinted box, so widgets remain visible without their art. The returned
 * references point to components owned by the new objects.
 */
#include "app/gallery/UiKit.h"

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteAtlas.h"
#include "menus/LargerTextFit.h"

namespace App::UiKit {

using namespace Engine;

// The result may be null; the Make functions test for that to choose a tint.
SpritePtr UiSprite(Graphics& graphics, const std::string& name) {
  return graphics.FindAtlasSprite("UI/UiAtlas", name);
}

// For children that stretch with the parent. Offsets are measured from the anchors, so an inset is
// positive at the minimum and negative at the maximum: {12, 8} and {-12, -8} trim 12 units from
// each side and 8 from top and bottom.
RectTransform& Rect(GameObject& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                    Vec2 offsetMin, Vec2 offsetMax) {
  GameObject& object = parent.CreateChild(name);
  auto& rect = object.AddComponent<RectTransform>();
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetOffsetMin(offsetMin);
  rect.SetOffsetMax(offsetMax);
  return rect;
}

// For children of fixed size. Both anchors are the same point, so the size delta is the actual
// size and does not change with the parent.
RectTransform& Box(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                   Vec2 size) {
  GameObject& object = parent.CreateChild(name);
  auto& rect = object.AddComponent<RectTransform>();
  rect.SetAnchors(anchor, anchor);
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return rect;
}

// A null sprite is allowed and leaves just the colour. Sprites with a border are sliced, so their
// corners do not stretch.
Image& AddImage(RectTransform& rect, SpritePtr sprite, Color color) {
  auto& image = rect.GetGameObject().AddComponent<Image>();
  image.sprite = sprite;
  image.color = color;
  if (sprite && sprite->HasBorder()) image.type = ImageType::Sliced;
  return image;
}

Text& AddLabel(RectTransform& rect, const std::string& text, float size, Color color,
               TextAnchor alignment) {
  auto& label = rect.GetGameObject().AddComponent<Text>();
  label.SetText(text);
  label.fontSize = size;
  label.color = color;
  label.alignment = alignment;
  // Text takes no pointer hits, so a tap on a caption goes to the control behind it.
  label.raycastTarget = false;
  rect.GetGameObject().AddComponent<LargerTextFit>();  // the player's text size
  return label;
}

Text& Label(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
            const std::string& text, float fontSize, Color color, TextAnchor alignment) {
  return AddLabel(Box(parent, name, anchor, position, size), text, fontSize, color, alignment);
}

Button& MakeButton(Graphics& graphics, GameObject& parent, const std::string& name, Vec2 anchor,
                   Vec2 position, Vec2 size, const std::string& label, const std::string& sprite) {
  RectTransform& rect = Box(parent, name, anchor, position, size);
  // White leaves the sprite's own colours unchanged; the green is used only when there is no
  // sprite.
  Image& background = AddImage(rect, UiSprite(graphics, sprite),
                               UiSprite(graphics, sprite) ? kWhite : Color{0.35f, 0.7f, 0.4f, 1});
  auto& button = rect.GetGameObject().AddComponent<Button>();
  button.targetGraphic = &background;
  button.pressedScale = 0.94f;
  RectTransform& caption = Rect(rect.GetGameObject(), "Label", {0, 0}, {1, 1}, {12, 8}, {-12, -8});
  Text& text = AddLabel(caption, label, 44, kWhite, TextAnchor::MiddleCenter);
  text.bold = true;
  // The caption is sized between 20 and 48 to fit the button less its insets: a 240x100 button
  // leaves it 216x84.
  text.bestFit = true;
  text.minSize = 20;
  text.maxSize = 48;
  return button;
}

// The box is centred 45 units from the left and is 80 wide, so it spans 5 to 85; the caption
// starts at 110, clear of it.
Toggle& MakeToggle(Graphics& graphics, GameObject& parent, const std::string& name, Vec2 anchor,
                   Vec2 position, const std::string& label) {
  RectTransform& rect = Box(parent, name, anchor, position, {420, 90});
  AddImage(rect, nullptr, {1, 1, 1, 0.001f});  // the whole row takes the tap
  auto& toggle = rect.GetGameObject().AddComponent<Toggle>();
  RectTransform& box = Box(rect.GetGameObject(), "Box", {0, 0.5f}, {45, 0}, {80, 80});
  AddImage(box, UiSprite(graphics, "Checkbox_Off"),
           UiSprite(graphics, "Checkbox_Off") ? kWhite : kInk);
  RectTransform& check = Rect(box.GetGameObject(), "Checkmark", {0, 0}, {1, 1});
  Image& mark = AddImage(check, UiSprite(graphics, "Checkbox_On"),
                         UiSprite(graphics, "Checkbox_On") ? kWhite : Color{0.3f, 0.8f, 0.4f, 1});
  mark.raycastTarget = false;
  // The toggle gets the mark alone as its graphic, so the empty box behind it stays visible in
  // both states.
  toggle.graphic = &mark;
  RectTransform& caption = Rect(rect.GetGameObject(), "Label", {0, 0}, {1, 1}, {110, 0}, {0, 0});
  AddLabel(caption, label, 40, kInk, TextAnchor::MiddleLeft);
  return toggle;
}

Slider& MakeSlider(Graphics& graphics, GameObject& parent, const std::string& name, Vec2 anchor,
                   Vec2 position, Vec2 size) {
  RectTransform& rect = Box(parent, name, anchor, position, size);
  AddImage(rect, UiSprite(graphics, "Slider_Track"),
           UiSprite(graphics, "Slider_Track") ? kWhite : Color{0.8f, 0.75f, 0.7f, 1});
  auto& slider = rect.GetGameObject().AddComponent<Slider>();
  RectTransform& fillArea =
      Rect(rect.GetGameObject(), "FillArea", {0, 0}, {1, 1}, {8, 8}, {-8, -8});
  // Both horizontal anchors are 0, so the fill has no width until the slider moves them.
  RectTransform& fill = Rect(fillArea.GetGameObject(), "Fill", {0, 0}, {0, 1});
  Image& fillImage =
      AddImage(fill, UiSprite(graphics, "Slider_Fill"),
               UiSprite(graphics, "Slider_Fill") ? kWhite : Color{0.4f, 0.7f, 0.9f, 1});
  fillImage.raycastTarget = false;
  // The handle's travel is 30 units short at each end. As the handle is 72 wide, it sticks out
  // only 6 units past the track at either limit, and it stands 14 above and below.
  RectTransform& handleArea =
      Rect(rect.GetGameObject(), "HandleArea", {0, 0}, {1, 1}, {30, 0}, {-30, 0});
  RectTransform& handle =
      Rect(handleArea.GetGameObject(), "Handle", {0, 0}, {0, 1}, {-36, -14}, {36, 14});
  AddImage(handle, UiSprite(graphics, "Slider_Knob"),
           UiSprite(graphics, "Slider_Knob") ? kWhite : Color{0.95f, 0.6f, 0.2f, 1});
  slider.fillRect = &fill;
  slider.handleRect = &handle;
  return slider;
}

// Text and placeholder have identical insets, so typing starts exactly where the hint stood.
InputField& MakeInputField(Graphics& graphics, GameObject& parent, const std::string& name,
                           Vec2 anchor, Vec2 position, Vec2 size, const std::string& placeholder) {
  RectTransform& rect = Box(parent, name, anchor, position, size);
  AddImage(rect, UiSprite(graphics, "Panel_Inset"),
           UiSprite(graphics, "Panel_Inset") ? kWhite : Color{0.97f, 0.95f, 0.9f, 1});
  auto& field = rect.GetGameObject().AddComponent<InputField>();
  RectTransform& textRect = Rect(rect.GetGameObject(), "Text", {0, 0}, {1, 1}, {24, 6}, {-24, -6});
  Text& text = AddLabel(textRect, "", 40, kInk, TextAnchor::MiddleLeft);
  text.wrap = false;
  // Tags the player types are shown as plain characters, not applied as formatting.
  text.richText = false;
  RectTransform& hintRect =
      Rect(rect.GetGameObject(), "Placeholder", {0, 0}, {1, 1}, {24, 6}, {-24, -6});
  Text& hint = AddLabel(hintRect, placeholder, 40, {0.55f, 0.5f, 0.45f, 1}, TextAnchor::MiddleLeft);
  field.textComponent = &text;
  field.placeholder = &hint;
  return field;
}

}  // namespace App::UiKit

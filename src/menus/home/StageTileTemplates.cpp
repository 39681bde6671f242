/*
 * Builds the two kinds of stage tile on a root object supplied by the caller. BuildTile makes the
 * parts both kinds share and returns pointers to them; BuildStageTile and BuildDailyTile copy
 * those into their own item component, add the marks that only their kind has, and make the tile
 * clickable. Parts that depend on a stage, such as the captions, start blank, and the lit stars
 * and extra marks start switched off, ready for the item to fill in.
 */
#include "menus/home/StageTileTemplates.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/ButtonAudio.h"
#include "menus/UiKit.h"
#include "menus/home/DailyStageSelectItem.h"
#include "menus/home/StageSelectItem.h"

namespace StageTileTemplates {

using namespace Engine;

namespace {

constexpr Color kLockedTint{0.55f, 0.57f, 0.64f, 1};
constexpr Color kCaption{0.24f, 0.2f, 0.35f, 1};

// What both kinds of tile share.
struct TileParts {
  Image* frame = nullptr;
  Image* thumbnail = nullptr;
  Image* thumbnailLocked = nullptr;
  GameObject* padlock = nullptr;
  Text* caption = nullptr;
  GameObject* starRow = nullptr;
  std::vector<Ref<GameObject>> stars;
};

TileParts BuildTile(GameObject& root) {
  TileParts parts;
  auto& rect = EnsureRectTransform(root);
  // The parts below are mostly anchored by fractions of this size, so changing it rescales them
  // along with the tile.
  rect.sizeDelta = {310, 388};
  root.SetLayer(5);

  // The frame sprite's rim is part of the look, so the whole tile is the frame; the face behind
  // the thumbnail is a soft card.
  RectTransform& card = UiKit::Rect(root, "Card", {0, 0}, {1, 1}, {6, 6}, {-6, -6});
  // The card is the image that takes the tile's presses. Both builders look it up by the name
  // Card, so the name must stay the same in all three places.
  UiKit::AddImage(card, "Panel_White", {1, 1, 1, 1}, true);
  RectTransform& frameRect = UiKit::Rect(root, "Frame", {0, 0}, {1, 1});
  parts.frame = &UiKit::AddImage(frameRect, "TileFrame_Locked", {0.8f, 0.8f, 0.85f, 1}, false);
  // The frame's middle is clear: stretching it over the whole tile would blend nothing in.
  parts.frame->fillCenter = false;

  // Takes 0.82 of the width and 0.46 of the height, about 254 by 178 units. Its lower edge at 0.45
  // is where the caption begins.
  RectTransform& picture = UiKit::Rect(root, "Picture", {0.09f, 0.45f}, {0.91f, 0.91f});
  RectTransform& open = UiKit::Rect(picture.GetGameObject(), "Thumbnail", {0, 0}, {1, 1});
  parts.thumbnail = &UiKit::AddImage(open, "", {1, 1, 1, 1}, false);
  parts.thumbnail->preserveAspect = true;
  RectTransform& locked = UiKit::Rect(picture.GetGameObject(), "ThumbnailLocked", {0, 0}, {1, 1});
  parts.thumbnailLocked = &UiKit::AddImage(locked, "", kLockedTint, false);
  // Assigned directly as well, so the tint holds whatever AddImage makes of its colour argument.
  parts.thumbnailLocked->color = kLockedTint;
  parts.thumbnailLocked->preserveAspect = true;

  RectTransform& padlock =
      UiKit::Rect(picture.GetGameObject(), "LockMark", {0.33f, 0.12f}, {0.67f, 0.88f});
  UiKit::AddImage(padlock, "Padlock", {0.9f, 0.7f, 0.2f, 1}, false).preserveAspect = true;
  parts.padlock = &padlock.GetGameObject();

  RectTransform& caption = UiKit::Rect(root, "StageNumber", {0.04f, 0.29f}, {0.96f, 0.45f});
  parts.caption = &UiKit::AddText(caption, "", 46, kCaption, TextAnchor::MiddleCenter, true);
  parts.caption->bestFit = true;
  parts.caption->minSize = 26;
  parts.caption->maxSize = 46;

  RectTransform& row = UiKit::Rect(root, "Stars", {0.2f, 0.115f}, {0.8f, 0.27f});
  parts.starRow = &row.GetGameObject();
  for (int i = 0; i < 3; ++i) {
    const float x0 = i / 3.0f, x1 = (i + 1) / 3.0f;
    // The middle star sits a little higher, as on a podium.
    const float lift = i == 1 ? 0.12f : 0.0f;
    // Each slot takes a third of the row less 0.01 on either side; the middle one runs from about
    // 0.343 to 0.657. Slots are 0.88 high, so the lift of 0.12 brings the middle star exactly to
    // the row's top.
    RectTransform& slot = UiKit::Rect(row.GetGameObject(), "StarSlot" + std::to_string(i + 1),
                                      {x0 + 0.01f, 0.0f + lift}, {x1 - 0.01f, 0.88f + lift});
    UiKit::AddImage(slot, "Star_Off", {0.7f, 0.7f, 0.75f, 1}, false).preserveAspect = true;
    RectTransform& lit = UiKit::Rect(slot.GetGameObject(), "Star", {0, 0}, {1, 1});
    UiKit::AddImage(lit, "Star_On", {1, 0.8f, 0.2f, 1}, false).preserveAspect = true;
    // The lit star lies over the unlit one and starts hidden. `stars` collects the lit ones from
    // left to right, so showing the first two gives a score of two.
    lit.GetGameObject().SetActive(false);
    parts.stars.emplace_back(&lit.GetGameObject());
  }
  return parts;
}

// The button goes on the root, while `target` is the child image that takes the presses.
Button& MakeTileButton(GameObject& root, Image& target) {
  auto& button = root.AddComponent<Button>();
  button.targetGraphic = &target;
  button.pressedScale = 0.95f;
  root.AddComponent<ButtonAudio>();
  return button;
}

}  // namespace

// StageSelectControl::MakeTile looks for the StageSelectItem on the root itself and discards the
// tile if it is not there, so the item has to be added to `root` and not to a child.
void BuildStageTile(GameObject& root) {
  TileParts parts = BuildTile(root);
  World& world = root.GetWorld();
  auto& item = root.AddComponent<StageSelectItem>();
  item.frameImage = parts.frame;
  item.thumbnail = parts.thumbnail;
  item.thumbnailLocked = parts.thumbnailLocked;
  item.lockMark = parts.padlock;
  item.textStageNumber = parts.caption;
  item.stars = parts.stars;
  item.starRow = parts.starRow;
  item.completedFrameSprite = UiKit::UiSprite(world, "TileFrame_Completed");
  item.unlockedFrameSprite = UiKit::UiSprite(world, "TileFrame_Unlocked");

  // A locked tile shows what it needs where an open one shows its stars.
  RectTransform& need = UiKit::Rect(root, "StarRequire", {0.11f, 0.09f}, {0.89f, 0.27f});
  Text& needText = UiKit::AddText(need, "", 34, kCaption, TextAnchor::MiddleCenter, true);
  needText.spriteAtlas = UiKit::kUiAtlas;
  // Kept on one line, so a long requirement shrinks from 34 towards 20 instead of breaking.
  needText.wrap = false;
  needText.bestFit = true;
  needText.minSize = 20;
  needText.maxSize = 34;
  // This text covers nearly the same band as the star row, 0.09 to 0.27 of the height against
  // 0.115 to 0.27. It starts hidden so the two do not overlap; the item holds both in order to
  // swap them.
  need.GetGameObject().SetActive(false);
  item.starRequireText = &needText;

  Engine::Ref<StageSelectItem> self = &item;
  // The lookup relies on BuildTile having made a Card with an Image. The handler tests its Ref, so
  // a click does nothing once the item is gone.
  MakeTileButton(root, *root.Find("Card")->GetComponent<Image>()).onClick.Add([self] {
    if (self) self->OnClick();
  });
}

// Differs from the story tile in its item type and in having a missed mark and a today label
// instead of a star requirement.
void BuildDailyTile(GameObject& root) {
  TileParts parts = BuildTile(root);
  World& world = root.GetWorld();
  auto& item = root.AddComponent<DailyStageSelectItem>();
  item.frameImage = parts.frame;
  item.thumbnail = parts.thumbnail;
  item.thumbnailLocked = parts.thumbnailLocked;
  item.lockMark = parts.padlock;
  item.textStageNumber = parts.caption;
  item.stars = parts.stars;
  item.completedFrameSprite = UiKit::UiSprite(world, "TileFrame_Completed");
  item.unlockedFrameSprite = UiKit::UiSprite(world, "TileFrame_Unlocked");

  GameObject& picture = *root.Find("Picture");
  // A child of the picture, so its fractions are of the picture: about 244 by 107 units across the
  // middle of the thumbnail.
  RectTransform& missed = UiKit::Rect(picture, "MissedMark", {0.02f, 0.2f}, {0.98f, 0.8f});
  UiKit::AddImage(missed, "Missed", {0.9f, 0.3f, 0.3f, 1}, false).preserveAspect = true;
  missed.GetGameObject().SetActive(false);
  item.missedMark = &missed.GetGameObject();

  // About 174 by 50 units. It spans 0.84 to 0.97 of the height and the picture ends at 0.91, so
  // the label straddles the picture's upper edge.
  RectTransform& today = UiKit::Rect(root, "TodayMark", {0.22f, 0.84f}, {0.78f, 0.97f});
  UiKit::AddImage(today, "Button_Green", {0.3f, 0.7f, 0.35f, 1}, false);
  RectTransform& todayLabel =
      UiKit::Rect(today.GetGameObject(), "Label", {0, 0}, {1, 1}, {8, 8}, {-8, -2});
  Text& todayText =
      UiKit::AddText(todayLabel, "TODAY", 34, UiKit::kWhite, TextAnchor::MiddleCenter, true);
  todayText.bestFit = true;
  todayText.minSize = 18;
  todayText.maxSize = 34;
  today.GetGameObject().SetActive(false);
  item.todayMark = &today.GetGameObject();

  Engine::Ref<DailyStageSelectItem> self = &item;
  MakeTileButton(root, *root.Find("Card")->GetComponent<Image>()).onClick.Add([self] {
    if (self) self->OnClick();
  });
}

}  // namespace StageTileTemplates

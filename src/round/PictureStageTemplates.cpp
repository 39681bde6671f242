/*
 * Turns empty game objects into the picture stage's two templates. The world one carries its
 * collider, click receiver and state on the root and its ring on a child; the UI one is a box
 * image with a tick image over it, joined by a toggle. Each builder fills a root that the caller
 * owns and links the parts itself.
 */
#include "round/PictureStageTemplates.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Clickable2D.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "round/HiddenObject.h"
#include "round/RoundTemplates.h"
#include "round/WantedHiddenObjectDisplay.h"

namespace QuarvFindDifference::Common {

using namespace Engine;

namespace {

SpritePtr UiSprite(GameObject& object, const char* name) {
  return Graphics::Of(object.GetWorld()).FindAtlasSprite(RoundTemplates::kUiAtlas, name);
}

}  // namespace

void BuildHiddenObject(GameObject& root, int layer, bool editMode) {
  root.SetName("HiddenObject");
  root.SetLayer(layer);
  auto& area = root.AddComponent<BoxCollider2D>();
  // A unit square makes the root's scale the area's size: a scale of {2, 0.5} gives an area of 2 x
  // 0.5 world units.
  area.size = {1, 1};
  root.AddComponent<Clickable2D>();
  GameObject& ring = root.CreateChild("FoundRing");
  BuildFoundRing(ring, layer);
  // Added last, when the ring child and the collider it is given already exist.
  auto& object = root.AddComponent<HiddenObject>();
  object.isEditMode = editMode;
  object.tapArea = &area;
}

void BuildWantedEntry(GameObject& root) {
  root.SetName("WantedEntry");
  auto& rect = EnsureRectTransform(root);
  rect.sizeDelta = {kWantedEntrySize, kWantedEntrySize};
  SpritePtr off = UiSprite(root, "Checkbox_Off");
  SpritePtr on = UiSprite(root, "Checkbox_On");
  auto& box = root.AddComponent<Image>();
  box.sprite = off;
  // White leaves the art's own colours alone; without a sprite the tint is all that shows.
  box.color = off ? Color{1, 1, 1, 1} : Color{0.95f, 0.92f, 0.85f, 1};
  box.raycastTarget = false;
  GameObject& check = root.CreateChild("Checkmark");
  EnsureRectTransform(check).Stretch();
  auto& mark = check.AddComponent<Image>();
  mark.sprite = on;
  mark.color = on ? Color{1, 1, 1, 1} : Color{0.3f, 0.75f, 0.35f, 1};
  mark.raycastTarget = false;
  auto& toggle = root.AddComponent<Toggle>();
  toggle.graphic = &mark;
  toggle.interactable = false;  // ticked by the round only
  root.AddComponent<WantedHiddenObjectDisplay>();
}

}  // namespace QuarvFindDifference::Common

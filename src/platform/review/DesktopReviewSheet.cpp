/*
 * Builds a rating sheet as a tree of UI objects and reports once how it was closed.
 * ShowDesktopReviewSheet creates the root, the dimmed backdrop, the card and its buttons, and
 * wires each button to a method of the sheet component. Star taps go through ChooseStars, which
 * recolours the row and unlocks Submit. Submit, Dismiss and the back key all meet in Close, which
 * destroys the object and calls onClosed with the result.
 */
#include "platform/review/DesktopReviewSheet.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/review/SheetArt.h"

namespace Platform::Review {

using namespace Engine;

namespace {

// The store's palette, not the game's.
constexpr Color kCard{1, 1, 1, 1};
constexpr Color kInk{0.125f, 0.129f, 0.141f, 1};      // #202124
constexpr Color kMuted{0.373f, 0.388f, 0.408f, 1};    // #5F6368
constexpr Color kAccent{0.004f, 0.529f, 0.373f, 1};   // #01875F
constexpr Color kStarOff{0.855f, 0.863f, 0.878f, 1};  // #DADCE0
constexpr Color kDim{0, 0, 0, 0.5f};
constexpr int kUiLayer = 5;

// Creates a child and places it by anchors. Where the anchors are equal, `size` is the plain size;
// where they span the parent, it is added to the parent's size. On the 1080 wide card, a title at
// x 64 with width -128 is 952 wide and leaves 64 on both sides.
RectTransform& Node(GameObject& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                    Vec2 pivot, Vec2 position, Vec2 size) {
  GameObject& object = parent.CreateChild(name);
  object.SetLayer(kUiLayer);
  auto& rect = EnsureRectTransform(object);
  rect.SetAnchors(anchorMin, anchorMax);
  rect.pivot = pivot;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return rect;
}

Image& Fill(RectTransform& rect, SpritePtr sprite, Color color, bool raycast) {
  auto& image = rect.GetGameObject().AddComponent<Image>();
  image.sprite = sprite;
  image.color = color;
  // Slicing keeps the corners of the rounded sprites undistorted at any size; the star has no
  // border and is drawn whole. A null sprite is allowed and leaves the colour alone.
  if (sprite && sprite->HasBorder()) image.type = ImageType::Sliced;
  image.raycastTarget = raycast;
  return image;
}

Text& Label(RectTransform& rect, const std::string& value, float size, Color color, bool bold,
            TextAnchor alignment) {
  auto& text = rect.GetGameObject().AddComponent<Text>();
  text.SetText(value);
  text.fontSize = size;
  text.color = color;
  text.bold = bold;
  text.alignment = alignment;
  text.richText = false;
  // Labels let taps through, so the button face beneath a caption receives them.
  text.raycastTarget = false;
  return text;
}

}  // namespace

void DesktopReviewSheet::Awake() {
  backSystem_ = GetWorld().AddSystem(Engine::FramePhase::UiEvents, [this] {
    Engine::Input& input = Engine::Input::Of(GetWorld());
    if (!input.BackPressed()) return;
    // Consumed before closing, so the same press does not also act on the game behind the sheet.
    input.ConsumeBack();
    Dismiss();
  });
}

void DesktopReviewSheet::OnDestroy() {
  // The registered system captures this component and must not run after it is gone. 0 means that
  // nothing is registered.
  if (backSystem_) GetWorld().RemoveSystem(backSystem_);
  backSystem_ = 0;
}

void DesktopReviewSheet::ChooseStars(int count) {
  // Clamped to the stars that exist: with five, 7 becomes 5 and -1 becomes 0.
  chosen_ = count < 0
                ? 0
                : (count > static_cast<int>(stars.size()) ? static_cast<int>(stars.size()) : count);
  // Star i is lit when i is below the count, so choosing 3 lights indexes 0 to 2. This needs
  // `stars` to be in left-to-right order.
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (Image* star = stars[i].Get())
      star->color = static_cast<int>(i) < chosen_ ? kAccent : kStarOff;
  if (Button* submit = submitButton.Get()) submit->interactable = chosen_ > 0;
}

void DesktopReviewSheet::Submit() {
  // Holds the rule that a submission has at least one star even when called directly, without the
  // button's interactable check.
  if (chosen_ > 0) Close(true);
}

void DesktopReviewSheet::Dismiss() {
  Close(false);
}

void DesktopReviewSheet::Close(bool submitted) {
  // The first way out wins: a back press and a tap arriving together still call onClosed once.
  if (closed_) return;
  closed_ = true;
  GetWorld().Destroy(&GetGameObject());
  // onClosed and chosen_ are read after Destroy was called, so this relies on the component
  // staying alive until the callback returns.
  if (onClosed) onClosed(submitted, chosen_);
}

DesktopReviewSheet& ShowDesktopReviewSheet(World& world,
                                           DesktopReviewSheet::ClosedCallback onClosed) {
  Graphics& graphics = Graphics::Of(world);
  // Radius 44 matches the 44 units by which the card is pushed below the screen's edge, which
  // hides exactly the bottom corners.
  const SpritePtr card = SheetArt::RoundedRect(graphics, 44);
  const SpritePtr pill = SheetArt::RoundedRect(graphics, 30);
  const SpritePtr star = SheetArt::Star(graphics, 128);
  // Half the handle's height of 12, which gives it fully round ends.
  const SpritePtr handle = SheetArt::RoundedRect(graphics, 6);

  GameObject& root = world.Instantiate([&](GameObject& r) {
    r.SetName(DesktopReviewSheet::kObjectName);
    r.SetLayer(kUiLayer);
    EnsureRectTransform(r);
    r.AddComponent<Canvas>().sortingOrder = DesktopReviewSheet::kSortingOrder;
    r.AddComponent<CanvasScaler>().matchWidthOrHeight = 0.5f;
    auto& sheet = r.AddComponent<DesktopReviewSheet>();
    sheet.onClosed = std::move(onClosed);

    // The dimmed game behind takes every tap; a tap there dismisses, as on the device.
    RectTransform& dim = Node(r, "ReviewSheetDim", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    Fill(dim, nullptr, kDim, true);
    // Button handlers hold this reference and test it before use, so a click arriving after the
    // sheet is destroyed does nothing.
    Ref<DesktopReviewSheet> owner(sheet);
    dim.GetGameObject().AddComponent<Button>().onClick.Add([owner] {
      if (owner) owner->Dismiss();
    });

    // The card reaches below the screen's edge so that only its top corners are round.
    RectTransform& panel =
        Node(r, "ReviewSheetCard", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, -44}, {1080, 884});
    // The card takes taps itself; otherwise a tap between its controls would fall through to the
    // backdrop and dismiss the sheet.
    Fill(panel, card, kCard, true);
    GameObject& p = panel.GetGameObject();

    Fill(Node(p, "Handle", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -24}, {110, 12}), handle,
         {0.85f, 0.85f, 0.86f, 1}, false);

    RectTransform& icon = Node(p, "AppIcon", {0, 1}, {0, 1}, {0, 1}, {64, -76}, {148, 148});
    Fill(icon, card, {0.99f, 0.62f, 0.22f, 1}, false);
    Label(Node(icon.GetGameObject(), "Glyph", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}), "DT", 64,
          {1, 1, 1, 1}, true, TextAnchor::MiddleCenter);
    Label(Node(p, "AppName", {0, 1}, {1, 1}, {0, 1}, {244, -84}, {-300, 70}), "Double Take", 50,
          kInk, true, TextAnchor::MiddleLeft);
    Label(Node(p, "Publisher", {0, 1}, {1, 1}, {0, 1}, {244, -156}, {-300, 56}), "Quarv Games", 36,
          kMuted, false, TextAnchor::MiddleLeft);

    Label(Node(p, "Title", {0, 1}, {1, 1}, {0, 1}, {64, -268}, {-128, 76}), "Rate this app", 54,
          kInk, true, TextAnchor::MiddleLeft);
    Label(Node(p, "Subtitle", {0, 1}, {1, 1}, {0, 1}, {64, -346}, {-128, 60}),
          "Tell others what you think", 38, kMuted, false, TextAnchor::MiddleLeft);

    // Centres lie 168 apart around the middle: -336, -168, 0, 168 and 336. At 136 wide, that
    // leaves gaps of 32.
    for (int i = 0; i < 5; ++i) {
      RectTransform& s = Node(p, "ReviewSheetStar" + std::to_string(i + 1), {0.5f, 1}, {0.5f, 1},
                              {0.5f, 1}, {(i - 2) * 168.f, -436}, {136, 136});
      Image& image = Fill(s, star, kStarOff, true);
      // Added in the order of the loop, which ChooseStars depends on.
      sheet.stars.emplace_back(image);
      auto& button = s.GetGameObject().AddComponent<Button>();
      button.targetGraphic = &image;
      button.pressedScale = 0.9f;
      // A copy for each star, because the handler runs long after the loop variable is gone.
      const int count = i + 1;
      button.onClick.Add([owner, count] {
        if (owner) owner->ChooseStars(count);
      });
    }
    Label(Node(p, "Notice", {0, 1}, {1, 1}, {0, 1}, {64, -612}, {-128, 52}),
          "Reviews are public and include your account info", 30, kMuted, false,
          TextAnchor::MiddleLeft);

    RectTransform& later =
        Node(p, "ReviewSheetNotNow", {1, 0}, {1, 0}, {1, 0}, {-400, 104}, {260, 112});
    // Practically invisible on the white card, yet still an image that can take the taps for its
    // button.
    Fill(later, pill, {1, 1, 1, 0.001f}, true);
    Label(Node(later.GetGameObject(), "Label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}), "Not now", 40,
          kAccent, true, TextAnchor::MiddleCenter);
    later.GetGameObject().AddComponent<Button>().onClick.Add([owner] {
      if (owner) owner->Dismiss();
    });

    // Covers 64 to 364 units in from the card's right edge, and "Not now" covers 400 to 660, so 36
    // lie between them. The 104 from the card's bottom is 60 above the screen's edge.
    RectTransform& submit =
        Node(p, "ReviewSheetSubmit", {1, 0}, {1, 0}, {1, 0}, {-64, 104}, {300, 112});
    Image& submitFace = Fill(submit, pill, kAccent, true);
    Label(Node(submit.GetGameObject(), "Label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}), "Submit", 40,
          {1, 1, 1, 1}, true, TextAnchor::MiddleCenter);
    auto& submitButton = submit.GetGameObject().AddComponent<Button>();
    submitButton.targetGraphic = &submitFace;
    submitButton.disabledColor = {0.75f, 0.75f, 0.75f, 0.6f};
    // Matches the initial choice of no stars; ChooseStars enables it.
    submitButton.interactable = false;
    submitButton.onClick.Add([owner] {
      if (owner) owner->Submit();
    });
    sheet.submitButton = &submitButton;
  });
  world.DontDestroyOnLoad(root);
  return *root.GetComponent<DesktopReviewSheet>();
}

}  // namespace Platform::Review

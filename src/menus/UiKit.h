#pragma once
// The one kit for building UI in code, in the game's look: rectangles on the UI layer, images
// from the UI atlas (sliced when the sprite has borders; plain colours without the atlas, as in
// tests), texts, buttons and the common controls, and the frame of a pop-up. It is also where
// the player's options reach what it builds, so no screen applies them by hand: every text takes
// the player's text size (LargerTextFit), FollowHand puts what a thumb reaches for on the other
// side for the left-handed layout (HandednessMirror), a pop-up's canvas grows its controls to a
// thumb (FitCanvasScale), and buttons play the tap sound (ButtonAudio). Each builder returns the
// new object's main component so callers set the rest.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"

namespace Engine {
class GameObject;
class Object;
class World;
}  // namespace Engine

namespace Ovix::View {
class Controller;
}

namespace UiKit {

inline constexpr const char* kUiAtlas = "UI/UiAtlas";
inline constexpr Engine::Color kInk{0.22f, 0.17f, 0.13f, 1};
inline constexpr Engine::Color kWhite{1, 1, 1, 1};
// A thumb, in density-independent pixels: the least side of anything the player taps.
inline constexpr float kThumbDp = 48;

// The name of a UI atlas sprite; empty (or a null pointer) for none.
struct SpriteName {
  SpriteName(const char* name) : value(name ? name : "") {}  // NOLINT: names read as strings
  SpriteName(const std::string& name) : value(name) {}       // NOLINT
  std::string_view value;
};

// A sprite of the UI atlas, or null (the caller then draws a plain colour).
Engine::SpritePtr UiSprite(Engine::World& world, SpriteName name);

// A screen canvas under `root`: 1080 x 1920 reference, blending width and height so a box
// sized for a portrait phone also fits a landscape window.
Engine::GameObject& MakeCanvas(Engine::GameObject& root);
// A child rectangle: anchors (min, max) in the parent and offsets of its corners from them.
Engine::RectTransform& Rect(Engine::GameObject& parent, const std::string& name,
                            Engine::Vec2 anchorMin, Engine::Vec2 anchorMax,
                            Engine::Vec2 offsetMin = {}, Engine::Vec2 offsetMax = {});
// A fixed-size rectangle placed at `position` from the anchor point.
Engine::RectTransform& Box(Engine::GameObject& parent, const std::string& name, Engine::Vec2 anchor,
                           Engine::Vec2 position, Engine::Vec2 size);
// The same, size first, about the parent's centre by default.
Engine::RectTransform& SizedBox(Engine::GameObject& parent, const std::string& name,
                                Engine::Vec2 size, Engine::Vec2 position = {},
                                Engine::Vec2 anchor = {0.5f, 0.5f});

// The atlas sprite `sprite` (sliced when it has borders), else `fallback` as a plain colour.
Engine::Image& AddImage(Engine::RectTransform& rect, SpriteName sprite, Engine::Color fallback,
                        bool raycast = true);
// Texts follow the player's text size (LargerTextFit).
Engine::Text& AddText(Engine::RectTransform& rect, const std::string& value, float size,
                      Engine::Color color, Engine::TextAnchor alignment, bool bold = true);
// A plain text in a fixed-size box of its own.
Engine::Text& Label(Engine::GameObject& parent, const std::string& name, Engine::Vec2 anchor,
                    Engine::Vec2 position, Engine::Vec2 size, const std::string& text,
                    float fontSize, Engine::Color color = {0.2f, 0.16f, 0.12f, 1},
                    Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter);

// Puts `rect` on the other side while the left-handed layout is on (HandednessMirror): for the
// buttons a thumb reaches for and what sits beside them.
Engine::RectTransform& FollowHand(Engine::RectTransform& rect);
Engine::Button& FollowHand(Engine::Button& button);

// How MakeButton draws its caption: sizes for its best fit, the caption box's insets, and
// whether a tap plays the tap sound.
struct ButtonLook {
  float captionSize = 60, minSize = 30, maxSize = 62;
  // The face sprites carry a shadow below, so the caption sits a little above the middle.
  Engine::Vec2 insetMin{24, 14}, insetMax{-24, -6};
  bool tapSound = true;
};
// The smaller, silent look of the toolkit's showcase.
inline constexpr ButtonLook kCompactButton{44, 20, 48, {12, 8}, {-12, -8}, false};

// A button with a face sprite ("Button_Green"...) and a bold white caption that shrinks to fit;
// an icon sprite, when named, sits left of the caption.
Engine::Button& MakeButton(Engine::GameObject& parent, const std::string& name, Engine::Vec2 anchor,
                           Engine::Vec2 position, Engine::Vec2 size, const std::string& label,
                           const std::string& face, const std::string& icon = {},
                           const ButtonLook& look = {});
// A button about the parent's centre drawn with an atlas sprite, its click handler set;
// `caption` and `icon` are optional (icon left of the caption when both are given).
Engine::Button& AddButton(Engine::GameObject& parent, const std::string& name, SpriteName sprite,
                          Engine::Vec2 size, Engine::Vec2 position, const std::string& caption,
                          const char* icon, std::function<void()> onClick,
                          const Engine::Object* owner);
// The caption of a button made by the kit.
Engine::Text* ButtonLabel(Engine::Button& button);

// A settings row: icon, label and a check box at the right; the whole row takes the tap. "ON"
// and "OFF" tags beside the box swap with the state (ToggleActiveObject).
Engine::Toggle& MakeSwitchRow(Engine::GameObject& parent, const std::string& name,
                              Engine::Vec2 position, Engine::Vec2 size, const std::string& icon,
                              const std::string& label);
// A check box with its label at the right; the whole row takes the tap.
Engine::Toggle& MakeToggle(Engine::GameObject& parent, const std::string& name, Engine::Vec2 anchor,
                           Engine::Vec2 position, const std::string& label);
Engine::Slider& MakeSlider(Engine::GameObject& parent, const std::string& name, Engine::Vec2 anchor,
                           Engine::Vec2 position, Engine::Vec2 size);
Engine::InputField& MakeInputField(Engine::GameObject& parent, const std::string& name,
                                   Engine::Vec2 anchor, Engine::Vec2 position, Engine::Vec2 size,
                                   const std::string& placeholder);

// Sizes a canvas so that a card of `fit` canvas units always fits the screen, on any shape;
// with `keepClearOfBanner` it fits the room above the bottom banner and is centred there.
// What sticks out of the card (a title ribbon, a close button on its corner) is measured and
// kept on the screen too. Every control on the card is at least a thumb (kThumbDp): on a short
// screen (a phone held sideways) the margins around the card give way first, down to `margin`;
// where even that leaves a control below a thumb, the control grows to one about its centre.
class FitCanvasScale final : public Engine::Component {
 public:
  Engine::Vec2 fit{1080, 1400};
  float margin = 12;  // canvas units kept free around the card and what sticks out of it
  bool keepClearOfBanner = false;
  Engine::Ref<Engine::RectTransform> card;

 protected:
  void Awake() override { Apply(); }
  void LateUpdate() override { Apply(); }

 private:
  struct Target {
    Engine::Ref<Engine::RectTransform> rect;
    Engine::Vec2 designed;
  };
  void Apply();
  void FindTargets();
  // The card with everything on it drawn outside it, in the card's units about its pivot.
  std::optional<Engine::UiRect> Extent() const;
  void SizeTargets(float smallestSide);

  std::vector<Target> targets_;
  std::optional<Engine::UiRect> lastExtent_;
};
// Makes `canvas` fit a card of `fit` canvas units to the screen with its controls a thumb at
// least; the caller names the card once it is built.
FitCanvasScale& FitToScreen(Engine::GameObject& canvas, Engine::Vec2 fit,
                            bool keepClearOfBanner = false);

// The frame of a pop-up on `root`: its canvas and the card (a panel of `size`) that pops in and
// out with the screen's transition. Returns the card.
// `overBanner`: the pop-up appears over a screen with the bottom banner (the game screen).
Engine::RectTransform& PopupCard(Engine::GameObject& root, Ovix::View::Controller& controller,
                                 Engine::Vec2 size, SpriteName panelSprite = "Panel_Cream",
                                 bool overBanner = false);

}  // namespace UiKit

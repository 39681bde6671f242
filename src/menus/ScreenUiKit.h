#pragma once
// Builders the game's screens share for their UI: rectangles, images from the UI atlas, texts,
// buttons with a caption or an icon, and the frame of a pop-up (canvas sized so its card always
// fits the screen, the card with its pop-in transition).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Scene;
class World;
}  // namespace Engine

namespace Ovix::View {
class Controller;
}

namespace ScreenUiKit {

inline constexpr const char* kUiAtlas = "UI/UiAtlas";
inline constexpr Engine::Color kInk{0.22f, 0.17f, 0.13f, 1};
inline constexpr Engine::Color kWhite{1, 1, 1, 1};

// A sprite of the UI atlas, or null (the caller then draws a plain colour).
Engine::SpritePtr UiSprite(Engine::World& world, const char* name);

// A child rectangle on the UI layer, stretched between two anchors with the given offsets.
Engine::RectTransform& Child(Engine::GameObject& parent, const std::string& name,
                             Engine::Vec2 anchorMin, Engine::Vec2 anchorMax,
                             Engine::Vec2 offsetMin = {}, Engine::Vec2 offsetMax = {});
// A child rectangle of a fixed size about a point of the parent (its centre by default).
Engine::RectTransform& Box(Engine::GameObject& parent, const std::string& name, Engine::Vec2 size,
                           Engine::Vec2 position = {}, Engine::Vec2 anchor = {0.5f, 0.5f});

Engine::Image& AddImage(Engine::RectTransform& rect, const char* spriteName, Engine::Color fallback,
                        bool raycast = true);
// Texts follow the player's text size (LargerTextFit).
Engine::Text& AddText(Engine::RectTransform& rect, const std::string& value, float size,
                      Engine::Color color, Engine::TextAnchor alignment, bool bold = true);
// Puts `rect` on the other side while the left-handed layout is on (HandednessMirror): for the
// buttons a thumb reaches for and what sits beside them.
Engine::RectTransform& FollowHand(Engine::RectTransform& rect);
Engine::Button& FollowHand(Engine::Button& button);

// A button drawn with an atlas sprite; `caption` and `icon` are optional (icon left of the
// caption when both are given).
Engine::Button& AddButton(Engine::GameObject& parent, const std::string& name,
                          const char* spriteName, Engine::Vec2 size, Engine::Vec2 position,
                          const std::string& caption, const char* icon,
                          std::function<void()> onClick, const Engine::Object* owner);

// Sizes a canvas so that a card of `fit` canvas units always fits the screen, on any shape;
// with `keepClearOfBanner` it fits the room above the bottom banner and is centred there.
// What sticks out of the card (a title ribbon, a close button on its corner) is measured and
// kept on the screen too. Every control on the card is at least a thumb (48 dp): on a short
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

// The frame of a pop-up on `root`: its canvas and the card (a panel of `size`) that pops in and
// out with the screen's transition. Returns the card.
// `overBanner`: the pop-up appears over a screen with the bottom banner (the game screen).
Engine::RectTransform& PopupCard(Engine::GameObject& root, Ovix::View::Controller& controller,
                                 Engine::Vec2 size, const char* panelSprite = "Panel_Cream",
                                 bool overBanner = false);

}  // namespace ScreenUiKit

#pragma once
// Builders for menu screens made in code, in the game's look: the UI atlas's sliced panels and
// buttons, bold readable captions, thumb-sized hit areas. Without the atlas (tests) the same
// trees are drawn in plain colours. Each builder returns the new object's main component.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/Toggle.h"

namespace Engine {
class GameObject;
class World;
}  // namespace Engine

namespace MenuKit {

inline constexpr const char* kUiAtlas = "UI/UiAtlas";
inline constexpr Engine::Color kInk{0.22f, 0.17f, 0.13f, 1};
inline constexpr Engine::Color kWhite{1, 1, 1, 1};

Engine::SpritePtr Sprite(Engine::World& world, const std::string& name);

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
// The atlas sprite `sprite` (sliced when it has borders), else `fallback` as a plain colour.
Engine::Image& AddImage(Engine::RectTransform& rect, const std::string& sprite,
                        Engine::Color fallback, bool raycast = true);
// Texts follow the player's text size (LargerTextFit).
Engine::Text& AddText(Engine::RectTransform& rect, const std::string& text, float size,
                      Engine::Color color, Engine::TextAnchor alignment, bool bold = false);
// A button with a face sprite ("Button_Green"...) and a bold white caption that shrinks to fit;
// an icon sprite, when named, sits left of the caption.
Engine::Button& MakeButton(Engine::GameObject& parent, const std::string& name, Engine::Vec2 anchor,
                           Engine::Vec2 position, Engine::Vec2 size, const std::string& label,
                           const std::string& face, const std::string& icon = {});
// Puts `rect` on the other side while the left-handed layout is on (HandednessMirror).
Engine::RectTransform& FollowHand(Engine::RectTransform& rect);
// The caption of a button made by MakeButton.
Engine::Text* ButtonLabel(Engine::Button& button);
// A settings row: icon, label and a check box at the right; the whole row takes the tap. "ON"
// and "OFF" tags beside the box swap with the state (ToggleActiveObject).
Engine::Toggle& MakeSwitchRow(Engine::GameObject& parent, const std::string& name,
                              Engine::Vec2 position, Engine::Vec2 size, const std::string& icon,
                              const std::string& label);

}  // namespace MenuKit

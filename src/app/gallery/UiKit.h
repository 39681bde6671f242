#pragma once
// Small builders for UI trees made in code: a rectangle, an image, a label, a button... each
// returns the new object's main component so callers set the rest.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/Toggle.h"

namespace Engine {
class GameObject;
class Graphics;
}  // namespace Engine

namespace App::UiKit {

// Sprites of the game's UI atlas, or null when the package has none (plain colours then).
Engine::SpritePtr UiSprite(Engine::Graphics& graphics, const std::string& name);

// A child rectangle: anchors (min, max) in the parent and offsets of its corners from them.
Engine::RectTransform& Rect(Engine::GameObject& parent, const std::string& name,
                            Engine::Vec2 anchorMin, Engine::Vec2 anchorMax,
                            Engine::Vec2 offsetMin = {}, Engine::Vec2 offsetMax = {});
// A fixed-size rectangle placed at `position` from the anchor point.
Engine::RectTransform& Box(Engine::GameObject& parent, const std::string& name, Engine::Vec2 anchor,
                           Engine::Vec2 position, Engine::Vec2 size);

Engine::Image& AddImage(Engine::RectTransform& rect, Engine::SpritePtr sprite,
                        Engine::Color color = {1, 1, 1, 1});
Engine::Text& AddLabel(Engine::RectTransform& rect, const std::string& text, float size,
                       Engine::Color color, Engine::TextAnchor alignment);
Engine::Text& Label(Engine::GameObject& parent, const std::string& name, Engine::Vec2 anchor,
                    Engine::Vec2 position, Engine::Vec2 size, const std::string& text,
                    float fontSize, Engine::Color color = {0.2f, 0.16f, 0.12f, 1},
                    Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter);
Engine::Button& MakeButton(Engine::Graphics& graphics, Engine::GameObject& parent,
                           const std::string& name, Engine::Vec2 anchor, Engine::Vec2 position,
                           Engine::Vec2 size, const std::string& label,
                           const std::string& sprite = "Button_Green");
Engine::Toggle& MakeToggle(Engine::Graphics& graphics, Engine::GameObject& parent,
                           const std::string& name, Engine::Vec2 anchor, Engine::Vec2 position,
                           const std::string& label);
Engine::Slider& MakeSlider(Engine::Graphics& graphics, Engine::GameObject& parent,
                           const std::string& name, Engine::Vec2 anchor, Engine::Vec2 position,
                           Engine::Vec2 size);
Engine::InputField& MakeInputField(Engine::Graphics& graphics, Engine::GameObject& parent,
                                   const std::string& name, Engine::Vec2 anchor,
                                   Engine::Vec2 position, Engine::Vec2 size,
                                   const std::string& placeholder);

inline constexpr Engine::Color kInk{0.22f, 0.17f, 0.13f, 1};
inline constexpr Engine::Color kWhite{1, 1, 1, 1};

}  // namespace App::UiKit

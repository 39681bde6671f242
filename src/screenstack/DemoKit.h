#pragma once
// Small builders for the package's demo screens: a screen root with its canvas, panels, labels
// and buttons made of plain colours.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace Engine {
class GameObject;
class RectTransform;
class Scene;
}  // namespace Engine

namespace Ovix::View {

class Controller;

namespace DemoKit {

// The canvas (1080 x 1920 reference) under `root`.
Engine::GameObject& MakeCanvas(Engine::GameObject& root);
Engine::RectTransform& Panel(Engine::GameObject& parent, const std::string& name, Engine::Vec2 size,
                             Engine::Color color);
void Label(Engine::GameObject& parent, const std::string& text, Engine::Vec2 position, float size);
void Button(Engine::GameObject& parent, const std::string& name, const std::string& label,
            Engine::Vec2 position, std::function<void()> onClick);

}  // namespace DemoKit
}  // namespace Ovix::View

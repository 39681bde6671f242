#pragma once
// Builds the SDL events a player's mouse, fingers and keyboard would produce and feeds them to
// the world's Input, so automation exercises exactly the code real input does.
#include <string>

#include "engine/core/Math.h"

namespace Engine {
class World;
}

namespace App::SyntheticInput {

void MouseDown(Engine::World& world, Engine::Vec2 at);
void MouseMove(Engine::World& world, Engine::Vec2 to, Engine::Vec2 delta);
void MouseUp(Engine::World& world, Engine::Vec2 at);
void Wheel(Engine::World& world, Engine::Vec2 at, float delta);
// Touch fingers use screen pixels here; they are normalised to the screen like real touches.
void FingerDown(Engine::World& world, long long finger, Engine::Vec2 at);
void FingerMove(Engine::World& world, long long finger, Engine::Vec2 to, Engine::Vec2 delta);
void FingerUp(Engine::World& world, long long finger, Engine::Vec2 at);
// "back", "tab", "enter", "backspace", "left", "right"...; false for an unknown name.
bool Key(Engine::World& world, const std::string& name);
void Text(Engine::World& world, const std::string& utf8);

}  // namespace App::SyntheticInput

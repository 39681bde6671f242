#pragma once
// Where the player is pointing now, in screen pixels (top-left origin): the newest finger held
// or lifted this frame, else the mouse. Round effects start where the finger tapped.
#include "engine/core/Math.h"

namespace Engine {
class World;
}

Engine::Vec2 CurrentPointerScreenPosition(Engine::World& world);

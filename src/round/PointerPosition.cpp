/*
 * Takes the last entry of the pointer list, or the mouse position when that list is empty and
 * back() would have no element.
 */
#include "round/PointerPosition.h"

#include "engine/input/Input.h"

Engine::Vec2 CurrentPointerScreenPosition(Engine::World& world) {
  const Engine::Input& input = Engine::Input::Of(world);
  const auto& pointers = input.Pointers();
  if (!pointers.empty()) return pointers.back().position;
  return input.MousePosition();
}

#pragma once
// Calls one lifecycle hook, turning an escaping exception into a logged error so that one faulty
// component cannot stop the frame for everybody else.
namespace Engine {

class Component;

namespace detail {
enum class Hook { Awake, OnEnable, Start, Update, LateUpdate, OnDisable, OnDestroy };
void CallHook(Component& component, Hook hook);
}  // namespace detail

}  // namespace Engine

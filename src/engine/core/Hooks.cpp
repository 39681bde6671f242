/*
 * Turns a hook value into a virtual call on a component and keeps exceptions from leaving that
 * call. CallHook is the way in: it passes the component to HookAccess::Call, and when the hook
 * throws it logs the hook's name and the owning object's name, then returns normally. A caller
 * looping over components therefore simply goes on with the next one.
 */
#include "engine/core/Hooks.h"

#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace Engine {

// Lets the hook caller reach the protected hooks without making them public: a member pointer
// named through a derived class keeps virtual dispatch and needs no cast of the object.
class HookAccess : public Component {
 public:
  static void Call(Component& c, detail::Hook hook) {
    using Fn = void (Component::*)();
    // The switch below must name each Hook value. A value added to the enum without a case would
    // leave this pointer null, and calling through a null member pointer is undefined.
    Fn fn = nullptr;
    switch (hook) {
      case detail::Hook::Awake:
        fn = &HookAccess::Awake;
        break;
      case detail::Hook::OnEnable:
        fn = &HookAccess::OnEnable;
        break;
      case detail::Hook::Start:
        fn = &HookAccess::Start;
        break;
      case detail::Hook::Update:
        fn = &HookAccess::Update;
        break;
      case detail::Hook::LateUpdate:
        fn = &HookAccess::LateUpdate;
        break;
      case detail::Hook::OnDisable:
        fn = &HookAccess::OnDisable;
        break;
      case detail::Hook::OnDestroy:
        fn = &HookAccess::OnDestroy;
        break;
    }
    (c.*fn)();
  }
};

namespace detail {

namespace {
const char* HookName(Hook hook) {
  switch (hook) {
    case Hook::Awake:
      return "Awake";
    case Hook::OnEnable:
      return "OnEnable";
    case Hook::Start:
      return "Start";
    case Hook::Update:
      return "Update";
    case Hook::LateUpdate:
      return "LateUpdate";
    case Hook::OnDisable:
      return "OnDisable";
    case Hook::OnDestroy:
      return "OnDestroy";
  }
  return "?";
}
}  // namespace

void CallHook(Component& component, Hook hook) {
  try {
    HookAccess::Call(component, hook);
  } catch (const std::exception& e) {
    // The component is read again after its hook has thrown, so a hook must not free its own
    // component directly.
    Log::Error("Exception in {} of {}: {}", HookName(hook), component.GetGameObject().Name(),
               e.what());
  } catch (...) {
    Log::Error("Exception in {} of {}", HookName(hook), component.GetGameObject().Name());
  }
}

}  // namespace detail
}  // namespace Engine

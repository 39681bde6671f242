#pragma once
// The stock "ManagerObject" template: the manager object with its top canvas, shield image, UI
// camera and background camera. A game may register its own under the same name first.
namespace Engine {
class GameObject;
}

namespace Ovix::View {

inline constexpr const char* kManagerObjectTemplate = "ManagerObject";
// Above every screen canvas (screens sort from 0 up, the loading overlay at 98).
inline constexpr int kManagerCanvasSortingOrder = 1000;

void BuildManagerObject(Engine::GameObject& root);

}  // namespace Ovix::View

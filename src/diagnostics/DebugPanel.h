#pragma once
// The development builds' debug panel, kept across screens: a small switch at the left edge that
// opens a menu with the frame-rate read-out, the game-speed switch and the processor and memory
// report (of the profile counter, built beside it with BuildProfileCounter).
namespace Engine {
class GameObject;
}

namespace Pellion {

void BuildDebugPanel(Engine::GameObject& root);

}  // namespace Pellion

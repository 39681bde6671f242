#pragma once
// Builds the "Home" scene: the home screen's controller, canvas, tab switch, story map and daily
// list.
namespace Engine {
class Scene;
}

void BuildHomeScene(Engine::Scene& scene);

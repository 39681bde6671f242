#pragma once
// "EngineGallery": every widget of the toolkit, a two-camera world view with pinch and drag, a
// particle burst on tap and a tween playground. It is how we look at the engine.
namespace Engine {
class Scene;
}

namespace App::Gallery {

inline constexpr const char* kSceneName = "EngineGallery";
void Build(Engine::Scene& scene);

}  // namespace App::Gallery

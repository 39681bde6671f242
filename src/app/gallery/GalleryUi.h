#pragma once
// The widget half of the engine gallery: a panel of tabbed pages (widgets, text and images,
// lists, tweens) on a scaled canvas, laid out for portrait and landscape screens.
namespace Engine {
class Scene;
}

namespace App::Gallery {

void BuildUi(Engine::Scene& scene);

}  // namespace App::Gallery

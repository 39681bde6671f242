#pragma once
// Builds the "RatePopup" scene: five star buttons over the rating slider, the rate button and a
// close button.
namespace Engine {
class Scene;
}

void BuildRatePopupScene(Engine::Scene& scene);

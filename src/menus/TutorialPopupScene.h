#pragma once
// Builds the "TutorialPopup" scene: three pages of the packaged tutorial clips with a caption
// each, page dots, the Next/Done button and a close button.
namespace Engine {
class Scene;
}

void BuildTutorialPopupScene(Engine::Scene& scene);

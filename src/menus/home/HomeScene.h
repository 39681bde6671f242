#pragma once
// Builds the "Home" scene (the home screen with its tab switch, story map and daily list) and
// the stand-alone "StageSelect" list.
namespace Engine {
class Scene;
}

void BuildHomeScene(Engine::Scene& scene);
void BuildStageSelectScene(Engine::Scene& scene);

#pragma once
// The packaged "AudioManager" template: the object that carries the audio service.
namespace Engine {
class GameObject;
}

void BuildAudioManager(Engine::GameObject& root);

#pragma once
// A one-shot particle effect (the star burst) that removes itself: each time it is switched on
// it plays its particle system and destroys its object once the system's duration has passed
// (game time). Just instantiate it where the effect belongs.
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

class ParticleDespawnOnFinish : public Engine::Component {
 public:
  Engine::Ref<Engine::ParticleSystem> m_ParticleSystem;

 protected:
  void OnEnable() override;

 private:
  Engine::Coroutine DespawnAfter(float seconds);
};

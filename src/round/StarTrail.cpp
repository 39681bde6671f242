/*
 * Finds its particle system once, on waking; Stop then handles a missing particle system and a
 * missing head independently of each other.
 */
#include "round/StarTrail.h"

#include "engine/log/Log.h"

void StarTrail::Awake() {
  particles_ = GetGameObject().GetComponentInChildren<Engine::ParticleSystem>(true);
  if (!particles_)
    Engine::Log::Warning("StarTrail on '{}' has no particle system", GetGameObject().Name());
}

void StarTrail::Stop() {
  if (Engine::ParticleSystem* p = particles_.Get()) p->Stop();
  if (Engine::GameObject* h = head.Get()) h->SetActive(false);
}

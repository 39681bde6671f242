/*
 * Enabling the object starts the effect and a timed coroutine that destroys the whole object, not
 * just this component.
 */
#include "round/ParticleDespawnOnFinish.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

void ParticleDespawnOnFinish::OnEnable() {
  // A system assigned beforehand is kept; otherwise the object and its children are searched.
  if (!m_ParticleSystem)
    m_ParticleSystem = GetGameObject().GetComponentInChildren<Engine::ParticleSystem>();
  Engine::ParticleSystem* particles = m_ParticleSystem.Get();
  if (!particles) {
    // Nothing would ever finish; go at once rather than linger invisibly.
    Engine::Log::Warning("ParticleDespawnOnFinish on '{}' has no particle system",
                         GetGameObject().Name());
    GetWorld().Destroy(&GetGameObject());
    return;
  }
  particles->Play();
  // The duration is read once here, so changing it later does not move the removal.
  StartCoroutine(DespawnAfter(particles->duration));
}

Engine::Coroutine ParticleDespawnOnFinish::DespawnAfter(float seconds) {
  co_await Engine::WaitSeconds(seconds);
  GetWorld().Destroy(&GetGameObject());
}

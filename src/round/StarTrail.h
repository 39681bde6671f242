#pragma once
// The star that flies from a found difference to its wanted entry, trailing sparkles. The round
// instantiates BuildStarTrail (RoundTemplates.h), jumps it to the entry, calls Stop when it lands
// (the sparkles already out fade away, the star head hides) and destroys it a second later.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

class StarTrail : public Engine::Component {
 public:
  // Optional: the star drawn at the head of the trail, hidden when the trail stops.
  Engine::Ref<Engine::GameObject> head;

  void Stop();
  Engine::ParticleSystem* Particles() const { return particles_.Get(); }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::ParticleSystem> particles_;
};

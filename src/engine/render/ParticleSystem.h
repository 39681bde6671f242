#pragma once
// A simple 2-D particle emitter: bursts and a steady rate over a (looping) duration, particles
// with a lifetime, a start speed along the emission shape, gravity, and size and colour that
// change over their life. Simulated in game time; random draws come from a seeded generator so
// a run (and a test) repeats exactly.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"

namespace Engine {

// A value drawn uniformly between min and max for each particle.
struct FloatRange {
  float min = 0, max = 0;
  constexpr FloatRange() = default;
  constexpr FloatRange(float value) : min(value), max(value) {}  // NOLINT: a constant is a range
  constexpr FloatRange(float low, float high) : min(low), max(high) {}
};

struct ParticleBurst {
  float time = 0;  // seconds into the duration
  int count = 10;
  int cycles = 1;  // how many times it fires, `interval` apart
  float interval = 0.01f;
};

enum class EmissionShape {
  Circle,  // from a disc of `radius`, outwards in every direction
  Cone,    // along the object's up axis, spread up to `coneAngle` either side, base `radius` wide
};

struct Particle {
  Vec2 position;  // world units; relative to the emitter when not simulated in world space
  Vec2 velocity;  // world units per second
  float age = 0;
  float lifetime = 1;
  float startSize = 1;
};

class ParticleSystem : public Component, public WorldRenderable {
 public:
  // Main.
  float duration = 5;
  bool looping = true;
  bool playOnAwake = true;  // plays each time it is switched on (set it in the template builder)
  FloatRange startLifetime{5};
  FloatRange startSpeed{5};
  FloatRange startSize{1};  // world units (a particle's height)
  Color startColor{1, 1, 1, 1};
  float gravity = 0;       // world units per second squared, towards -y
  bool worldSpace = true;  // particles stay where emitted when the emitter moves
  int maxParticles = 1000;
  std::uint32_t seed = 1;  // the generator restarts from it at every Play

  // Emission.
  float rateOverTime = 10;  // particles per second
  std::vector<ParticleBurst> bursts;

  // Shape.
  EmissionShape shape = EmissionShape::Cone;
  float radius = 0;
  float coneAngle = 25;  // degrees either side of the axis

  // Over lifetime: multipliers going linearly from start to end.
  struct {
    float start = 1, end = 1;
  } sizeOverLifetime;
  struct {
    Color start{1, 1, 1, 1}, end{1, 1, 1, 1};
  } colorOverLifetime;

  // Look. Without a sprite, a soft round dot.
  SpritePtr sprite;
  int sortingOrder = 0;

  // Starts emitting from the beginning of the duration (no-op while already playing).
  void Play();
  // Stops emitting; particles already out live out their time.
  void Stop();
  // Removes every particle at once.
  void Clear();
  // Emits `count` particles now, playing or not.
  void Emit(int count);
  // Advances by `seconds` (the component does this every frame with the game's frame time).
  void Simulate(float seconds);

  bool IsPlaying() const { return emitting_; }
  // Emitting, or particles still out.
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& Particles() const { return particles_; }
  // Seconds into the current cycle of the duration.
  float PlaybackTime() const { return time_; }

  void DrawWorld(Painter& painter, const Camera& camera) override;
  int SortingOrder() const override { return sortingOrder; }
  int RenderLayer() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  float Random01();
  float Between(FloatRange range) { return Lerp(range.min, range.max, Random01()); }
  // Emission due in [from, to) of the duration.
  void EmitDuring(float from, float to);
  void Spawn();

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float time_ = 0;
  float rateCarry_ = 0;  // fraction of a particle owed by the steady rate
  std::uint32_t random_ = 1;
  bool reseed_ = true;
};

}  // namespace Engine

/*
 * Keeps a list of live particles, ages and moves them in LateUpdate, and draws them as tinted
 * sprites. Simulate advances the existing particles first, then walks the elapsed time through the
 * emission cycle, handing each stretch to EmitDuring, which turns the rate and bursts into Emit
 * and Spawn calls. Random values share one generator state that Play restarts, so the order of
 * draws is part of the result.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"

namespace Engine {

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.f;

Vec2 Rotated(Vec2 v, float degrees) {
  const float c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

void ParticleSystem::OnEnable() {
  Graphics::Of(GetWorld()).AddRenderable(this);
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  Graphics::Of(GetWorld()).RemoveRenderable(this);
  // Play returns early while this is set, so it must be cleared for playOnAwake to restart
  // emission at the next enable.
  emitting_ = false;
  particles_.clear();
}

int ParticleSystem::RenderLayer() const {
  return GetGameObject().Layer();
}

void ParticleSystem::LateUpdate() {
  Simulate(GetWorld().GetTime().DeltaTime());
}

float ParticleSystem::Random01() {
  if (reseed_) {
    // Seeded at the first draw rather than at Play, so a seed set right after the component was
    // added (and played on being switched on) still counts.
    random_ = seed ? seed : 0x9E3779B9u;  // xorshift never leaves zero
    reseed_ = false;
  }
  // xorshift32: tiny, and the same sequence on every platform and standard library.
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  // The upper 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(random_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Play() {
  if (emitting_) return;
  emitting_ = true;
  time_ = 0;
  rateCarry_ = 0;
  reseed_ = true;
}

void ParticleSystem::Stop() {
  emitting_ = false;
}

void ParticleSystem::Clear() {
  particles_.clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) Spawn();
}

// Takes five draws per particle in a fixed order: two for the shape, then speed, lifetime and
// size. Reordering them changes what a seed produces.
void ParticleSystem::Spawn() {
  Vec2 direction, offset;
  const float rotation = GetTransform().Rotation();
  if (shape == EmissionShape::Circle) {
    const float angle = Random01() * 2 * std::numbers::pi_v<float>;
    direction = {std::cos(angle), std::sin(angle)};
    // The square root spreads points evenly over the disc's area: a draw of 0.25 lands at half the
    // radius, which encloses a quarter of the area.
    offset = direction * (radius * std::sqrt(Random01()));
  } else {
    const float spread = (Random01() * 2 - 1) * coneAngle;
    direction = Rotated({0, 1}, rotation + spread);
    offset = Rotated({(Random01() * 2 - 1) * radius, 0}, rotation);
  }
  Particle p;
  p.position = offset;
  if (worldSpace) p.position += GetTransform().Position().XY();
  p.velocity = direction * Between(startSpeed);
  p.lifetime = std::max(0.f, Between(startLifetime));
  p.startSize = std::max(0.f, Between(startSize));
  if (p.lifetime > 0) particles_.push_back(p);
}

void ParticleSystem::EmitDuring(float from, float to) {
  if (to <= from) return;
  rateCarry_ += std::max(0.f, rateOverTime) * (to - from);
  const int steady = static_cast<int>(rateCarry_);
  // Whole particles leave the carry even if Emit stops at maxParticles, so a full system builds up
  // no backlog. At rate 10 over 0.25 s, 2.5 are due: 2 go out and 0.5 waits.
  rateCarry_ -= static_cast<float>(steady);
  Emit(steady);
  for (const ParticleBurst& burst : bursts)
    for (int cycle = 0; cycle < std::max(1, burst.cycles); ++cycle) {
      const float at = burst.time + static_cast<float>(cycle) * std::max(0.f, burst.interval);
      // Half-open, so a burst on the boundary between two steps fires once. Simulate passes no
      // `to` beyond the cycle's length, so repeats due at or after its end don't fire.
      if (at >= from && at < to) Emit(burst.count);
    }
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds < 0) seconds = 0;
  // Existing particles age first, so a new one is shown once at age zero.
  for (Particle& p : particles_) {
    p.age += seconds;
    p.velocity.y -= gravity * seconds;
    p.position += p.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (!emitting_) return;
  // A zero duration would make a looping cycle endless; treat it as the shortest one.
  const float length = std::max(duration, 1e-3f);
  float left = seconds;
  while (emitting_ && left > 0) {
    const float end = time_ + left;
    if (end < length) {
      EmitDuring(time_, end);
      time_ = end;
      break;
    }
    // With a looping 5 s duration, a 0.3 s step from 4.9 emits for [4.9, 5), then for the
    // remaining [0, 0.2).
    EmitDuring(time_, length);
    left = end - length;
    time_ = 0;
    if (!looping) {
      emitting_ = false;
      time_ = length;
    }
  }
}

void ParticleSystem::DrawWorld(Painter& painter, const Camera& camera) {
  if (particles_.empty()) return;
  SpritePtr look = sprite ? sprite : Graphics::Of(GetWorld()).SoftDot();
  if (!look || !look->texture || look->rect.h <= 0) return;
  const float aspect = static_cast<float>(look->rect.w) / static_cast<float>(look->rect.h);
  const float ppu = camera.PixelsPerUnit();
  // Local particles hold offsets from the emitter, so its position is added here; its rotation was
  // applied in Spawn, and later turns don't move them.
  const Vec2 origin = worldSpace ? Vec2() : GetTransform().Position().XY();
  for (const Particle& p : particles_) {
    const float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.f, 1.f) : 1.f;
    const float h = p.startSize * Lerp(sizeOverLifetime.start, sizeOverLifetime.end, t) * ppu;
    if (h <= 0) continue;
    const float w = h * aspect;
    const Color tint = startColor * Lerp(colorOverLifetime.start, colorOverLifetime.end, t);
    const Vec2 at = camera.WorldToScreenPoint(Vec3(p.position + origin));
    painter.DrawTexture(*look->texture, look->rect, {at.x - w / 2, at.y - h / 2, w, h}, tint);
  }
}

}  // namespace Engine

/*
 * Builds tweens that drive a Transform and hands them to the TweenManager of its object's world.
 * Moves and scales go through DoValue with a getter and a setter, while the jump builds its own
 * Tween to add height to the straight path. The callbacks hold the Transform by reference, and its
 * GameObject is the tween's target.
 */
#include "engine/tween/Tweens.h"

namespace Engine {

Tween& DoMove(Transform& transform, Vec3 end, float duration) {
  GameObject& owner = transform.GetGameObject();
  return DoValue<Vec3>(
      owner.GetWorld(), &owner, [&transform] { return transform.Position(); },
      [&transform](Vec3 v) { transform.SetPosition(v); }, end, duration);
}

Tween& DoLocalMove(Transform& transform, Vec3 end, float duration) {
  GameObject& owner = transform.GetGameObject();
  return DoValue<Vec3>(
      owner.GetWorld(), &owner, [&transform] { return transform.LocalPosition(); },
      [&transform](Vec3 v) { transform.SetLocalPosition(v); }, end, duration);
}

Tween& DoScale(Transform& transform, Vec3 end, float duration) {
  GameObject& owner = transform.GetGameObject();
  return DoValue<Vec3>(
      owner.GetWorld(), &owner, [&transform] { return transform.LocalScale(); },
      [&transform](Vec3 v) { transform.SetLocalScale(v); }, end, duration);
}

Tween& DoScale(Transform& transform, float end, float duration) {
  return DoScale(transform, Vec3{end, end, end}, duration);
}

Tween& DoJump(Transform& transform, Vec3 end, float power, int jumps, float duration) {
  GameObject& owner = transform.GetGameObject();
  auto start = std::make_shared<Vec3>();
  // Zero or negative counts become one hop.
  const int hops = jumps < 1 ? 1 : jumps;
  auto tween = std::make_unique<Tween>(
      &owner, duration, [&transform, start] { *start = transform.Position(); },
      [&transform, start, end, power, hops](float e) {
        Vec3 p = Lerp(*start, end, e);
        // Each hop is a parabola over its share of the way, zero at both ends.
        float phase = e * static_cast<float>(hops);
        // Keeps the fraction within the current hop: with 2 hops, e = 0.75 gives 1.5, then 0.5,
        // the top of the second hop.
        phase -= static_cast<float>(static_cast<int>(phase));
        // An ease that overshoots would begin another hop: with one hop, e = 1.1 would give a
        // phase near 0.1.
        if (e >= 1.f) phase = 0;
        // The factor 4 makes the peak exactly power, as 4 * 0.5 * 0.5 = 1.
        p.y += power * 4.f * phase * (1.f - phase);
        transform.SetPosition(p);
      });
  return TweenManager::Of(owner.GetWorld()).Add(std::move(tween));
}

}  // namespace Engine

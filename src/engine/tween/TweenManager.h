#pragma once
// All tweens of one world, advanced once per frame after the timed sequences.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"

namespace Engine {

class TweenManager final : public WorldService {
 public:
  explicit TweenManager(World& world);
  ~TweenManager() override;

  static TweenManager& Of(World& world) { return world.Service<TweenManager>(); }

  Tween& Add(std::unique_ptr<Tween> tween);
  // Each returns how many tweens it ended.
  int Kill(const TweenId& id, bool complete = false);
  int KillTarget(const Object* target, bool complete = false);
  int KillAll(bool complete = false);
  bool IsTweening(const TweenId& id) const;
  std::size_t ActiveCount() const;

  // Advances game-time tweens by gameDelta and real-time tweens by realDelta.
  void Advance(float gameDelta, float realDelta);

 private:
  World& world_;
  HandlerId system_;
  std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace Engine

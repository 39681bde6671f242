#pragma once
// A world on a virtual clock: every frame is exactly `step` seconds of real time.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"

namespace Engine::Testing {

class WorldTest : public ::testing::Test {
 protected:
  explicit WorldTest(double step = 1.0 / 60.0)
      : owned_(std::make_unique<World>(std::make_unique<VirtualClock>(step))), world(*owned_) {}

  // The world goes before the fixture's own members, which its components may still write to
  // while they are torn down.
  void TearDown() override { owned_.reset(); }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Step();
  }

 private:
  std::unique_ptr<World> owned_;

 protected:
  World& world;
};

}  // namespace Engine::Testing

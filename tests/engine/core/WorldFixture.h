#pragma once
// A world on a virtual clock: every frame is exactly `step` seconds of real time.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"

namespace Engine::Testing {

class WorldTest : public ::testing::Test {
 protected:
  explicit WorldTest(double step = 1.0 / 60.0) : world(std::make_unique<VirtualClock>(step)) {}

  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Step();
  }

  World world;
};

}  // namespace Engine::Testing

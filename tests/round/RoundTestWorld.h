#pragma once
// A world on a virtual clock at 60 frames a second, with headless graphics when a test needs a
// screen shape.
#include <cmath>
#include <memory>

#include "engine/core/FrameClock.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"

class RoundTestWorld {
 public:
  static constexpr double kStep = 1.0 / 60;

  Engine::World world{std::make_unique<Engine::VirtualClock>(kStep)};

  bool OpenScreen(int width, int height) {
    return Engine::Graphics::Of(world).Open({.headless = true, .size = {width, height}}, nullptr);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step();
  }
  // Steps until at least `seconds` of real time have passed.
  void Seconds(double seconds) { Frames(static_cast<int>(std::ceil(seconds / kStep - 1e-6))); }
};

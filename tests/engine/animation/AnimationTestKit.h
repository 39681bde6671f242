#pragma once
// A world on a virtual clock plus the small stand-ins the animation tests share.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AlphaTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/LogCapture.h"

namespace Engine::Testing {

// Stands in for an opacity group or an image.
class FadeStub final : public Component, public IAlphaReceiver {
 public:
  float GetAlpha() const override { return alpha; }
  void SetAlpha(float a) override { alpha = a; }
  float alpha = 1;
};

// Runs a function in its Update, to act in the middle of a frame step.
class UpdateHook final : public Component {
 public:
  std::function<void()> run;

 protected:
  void Update() override {
    if (run) run();
  }
};

class AnimationWorldTest : public ::testing::Test {
 protected:
  explicit AnimationWorldTest(double step)
      : owned_(std::make_unique<World>(std::make_unique<VirtualClock>(step))),
        world(*owned_),
        hook_(world.CreateObject("Hook").AddComponent<UpdateHook>()) {}

  // The world goes first: its components still write to the fixture while torn down.
  void TearDown() override { owned_.reset(); }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Step();
  }
  // Runs `action` inside the Update phase of the next frame step.
  void StepWith(std::function<void()> action) {
    hook_.run = std::move(action);
    world.Step();
    hook_.run = nullptr;
  }

 private:
  std::unique_ptr<World> owned_;

 protected:
  World& world;

 private:
  UpdateHook& hook_;
};

inline bool Logged(const LogCapture& log, LogLevel level, std::string_view fragment) {
  for (const LogLine& line : log.Lines())
    if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace Engine::Testing

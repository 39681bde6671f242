#pragma once
// A frame-time label in the top-left corner of the screen (smoothed real frame time and the
// frame rate it gives) and, on request, a log line with the processor load and free memory.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/device/PerformanceCounters.h"

namespace Engine {
class Text;
class RectTransform;
}  // namespace Engine

namespace Pellion {

class ProfileCounter final : public Engine::Component {
 public:
  static std::unique_ptr<Platform::ProcessorTimeCounter> cpuCounter;
  static std::unique_ptr<Platform::AvailableMemoryCounter> ramCounter;

  float deltaTime = 0;
  // The label, a text on a canvas in screen pixels.
  Engine::Ref<Engine::Text> label;

  // Samples the processor load over one second of real time, then writes the line. The wait
  // runs as a timed sequence, so the game keeps drawing meanwhile.
  void LogMemoryUsage();

  // The label's height and font size in pixels for a screen of that height.
  static int LabelHeight(int screenHeight) { return screenHeight * 2 / 100; }
  static int LabelFontSize(int screenHeight) { return screenHeight * 2 / 60; }

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  Engine::Coroutine SampleAndLog();
};

// Builds a profile counter with its label canvas on `root`.
void BuildProfileCounter(Engine::GameObject& root);

}  // namespace Pellion

/*
 * Measures the smoothed frame time and shows it in a label, and logs processor load and free
 * memory on request. Update feeds the average, then LateUpdate sizes the label for the current
 * screen and writes the text. The two system counters are static and shared by all instances,
 * while the average and the label belong to each one.
 */
#include "diagnostics/ProfileCounter.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Pellion {

std::unique_ptr<Platform::ProcessorTimeCounter> ProfileCounter::cpuCounter;
std::unique_ptr<Platform::AvailableMemoryCounter> ProfileCounter::ramCounter;

void ProfileCounter::Awake() {
  if (!cpuCounter) cpuCounter = std::make_unique<Platform::ProcessorTimeCounter>();
  if (!ramCounter) ramCounter = std::make_unique<Platform::AvailableMemoryCounter>();
}

void ProfileCounter::Update() {
  // Moves a tenth of the way to the newest frame time. The average starts at 0, so steady frames
  // of 20 ms read 2, 3.8, then 5.42 ms, and the frame rate looks too high at first. Real time
  // keeps the game-speed switch out of the figure.
  deltaTime += (GetWorld().GetTime().RealDeltaTime() - deltaTime) * 0.1f;
}

void ProfileCounter::LateUpdate() {
  Engine::Text* text = label.Get();
  if (!text) return;
  Engine::Graphics* graphics = GetWorld().FindService<Engine::Graphics>();
  const int height = graphics && graphics->IsOpen() ? graphics->ScreenSize().h : 0;
  // The width of 0 is relative to anchors that span the screen, so the label is as wide as the
  // screen. A height of 1200 gives a label 24 high with font size 40; without an open screen both
  // are 0.
  if (auto* rect = text->GetGameObject().GetComponent<Engine::RectTransform>())
    rect->sizeDelta = {0, static_cast<float>(LabelHeight(height))};
  text->fontSize = static_cast<float>(LabelFontSize(height));
  // The average is 0 until a frame with a measurable time has passed, hence the guard against
  // dividing by it.
  const double fps = deltaTime > 0 ? 1.0 / deltaTime : 0.0;
  text->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.0, fps));
}

void ProfileCounter::LogMemoryUsage() {
  StartCoroutine(SampleAndLog());
}

Engine::Coroutine ProfileCounter::SampleAndLog() {
  const bool hasCpu = cpuCounter && cpuCounter->Available();
  // This first reading only opens the measuring interval and is discarded; the reading after the
  // wait is the one logged.
  if (hasCpu) cpuCounter->NextValue();
  co_await Engine::WaitRealSeconds(1.0);
  const std::string cpu = hasCpu ? fmt::format("{:.1f}%", cpuCounter->NextValue()) : "n/a";
  const auto free = ramCounter ? ramCounter->NextValue() : std::nullopt;
  const std::string ram = free ? fmt::format("{:.0f}MB", *free) : "n/a";
  Engine::Log::Info("> cpu: {}, ram: {}", cpu, ram);
}

void BuildProfileCounter(Engine::GameObject& root) {
  root.SetName("ProfileCounter");
  Engine::EnsureRectTransform(root);
  auto& canvas = root.AddComponent<Engine::Canvas>();
  canvas.sortingOrder = 20500;
  auto& scaler = root.AddComponent<Engine::CanvasScaler>();
  scaler.uiScaleMode = Engine::ScaleMode::ConstantPixelSize;  // the label is sized in pixels
  auto& counter = root.AddComponent<ProfileCounter>();
  Engine::GameObject& labelObject = root.CreateChild("FrameTime");
  auto& rect = Engine::EnsureRectTransform(labelObject);
  // Anchored along the top edge with the pivot at the top left, so a change of height moves only
  // the lower edge.
  rect.SetAnchors({0, 1}, {1, 1});
  rect.pivot = {0, 1};
  rect.anchoredPosition = {0, 0};
  auto& text = labelObject.AddComponent<Engine::Text>();
  text.color = {0, 1, 0, 1};
  text.alignment = Engine::TextAnchor::UpperLeft;
  text.wrap = false;
  text.richText = false;
  text.raycastTarget = false;
  counter.label = &text;
}

}  // namespace Pellion

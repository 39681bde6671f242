/*
 * Builds a finger list from Input's pointers once per frame, reports downs, taps and lifts to
 * handlers, and answers pinch, wheel and drag questions from that list. Track carries held fingers
 * over from the previous frame by pointer id, and RunPhase invokes the handlers afterwards. The
 * gesture methods store nothing; they filter the held fingers and compare current with previous
 * positions.
 */
#include "engine/input/TouchInput.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Graphics.h"

namespace Engine {

namespace {

// Average distance of the points from their centre.
template <typename Get>
float Spread(std::span<const Finger* const> fingers, Get position) {
  // Needs at least one finger, as it divides by the count. Points at x 0 and 100 on one line have
  // their centre at 50 and a spread of 50.
  Vec2 center;
  for (const Finger* f : fingers) center += position(*f);
  center = center / static_cast<float>(fingers.size());
  float total = 0;
  for (const Finger* f : fingers) total += (position(*f) - center).Length();
  return total / static_cast<float>(fingers.size());
}

}  // namespace

TouchInput::TouchInput(World& world) : world_(world) {
  Input::Of(world_);
  system_ = world_.AddSystem(FramePhase::TouchEvents, [this] { RunPhase(); });
}

TouchInput::~TouchInput() {
  world_.RemoveSystem(system_);
}

int TouchInput::HeldFingerCount() const {
  return static_cast<int>(
      std::count_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.held; }));
}

float TouchInput::DragThreshold() const {
  const Graphics* graphics = world_.FindService<Graphics>();
  const float density = graphics && graphics->IsOpen() ? graphics->Density() : 1.f;
  return kDragThresholdPixels * density;
}

// Track finishes the whole list first, so handlers see final positions and flags. A quick finger
// pressed and lifted within one frame gets down, tap and up in that order.
void TouchInput::RunPhase() {
  Track();
  // By index: a handler may not change the list, but it may add handlers or services.
  for (std::size_t i = 0; i < fingers_.size(); ++i)
    if (fingers_[i].down) onFingerDown.Invoke(fingers_[i]);
  for (std::size_t i = 0; i < fingers_.size(); ++i)
    if (fingers_[i].tap) onFingerTap.Invoke(fingers_[i]);
  for (std::size_t i = 0; i < fingers_.size(); ++i)
    if (fingers_[i].up) onFingerUp.Invoke(fingers_[i]);
}

void TouchInput::Track() {
  // Lifted fingers stay listed for one frame so handlers and callers can see them, then go here.
  std::erase_if(fingers_, [](const Finger& f) { return f.up; });
  for (Finger& f : fingers_) {
    f.down = f.tap = false;
    f.lastScreenPosition = f.screenPosition;
    f.screenDelta = {};
  }
  const double now = world_.GetTime().RealTime();
  const float threshold = DragThreshold();
  std::vector<bool> seen(fingers_.size(), false);
  for (const Pointer& p : Input::Of(world_).Pointers()) {
    // An id can appear twice when a finger lifts and presses again in one frame. Skipping fingers
    // already matched or lifted gives the second pointer a finger of its own.
    std::size_t i = 0;
    while (i < fingers_.size() && (seen[i] || fingers_[i].up || fingers_[i].index != p.id)) ++i;
    if (i == fingers_.size()) {
      Finger f;
      f.index = p.id;
      f.startScreenPosition = p.startPosition;
      f.down = p.pressedThisFrame;
      // Asked once and kept for the finger's life, so sliding on or off the UI later changes
      // nothing.
      f.startedOverGui = IsOverUi(p.startPosition);
      fingers_.push_back(f);
      seen.push_back(false);
    }
    Finger& f = fingers_[i];
    seen[i] = true;
    f.screenPosition = p.position;
    f.lastScreenPosition = p.position - p.delta;
    f.screenDelta = p.delta;
    f.age = static_cast<float>(now - p.downTime);
    // Not reset while the finger lives, so one that strays and comes back to its start is still no
    // tap.
    if ((p.position - f.startScreenPosition).Length() > threshold) f.moved = true;
    if (!p.down) {
      f.held = false;
      f.up = true;
      f.tap = !f.moved && f.age <= kTapSeconds;
    }
  }
  // A pointer that vanished without a release (input reset): end its finger, no tap.
  for (std::size_t i = 0; i < seen.size(); ++i) {
    if (seen[i] || fingers_[i].up) continue;
    fingers_[i].held = false;
    fingers_[i].up = true;
  }
}

bool TouchInput::Passes(const Finger& finger, const FingerFilter& filter) const {
  if (filter.ignoreStartedOverGui && finger.startedOverGui) return false;
  if (filter.startedInside && !filter.startedInside->Contains(finger.startScreenPosition))
    return false;
  return true;
}

// The returned pointers refer into fingers_ and hold only until the next Track changes that list.
std::vector<const Finger*> TouchInput::GetFingers(const FingerFilter& filter) const {
  std::vector<const Finger*> out;
  for (const Finger& f : fingers_)
    if (f.held && Passes(f, filter)) out.push_back(&f);
  return out;
}

Vec2 TouchInput::ScreenCenter(std::span<const Finger* const> fingers) {
  if (fingers.empty()) return {};
  Vec2 sum;
  for (const Finger* f : fingers) sum += f->screenPosition;
  return sum / static_cast<float>(fingers.size());
}

Vec2 TouchInput::LastScreenCenter(std::span<const Finger* const> fingers) {
  if (fingers.empty()) return {};
  Vec2 sum;
  for (const Finger* f : fingers) sum += f->lastScreenPosition;
  return sum / static_cast<float>(fingers.size());
}

float TouchInput::PinchScale(std::span<const Finger* const> fingers) {
  if (fingers.size() < 2) return 1;
  // Both spreads use the same fingers, so one joining or lifting causes no jump. Spreads of 50
  // before and 100 now give 2.
  const float now = Spread(fingers, [](const Finger& f) { return f.screenPosition; });
  const float before = Spread(fingers, [](const Finger& f) { return f.lastScreenPosition; });
  // Fingers on one spot have no spread to compare: no pinch rather than a jump to 0 or infinity.
  if (now <= 0 || before <= 0) return 1;
  return now / before;
}

float TouchInput::WheelFactor(const FingerFilter& filter, float sensitivity) const {
  const Input& input = Input::Of(world_);
  const float wheel = input.WheelDelta();
  if (sensitivity == 0 || wheel == 0) return 1;
  const Vec2 mouse = input.MousePosition();
  if (filter.ignoreStartedOverGui && IsOverUi(mouse)) return 1;
  if (filter.startedInside && !filter.startedInside->Contains(mouse)) return 1;
  // With sensitivity 0.1, a wheel of 3 gives 0.7 and one of -3 gives 1.3; 12 would give -0.2, and
  // the floor keeps the factor positive.
  return std::max(kMinWheelFactor, 1 - wheel * sensitivity);
}

float TouchInput::PinchRatio(const FingerFilter& filter, float wheelSensitivity) const {
  const std::vector<const Finger*> fingers = GetFingers(filter);
  // A pinch scale of 2 with a still wheel gives 0.5: fingers moving apart shrink the view's size.
  return WheelFactor(filter, wheelSensitivity) / PinchScale(fingers);
}

float TouchInput::PinchScale(const FingerFilter& filter, float wheelSensitivity) const {
  return 1 / PinchRatio(filter, wheelSensitivity);
}

Vec2 TouchInput::ScreenDelta(const FingerFilter& filter) const {
  const std::vector<const Finger*> fingers = GetFingers(filter);
  if (fingers.empty()) return {};
  Vec2 sum;
  for (const Finger* f : fingers) sum += f->screenDelta;
  return sum / static_cast<float>(fingers.size());
}

}  // namespace Engine

/*
 * Turns calls such as FingerDown, MouseMove and Wheel into SDL events for a test world. Each
 * helper fills an SDL_Event and hands it to Input::FeedEvent, and the effect shows after the next
 * world.Step(), so helpers called in a row share one frame. Positions are given in drawable pixels
 * with y pointing down. The fixture owns the world and releases it in TearDown; world, input and
 * touch are references that hold only until then.
 */
#pragma once
// A world on a virtual clock (1/64 s a frame, so half a second is exactly 32 frames) with
// headless graphics of a phone screen, and synthetic SDL events fed the way the automation
// bridge feeds them: between frames.
#include <SDL_events.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace Engine::Testing {

inline constexpr double kStep = 1.0 / 64.0;
inline constexpr SizeI kScreen{1080, 1920};

class InputTest : public ::testing::Test {
 protected:
  InputTest()
      : owned_(std::make_unique<World>(std::make_unique<VirtualClock>(kStep))),
        world(*owned_),
        input(Input::Of(world)),
        touch(TouchInput::Of(world)) {
    input.SetPolling(false);
    GraphicsOptions options;
    options.headless = true;
    options.size = kScreen;
    // EXPECT and not ASSERT, because gtest's fatal assertions return from the function and cannot
    // be used in a constructor.
    EXPECT_TRUE(Graphics::Of(world).Open(options, nullptr));
  }
  void TearDown() override { owned_.reset(); }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Step();
  }

  void MouseButton(bool down, Vec2 at, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.which = which;
    e.button.x = static_cast<Sint32>(at.x);
    e.button.y = static_cast<Sint32>(at.y);
    input.FeedEvent(e);
  }
  void MouseMove(Vec2 to) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<Sint32>(to.x);
    e.motion.y = static_cast<Sint32>(to.y);
    input.FeedEvent(e);
  }
  // Touch events carry normalised coordinates.
  void Finger(Uint32 type, SDL_FingerID id, Vec2 at) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    // For example, (540, 1440) on the 1080 by 1920 screen is sent as (0.5, 0.75).
    e.tfinger.x = at.x / static_cast<float>(kScreen.w);
    e.tfinger.y = at.y / static_cast<float>(kScreen.h);
    input.FeedEvent(e);
  }
  void FingerDown(SDL_FingerID id, Vec2 at) { Finger(SDL_FINGERDOWN, id, at); }
  void FingerMove(SDL_FingerID id, Vec2 to) { Finger(SDL_FINGERMOTION, id, to); }
  void FingerUp(SDL_FingerID id, Vec2 at) { Finger(SDL_FINGERUP, id, at); }
  void Wheel(float amount, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = amount;
    // The whole-number field loses the fraction, 1.5 becoming 1; preciseY above carries the full
    // amount.
    e.wheel.y = static_cast<Sint32>(amount);
    e.wheel.direction = direction;
    input.FeedEvent(e);
  }
  void Key(SDL_Keycode sym, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scancode;
    e.key.repeat = repeat ? 1 : 0;
    input.FeedEvent(e);
    // The same event is sent again as the release, so the key is down and up before the next step.
    // A test that needs a held key has to feed its own events.
    e.type = SDL_KEYUP;
    input.FeedEvent(e);
  }

  // A camera whose 960-pixel-high half of the screen shows 9.6 units: 100 pixels a unit.
  Camera& AddCamera(const std::string& name, RectF viewport, Vec3 at = {0, 0, -10}) {
    GameObject& o = world.CreateObject(name);
    o.GetTransform().SetPosition(at);
    Camera& camera = o.AddComponent<Camera>();
    camera.viewportRect = viewport;
    // Half the visible height: 2 * 4.8 = 9.6 units over 960 pixels.
    camera.orthographicSize = 4.8f;
    return camera;
  }
  // Viewport y counts from the bottom of the screen while pixel y counts from the top, so the half
  // starting at 0.5 covers the smaller pixel values.
  static constexpr RectF kTopHalf{0, 0.5f, 1, 0.5f};  // pixels y 0..960
  static constexpr RectF kBottomHalf{0, 0, 1, 0.5f};  // pixels y 960..1920

 private:
  // Must stay declared before the references below: members are initialised in declaration order,
  // and those bind to what this pointer holds.
  std::unique_ptr<World> owned_;

 protected:
  World& world;
  Input& input;
  TouchInput& touch;
};

}  // namespace Engine::Testing

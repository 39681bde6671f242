// Raw input: which events become pointers, keys and text, and for how long they are listed.
#include <gtest/gtest.h>

#include <cstdio>
#include <utility>
#include <vector>

#include "InputFixture.h"

namespace Engine {
namespace {

using Testing::InputTest;

TEST_F(InputTest, EventsFedBetweenFramesBelongToTheNextFrame) {
  MouseButton(true, {100, 200});
  world.Step();
  ASSERT_EQ(input.Pointers().size(), 1u);
  const Pointer& p = input.Pointers()[0];
  EXPECT_EQ(p.id, Input::kMouseId);
  EXPECT_TRUE(p.pressedThisFrame);
  EXPECT_TRUE(p.down);
  EXPECT_EQ(p.startPosition, (Vec2{100, 200}));
  // The press is stamped with the time of the frame that takes it in, not with the moment it was
  // fed.
  EXPECT_DOUBLE_EQ(p.downTime, world.GetTime().RealTime());

  MouseMove({130, 180});
  world.Step();
  ASSERT_EQ(input.Pointers().size(), 1u);
  EXPECT_FALSE(input.Pointers()[0].pressedThisFrame);
  // Delta is the movement since the previous frame: 130 - 100 = 30 and 180 - 200 = -20.
  EXPECT_EQ(input.Pointers()[0].delta, (Vec2{30, -20}));

  MouseButton(false, {130, 180});
  world.Step();
  ASSERT_EQ(input.Pointers().size(), 1u) << "a lifted pointer is listed for its last frame";
  EXPECT_TRUE(input.Pointers()[0].releasedThisFrame);
  EXPECT_FALSE(input.Pointers()[0].down);
  // A pointer in its last frame is still in the list but no longer counts as held.
  EXPECT_EQ(input.HeldCount(), 0);

  world.Step();
  EXPECT_TRUE(input.Pointers().empty());
}

TEST_F(InputTest, PressAndReleaseWithinOneFrameShowBothFlags) {
  FingerDown(7, {500, 500});
  // Both events arrive before the step, so a quick tap must not cancel itself out: the one pointer
  // carries both flags.
  FingerUp(7, {500, 500});
  world.Step();
  ASSERT_EQ(input.Pointers().size(), 1u);
  EXPECT_TRUE(input.Pointers()[0].pressedThisFrame);
  EXPECT_TRUE(input.Pointers()[0].releasedThisFrame);
}

TEST_F(InputTest, TouchCoordinatesAreScaledToTheDrawable) {
  FingerDown(3, {540, 1440});
  world.Step();
  ASSERT_EQ(input.Pointers().size(), 1u);
  EXPECT_EQ(input.Pointers()[0].id, 3);
  // The pixels were divided by the screen size when fed and are multiplied back here, so a small
  // float error is allowed.
  EXPECT_NEAR(input.Pointers()[0].position.x, 540, 0.01);
  EXPECT_NEAR(input.Pointers()[0].position.y, 1440, 0.01);
}

TEST_F(InputTest, OnlyTheLeftButtonAndRealMouseEventsMakePointers) {
  MouseButton(true, {10, 10}, SDL_BUTTON_RIGHT);
  MouseButton(true, {20, 20}, SDL_BUTTON_LEFT,
              SDL_TOUCH_MOUSEID);  // a touch SDL turned into a click
  world.Step();
  EXPECT_TRUE(input.Pointers().empty());
  // The right button makes no pointer but still moves the mouse position. The event marked
  // SDL_TOUCH_MOUSEID is passed over entirely, or the position would be (20, 20); accepting it
  // would make a second pointer out of one touch.
  EXPECT_EQ(input.MousePosition(), (Vec2{10, 10}));
}

TEST_F(InputTest, ReleaseWithoutPressAndMotionOfAnUnheldFingerAreIgnored) {
  FingerUp(1, {10, 10});
  FingerMove(2, {20, 20});
  MouseMove({30, 30});
  world.Step();
  // None of the three events may create a pointer, since a pointer begins with a press; the mouse
  // motion still updates the position.
  EXPECT_TRUE(input.Pointers().empty());
  EXPECT_EQ(input.MousePosition(), (Vec2{30, 30}));
}

TEST_F(InputTest, BackIsEscapeOrTheAndroidBackButtonOncePerPress) {
  struct Case {
    const char* name;
    SDL_Keycode sym;
    SDL_Scancode scancode;
    bool repeat;
    bool back;
  };
  // The third row has no usable keycode, so the scancode must be looked at as well. The fourth
  // differs from the first only in the repeat flag, which marks a key that is being held down.
  const Case cases[] = {
      {"escape", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, false, true},
      {"android back", SDLK_AC_BACK, SDL_SCANCODE_AC_BACK, false, true},
      {"back scancode only", SDLK_UNKNOWN, SDL_SCANCODE_AC_BACK, false, true},
      {"held escape repeating", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, true, false},
      {"another key", SDLK_TAB, SDL_SCANCODE_TAB, false, false},
  };
  for (const Case& c : cases) {
    // The release is fed along with the press, before the step, so BackPressed has to report the
    // press itself and not whether the key is still down.
    Key(c.sym, c.scancode, c.repeat);
    world.Step();
    EXPECT_EQ(input.BackPressed(), c.back) << c.name;
    world.Step();
    EXPECT_FALSE(input.BackPressed()) << c.name << ": only for the frame of the press";
  }
}

TEST_F(InputTest, KeysTextAndWheelLastOneFrame) {
  Key(SDLK_TAB);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // The two escaped bytes are one accented letter in UTF-8; they must come through unchanged, with
  // the text of the next event appended behind them.
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "h\xC3\xA9");
  input.FeedEvent(text);
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "!");
  input.FeedEvent(text);
  Wheel(1.5f);
  Wheel(1);
  world.Step();
  EXPECT_TRUE(input.KeyPressed(SDLK_TAB));
  EXPECT_FALSE(input.KeyPressed(SDLK_RETURN));
  EXPECT_EQ(input.TypedText(), "h\xC3\xA9!");
  // Wheel events of one frame add up: 1.5 + 1 = 2.5. Summing the whole-number fields would give 2.
  EXPECT_FLOAT_EQ(input.WheelDelta(), 2.5f);

  world.Step();
  EXPECT_FALSE(input.KeyPressed(SDLK_TAB));
  EXPECT_EQ(input.TypedText(), "");
  EXPECT_EQ(input.WheelDelta(), 0);
}

TEST_F(InputTest, FlippedWheelCountsTheOtherWay) {
  // SDL marks a wheel whose values are reversed with this direction, so an amount of 2 is counted
  // as -2.
  Wheel(2, SDL_MOUSEWHEEL_FLIPPED);
  world.Step();
  EXPECT_FLOAT_EQ(input.WheelDelta(), -2);
}

TEST_F(InputTest, CommandKeyIsHeldBetweenItsDownAndUp) {
  // Built by hand because the Key helper sends the release straight after the press, which would
  // leave no frame with the key held.
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_LCTRL;
  input.FeedEvent(e);
  world.Step();
  EXPECT_TRUE(input.CommandHeld());
  e.type = SDL_KEYUP;
  input.FeedEvent(e);
  world.Step();
  EXPECT_FALSE(input.CommandHeld());
}

TEST_F(InputTest, QuitRaisesTheNotificationAndAsksTheWorldToQuit) {
  int raised = 0;
  input.quitRequested.Add([&] { ++raised; });
  SDL_Event e{};
  e.type = SDL_QUIT;
  input.FeedEvent(e);
  // Feeding only queues the event; both the notification and the world's quit flag change in the
  // step that follows.
  EXPECT_FALSE(world.QuitRequested()) << "handled in the next Input phase";
  world.Step();
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(world.QuitRequested());
}

TEST_F(InputTest, ResizeReportsTheDrawableSize) {
  std::vector<std::pair<int, int>> sizes;
  input.windowResized.Add([&](int w, int h) { sizes.emplace_back(w, h); });
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  // Moving the window is a window event too, but must not be reported as a resize; one entry in
  // sizes is expected, from the event fed after it.
  e.window.event = SDL_WINDOWEVENT_MOVED;
  input.FeedEvent(e);
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  // These differ from the drawable on purpose: the handler must receive 1080 by 1920 from the
  // graphics, not the numbers in the event.
  e.window.data1 = 540;
  e.window.data2 = 960;
  input.FeedEvent(e);
  world.Step();
  // Headless graphics have no window to change, so the drawable keeps its size.
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_EQ(sizes[0], std::make_pair(Testing::kScreen.w, Testing::kScreen.h));
}

}  // namespace
}  // namespace Engine

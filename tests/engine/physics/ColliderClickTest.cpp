// Click notifications for colliders: a press and a release over the same front collider, seen
// through the cameras from the highest depth down.
#include <SDL_events.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Clickable2D.h"
#include "engine/physics/ColliderClickDispatcher.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace Engine {
namespace {

// A 1000 x 1000 screen; the main camera shows 10 x 10 units around the origin, 100 pixels a
// unit, so screen (500 + 100x, 500 - 100y) is world (x, y).
class ColliderClickTest : public ::testing::Test {
 protected:
  ColliderClickTest()
      : owned_(std::make_unique<World>(std::make_unique<VirtualClock>(1.0 / 60))),
        world(*owned_),
        input(Input::Of(world)) {
    // With polling off, the tests supply the input themselves through FeedEvent.
    input.SetPolling(false);
    GraphicsOptions options;
    options.headless = true;
    options.size = {1000, 1000};
    EXPECT_TRUE(Graphics::Of(world).Open(options, nullptr));
    mainCamera = &AddCamera("Main", {0, 0, 1, 1}, {0, 0, -10});
  }
  // The click handlers write to clicks, which is declared after owned_ and so would be destroyed
  // before it. Resetting the world here ends it while clicks still exists; world and input must
  // not be used afterwards.
  void TearDown() override { owned_.reset(); }

  Camera& AddCamera(const std::string& name, RectF viewport, Vec3 at, float depth = 0) {
    GameObject& o = world.CreateObject(name);
    o.GetTransform().SetPosition(at);
    Camera& c = o.AddComponent<Camera>();
    c.viewportRect = viewport;
    // Scaling the size with the viewport height keeps 100 pixels a unit. A half-height viewport is
    // 500 px high and gets size 2.5, which shows 5 units.
    c.orthographicSize = 5 * viewport.h;
    c.depth = depth;
    return c;
  }
  // A clickable box that notes its clicks in `clicks`.
  GameObject& AddClickable(const std::string& name, Vec3 at, Vec2 size = {2, 2}, int layer = 0) {
    GameObject& o = world.CreateObject(name);
    o.SetLayer(layer);
    o.GetTransform().SetPosition(at);
    o.AddComponent<BoxCollider2D>().size = size;
    // The name is captured by value because the handler outlives this call.
    o.AddComponent<Clickable2D>().onClick.Add([this, name] { clicks.push_back(name); });
    return o;
  }
  void Mouse(bool down, Vec2 at) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<Sint32>(at.x);
    e.button.y = static_cast<Sint32>(at.y);
    input.FeedEvent(e);
  }
  void Motion(Vec2 to) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<Sint32>(to.x);
    e.motion.y = static_cast<Sint32>(to.y);
    input.FeedEvent(e);
  }
  // The press, the move and the release each get a frame of their own, so a press is handled
  // before its release is fed. The move is left out when both points are the same.
  void PressRelease(Vec2 press, Vec2 release) {
    Mouse(true, press);
    world.Step();
    if (!(release == press)) {
      Motion(release);
      world.Step();
    }
    Mouse(false, release);
    world.Step();
  }
  // Screen y grows downwards and world y upwards, hence the minus: (-2, 1) becomes (300, 400).
  static Vec2 Screen(float x, float y) { return {500 + 100 * x, 500 - 100 * y}; }

 private:
  // Members are initialised in the order of their declaration, so this must stay above world and
  // input, which are bound to what it owns.
  std::unique_ptr<World> owned_;

 protected:
  World& world;
  Input& input;
  Camera* mainCamera = nullptr;
  std::vector<std::string> clicks;
};

using Names = std::vector<std::string>;

TEST_F(ColliderClickTest, PressAndReleaseOverTheSameColliderClick) {
  AddClickable("left", {-2, 0, 0});
  AddClickable("right", {2, 0, 0});
  struct Case {
    const char* name;
    Vec2 press, release;
    Names clicks;
  };
  // The boxes cover x from -3 to -1 and from 1 to 3. The second case travels 100 px along both
  // axes and still clicks, since what counts is the collider under both ends and not the distance
  // between them.
  const Case cases[] = {
      {"in place", Screen(-2, 0), Screen(-2, 0), {"left"}},
      {"moved but still over it", Screen(-2.5f, 0.5f), Screen(-1.5f, -0.5f), {"left"}},
      {"released over another", Screen(-2, 0), Screen(2, 0), {}},
      {"released over nothing", Screen(2, 0), Screen(0, 0), {}},
      {"pressed over nothing", Screen(0, 0), Screen(2, 0), {}},
  };
  for (const Case& c : cases) {
    clicks.clear();
    PressRelease(c.press, c.release);
    EXPECT_EQ(clicks, c.clicks) << c.name;
  }
}

// The camera looks from z -10, so a smaller z is nearer. The difference shares the picture's depth
// but was made later, which puts it in front; the sticker wins at x 1.5 through its z of -1. The
// point (-3, 3) is inside the picture alone.
TEST_F(ColliderClickTest, OnlyTheFrontColliderIsClicked) {
  AddClickable("picture", {0, 0, 0}, {8, 8});
  AddClickable("difference", {0, 0, 0});
  AddClickable("sticker", {2, 0, -1});
  PressRelease(Screen(0, 0), Screen(0, 0));
  PressRelease(Screen(1.5f, 0), Screen(1.5f, 0));
  PressRelease(Screen(-3, 3), Screen(-3, 3));
  EXPECT_EQ(clicks, (Names{"difference", "sticker", "picture"}));
}

TEST_F(ColliderClickTest, AColliderSwitchedOffBetweenPressAndReleaseDoesNotClick) {
  GameObject& box = AddClickable("box", {0, 0, 0});
  Mouse(true, Screen(0, 0));
  world.Step();
  // The press has already found the box. With its collider off, the release finds nothing there,
  // so the two ends do not match.
  box.GetComponent<BoxCollider2D>()->SetEnabled(false);
  Mouse(false, Screen(0, 0));
  world.Step();
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ColliderClickTest, PressesAndReleasesOverUiDoNotClick) {
  AddClickable("box", {0, 0, 0});
  bool overUi = true;
  // The query reads the local flag by reference, so the test can move the UI in and out between
  // steps.
  TouchInput::Of(world).SetOverUiQuery([&](Vec2) { return overUi; });
  PressRelease(Screen(0, 0), Screen(0, 0));
  EXPECT_TRUE(clicks.empty()) << "pressed over UI";

  Mouse(true, Screen(0, 0));
  // The flag changes before the step that handles the event, so this press counts as off the UI
  // and the release after it as over the UI.
  overUi = false;
  world.Step();
  overUi = true;
  Mouse(false, Screen(0, 0));
  world.Step();
  EXPECT_TRUE(clicks.empty()) << "released over UI";

  overUi = false;
  PressRelease(Screen(0, 0), Screen(0, 0));
  EXPECT_EQ(clicks, (Names{"box"}));
}

TEST_F(ColliderClickTest, CamerasAreTriedFromTheHighestDepthWithinTheirRectsAndMasks) {
  // A second camera over the top-left quarter of the screen, looking at a far place.
  Camera& inset = AddCamera("Inset", {0, 0.5f, 0.5f, 0.5f}, {100, 0, -10}, 5);
  AddClickable("under the inset", {-2.5f, 2.5f, 0});
  AddClickable("far away", {100, 0, 0});  // at the inset's centre: screen (250, 250)
  // The inset fills screen x and y from 0 to 500. Its centre is world (100, 0) for itself and
  // (-2.5, 2.5) for the main camera, so both cameras have a box under this pixel and the inset's
  // depth of 5 against 0 decides.
  PressRelease({250, 250}, {250, 250});
  EXPECT_EQ(clicks, (Names{"far away"})) << "the inset is on top";

  // Where the inset sees nothing, the main camera below it gets its turn.
  clicks.clear();
  inset.GetTransform().SetPosition({200, 0, -10});
  PressRelease({250, 250}, {250, 250});
  EXPECT_EQ(clicks, (Names{"under the inset"}));

  // A layer the inset does not see is not clicked through it.
  clicks.clear();
  inset.GetTransform().SetPosition({100, 0, -10});
  // Leaves the inset only layer 3, while both boxes are on layer 0. It looks at the far box again
  // but must pass the click on.
  inset.cullingMask = 1u << 3;
  PressRelease({250, 250}, {250, 250});
  EXPECT_EQ(clicks, (Names{"under the inset"}));
}

// One click reaches each enabled Clickable2D on the object, and the disabled one is passed over.
TEST_F(ColliderClickTest, ClickablesOnTheColliderObjectAllHearIt) {
  GameObject& box = AddClickable("box", {0, 0, 0});
  int second = 0;
  box.AddComponent<Clickable2D>().onClick.Add([&] { ++second; });
  Clickable2D& off = box.AddComponent<Clickable2D>();
  int third = 0;
  off.onClick.Add([&] { ++third; });
  off.SetEnabled(false);
  PressRelease(Screen(0, 0), Screen(0, 0));
  EXPECT_EQ(clicks, (Names{"box"}));
  EXPECT_EQ(second, 1);
  EXPECT_EQ(third, 0);
  // The dispatcher can also be asked directly which collider is at a screen point, with no press.
  EXPECT_EQ(ColliderClickDispatcher::Of(world).ColliderAt(Screen(0, 0)),
            box.GetComponent<BoxCollider2D>());
}

}  // namespace
}  // namespace Engine

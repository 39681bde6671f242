// The one UI kit is where the player's options reach what it builds: every text of every
// builder follows the text size, buttons carry the tap sound unless their look is silent, and
// following the hand mirrors a rectangle once however often it is asked.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "menus/ButtonAudio.h"
#include "menus/HandednessMirror.h"
#include "menus/LargerTextFit.h"
#include "menus/UiKit.h"

namespace Testing {
namespace {

// A bare world with one canvas and no window. No test here steps a frame, so the checks see the
// components just as the builders leave them.
class UiKitTest : public ::testing::Test {
 protected:
  UiKitTest() : world{std::make_unique<Engine::VirtualClock>(1.0 / 60)} {
    // EXPECT is used because gtest's ASSERT macros can't be used in a constructor.
    EXPECT_TRUE(
        Engine::Graphics::Of(world).Open({.headless = true, .size = {1080, 1920}}, nullptr));
    canvas = &UiKit::MakeCanvas(world.CreateObject("Root"));
  }
  Engine::World world;
  // Points into `world`, which owns the object, so it is valid as long as the world is.
  Engine::GameObject* canvas = nullptr;
};

// Each builder runs once, and each text below the object it returns must carry a LargerTextFit. A
// new builder needs a row here to be covered.
TEST_F(UiKitTest, EveryTextABuilderMakesFollowsTheTextSize) {
  using Build = std::function<Engine::GameObject&(Engine::GameObject&)>;
  const Engine::Vec2 top{0.5f, 1};
  struct Case {
    const char* name;
    Build build;
    // The number of texts expected below the returned object, which may be more than the strings
    // passed in: the switch row gets two and has three texts.
    int texts;
  };
  const Case cases[] = {
      {"text",
       [](Engine::GameObject& p) -> Engine::GameObject& {
         Engine::RectTransform& rect = UiKit::Rect(p, "Text", {0, 0}, {1, 1});
         UiKit::AddText(rect, "Hello", 40, UiKit::kInk, Engine::TextAnchor::MiddleCenter);
         return rect.GetGameObject();
       },
       1},
      {"label",
       [&](Engine::GameObject& p) -> Engine::GameObject& {
         return UiKit::Label(p, "Label", top, {}, {300, 60}, "Hi", 30).GetGameObject();
       },
       1},
      {"menu button with an icon",
       [&](Engine::GameObject& p) -> Engine::GameObject& {
         return UiKit::MakeButton(p, "Play", top, {}, {400, 120}, "PLAY", "Button_Green", "Play")
             .GetGameObject();
       },
       1},
      {"pop-up button",
       [](Engine::GameObject& p) -> Engine::GameObject& {
         return UiKit::AddButton(
                    p, "Ok", "Button_Green", {400, 120}, {}, "OK", nullptr, [] {}, nullptr)
             .GetGameObject();
       },
       1},
      {"switch row",
       [](Engine::GameObject& p) -> Engine::GameObject& {
         return UiKit::MakeSwitchRow(p, "Row", {}, {800, 120}, "Hand", "Left-handed")
             .GetGameObject();
       },
       3},
      {"toggle",
       [&](Engine::GameObject& p) -> Engine::GameObject& {
         return UiKit::MakeToggle(p, "Toggle", top, {}, "Sound").GetGameObject();
       },
       1},
      {"input field",
       [&](Engine::GameObject& p) -> Engine::GameObject& {
         return UiKit::MakeInputField(p, "Field", top, {}, {400, 90}, "Your name").GetGameObject();
       },
       2},
  };
  // All rows build onto the same canvas, but the search starts at the object just built, so texts
  // from earlier rows are not counted.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::GameObject& built = c.build(*canvas);
    const auto texts = built.GetComponentsInChildren<Engine::Text>(true);
    // Without the count, a builder that made no text would pass, because the loop below would have
    // nothing to check.
    EXPECT_EQ(static_cast<int>(texts.size()), c.texts);
    for (const Engine::Text* text : texts)
      EXPECT_NE(text->GetGameObject().GetComponent<LargerTextFit>(), nullptr)
          << text->GetGameObject().Name();
  }
}

TEST_F(UiKitTest, ButtonsSoundATapUnlessTheirLookIsSilent) {
  struct Case {
    const char* name;
    UiKit::ButtonLook look;
    bool sounds;
  };
  // An empty look stands for the defaults, which do sound. The compact look is the silent one.
  const Case cases[] = {{"menu look", {}, true}, {"compact look", UiKit::kCompactButton, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Button& button = UiKit::MakeButton(*canvas, c.name, {0.5f, 0.5f}, {}, {400, 120}, "GO",
                                               "Button_Green", {}, c.look);
    // Comparing the presence of the component with `sounds` tests both directions: a missing sound
    // fails the first row, an unwanted one the second.
    EXPECT_EQ(button.GetGameObject().GetComponent<ButtonAudio>() != nullptr, c.sounds);
    ASSERT_NE(UiKit::ButtonLabel(button), nullptr);
    // The label's largest size has to come from the look that was passed in, so a builder that
    // ignored the look would be noticed here too.
    EXPECT_EQ(UiKit::ButtonLabel(button)->maxSize, c.look.maxSize);
  }
}

// The hand is followed through both overloads, once with the button and once with its rectangle.
// Both must end at the same object and find the mirror already there, since a second
// HandednessMirror would be one flip too many.
TEST_F(UiKitTest, FollowingTheHandMirrorsARectangleOnce) {
  Engine::Button& button = UiKit::AddButton(
      *canvas, "Hint", "ButtonRound_Yellow", {160, 160}, {}, "", "HintBulb", [] {}, nullptr);
  UiKit::FollowHand(button);
  UiKit::FollowHand(*button.GetGameObject().GetComponent<Engine::RectTransform>());
  EXPECT_EQ(button.GetGameObject().GetComponentsInChildren<HandednessMirror>(true).size(), 1u);
}

}  // namespace
}  // namespace Testing

/*
 * Taps toggles on a canvas and checks their state, their checkmark and the order of their
 * notifications, alone and in a group. Each toggle made by the fixture writes its name and new
 * state to a shared log, which shows who changed first. Group tests need a frame after joining,
 * because that is when the group turns one on.
 */
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {
namespace {

using Testing::UiTest;

class ToggleTest : public UiTest {
 protected:
  ToggleTest() : canvas(MakeCanvas("Canvas")) {}

  // Builds a panel that takes the click, with a checkmark inside it as the toggle's graphic. The
  // checkmark is no raycast target, so a tap on it reaches the panel behind.
  Toggle& Make(const std::string& name, float top) {
    GameObject& o = Panel(canvas.GetGameObject(), name, {100, top, 400, 100}).GetGameObject();
    Toggle& toggle = o.AddComponent<Toggle>();
    Image& check = Panel(o, "Check", {10, 10, 80, 80});
    check.raycastTarget = false;
    toggle.graphic = &check;
    toggle.onValueChanged.Add(
        [this, name](bool on) { log.push_back(name + (on ? " on" : " off")); });
    return toggle;
  }
  static Vec2 Centre(const Toggle& t) {
    return t.GetGameObject().GetComponent<RectTransform>()->ScreenRect().Center();
  }

  Canvas& canvas;
  std::vector<std::string> log;
};

TEST_F(ToggleTest, ClickFlipsItAndItsCheckmark) {
  Toggle& t = Make("Sound", 100);
  Steps();
  EXPECT_FALSE(t.IsOn());
  EXPECT_FALSE(t.graphic->Enabled());
  Tap(Centre(t));
  EXPECT_TRUE(t.IsOn());
  EXPECT_TRUE(t.graphic->Enabled());
  Tap(Centre(t));
  EXPECT_FALSE(t.IsOn());
  t.SetIsOnWithoutNotify(true);
  // The silent change is missing from the log although the toggle is on by now.
  EXPECT_EQ(log, (std::vector<std::string>{"Sound on", "Sound off"}));
  t.interactable = false;
  Tap(Centre(t));
  // The tap changed nothing: an active toggle would have flipped to off.
  EXPECT_TRUE(t.IsOn());
}

TEST_F(ToggleTest, AGroupKeepsExactlyOneOn) {
  ToggleGroup& group = canvas.GetGameObject().AddComponent<ToggleGroup>();
  Toggle& a = Make("A", 100);
  Toggle& b = Make("B", 300);
  Toggle& c = Make("C", 500);
  for (Toggle* t : {&a, &b, &c}) t->SetGroup(&group);
  Steps();  // the group's first frame turns the first one on
  EXPECT_TRUE(a.IsOn());
  Tap(Centre(b));
  EXPECT_FALSE(a.IsOn());
  EXPECT_TRUE(b.IsOn());
  EXPECT_FALSE(c.IsOn());
  // The old toggle reports off before the new one reports on. The group's own first choice is
  // notified too.
  EXPECT_EQ(log, (std::vector<std::string>{"A on", "A off", "B on"}));
  // The one that is on stays on, by click or by code.
  Tap(Centre(b));
  EXPECT_TRUE(b.IsOn());
  b.SetIsOn(false);
  EXPECT_TRUE(b.IsOn());
  c.SetIsOn(true);
  EXPECT_FALSE(b.IsOn());
  EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{&c}));
  // Allowed to, the group can be left with none on.
  group.allowSwitchOff = true;
  Tap(Centre(c));
  EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(ToggleTest, ASwitchedOffToggleLeavesItsGroup) {
  ToggleGroup& group = canvas.GetGameObject().AddComponent<ToggleGroup>();
  Toggle& a = Make("A", 100);
  Toggle& b = Make("B", 300);
  a.SetGroup(&group);
  b.SetGroup(&group);
  Steps();
  b.GetGameObject().SetActive(false);
  // Deactivating the object removes the toggle from the group's list at once, without a frame in
  // between, and activating it adds it back.
  EXPECT_EQ(group.Toggles(), (std::vector<Toggle*>{&a}));
  b.GetGameObject().SetActive(true);
  EXPECT_EQ(group.Toggles().size(), 2u);
}

}  // namespace
}  // namespace Engine

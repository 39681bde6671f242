/*
 * Builds small interfaces and checks the flat list that describes their elements: name, path,
 * type, text, value, state and whether they can be used. The list is a snapshot taken when it is
 * collected, so a test that changes a widget has to collect again. Fields that do not apply to an
 * element are left empty rather than set to a default.
 */
#include "engine/ui/UiElementInfo.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Engine {
namespace {

using Testing::UiTest;

class UiElementInfoTest : public UiTest {
 protected:
  // Returns a pointer into the given list, or null when no element has the name. The list must
  // outlive the pointer, and with duplicate names the first one wins.
  const UiElementInfo* Find(const std::vector<UiElementInfo>& all, const std::string& name) {
    for (const UiElementInfo& e : all)
      if (e.name == name) return &e;
    return nullptr;
  }
};

TEST_F(UiElementInfoTest, DescribesEveryActiveElementInDrawingOrder) {
  // This canvas is created first but has the higher order, so its elements must come last in the
  // list.
  Canvas& top = MakeCanvas("Top", 3);
  Canvas& screen = MakeCanvas("Screen", 0);
  GameObject& panel = Box(screen.GetGameObject(), "Panel", {0, 0, 1080, 1920}).GetGameObject();
  GameObject& play = Panel(panel, "Play", {100, 200, 300, 100}).GetGameObject();
  play.AddComponent<Button>();
  Box(play, "Label", {0, 0, 300, 100})
      .GetGameObject()
      .AddComponent<Text>()
      .SetText("<b>Play</b> now");
  Panel(panel, "Sound", {100, 400, 300, 100})
      .GetGameObject()
      .AddComponent<Toggle>()
      .SetIsOnWithoutNotify(true);
  Slider& volume =
      Panel(panel, "Volume", {100, 600, 300, 50}).GetGameObject().AddComponent<Slider>();
  volume.SetValueWithoutNotify(0.3f);
  Panel(panel, "Name", {100, 700, 300, 80})
      .GetGameObject()
      .AddComponent<InputField>()
      .SetText("Ann");
  GameObject& list = Panel(panel, "List", {100, 800, 300, 300}).GetGameObject();
  list.AddComponent<ScrollRect>().content = &Box(list, "Items", {0, 0, 300, 900});
  Box(panel, "Pages", {0, 1200, 1080, 400}).GetGameObject().AddComponent<PageScroller>();
  Box(panel, "Title", {0, 0, 1080, 100}).GetGameObject().AddComponent<Text>().SetText("Hi");
  // An inactive element must be left out of the names below.
  Box(panel, "Hidden", {0, 0, 10, 10}).GetGameObject().SetActive(false);
  Panel(top.GetGameObject(), "Shield", {0, 0, 1080, 1920});
  Steps();

  const std::vector<UiElementInfo> all = CollectUiElements(world);
  std::vector<std::string> names;
  for (const UiElementInfo& e : all) names.push_back(e.name);
  // Parents come before their children and siblings keep the order they were added in, one canvas
  // after the other.
  EXPECT_EQ(names,
            (std::vector<std::string>{"Screen", "Panel", "Play", "Label", "Sound", "Volume", "Name",
                                      "List", "Items", "Pages", "Title", "Top", "Shield"}));
  const UiElementInfo* e = Find(all, "Label");
  EXPECT_EQ(e->path, "Screen/Panel/Play/Label");
  EXPECT_EQ(e->type, "Text");
  EXPECT_EQ(e->text, "Play now");
  e = Find(all, "Play");
  EXPECT_EQ(e->type, "Button");
  // The button has no text of its own; it reports that of the label beneath it, with the bold tags
  // removed.
  EXPECT_EQ(e->text, "Play now");
  EXPECT_EQ(e->rect, (RectF{100, 200, 300, 100}));
  EXPECT_TRUE(e->interactable);
  // A button has neither a value nor an on state, so both are empty, which differs from 0 or off.
  EXPECT_FALSE(e->value);
  EXPECT_FALSE(e->isOn);
  e = Find(all, "Sound");
  EXPECT_EQ(e->type, "Toggle");
  EXPECT_EQ(e->isOn, true);
  e = Find(all, "Volume");
  EXPECT_EQ(e->type, "Slider");
  EXPECT_NEAR(*e->value, 0.3, 1e-6);
  e = Find(all, "Name");
  EXPECT_EQ(e->type, "InputField");
  EXPECT_EQ(e->text, "Ann");
  e = Find(all, "List");
  EXPECT_EQ(e->type, "ScrollRect");
  // A scroll view's value is its normalised position, where 1 is the top.
  EXPECT_NEAR(*e->value, 1, 1e-6);
  EXPECT_EQ(Find(all, "Pages")->type, "PageScroller");
  EXPECT_EQ(Find(all, "Pages")->value, 0);
  EXPECT_EQ(Find(all, "Shield")->type, "Image");
  // An element with no graphic or widget is listed as a plain rectangle. It takes no text from the
  // labels further down, unlike the button.
  EXPECT_EQ(Find(all, "Panel")->type, "Rect");
  EXPECT_FALSE(Find(all, "Panel")->text);
  EXPECT_EQ(Find(all, "Screen")->path, "Screen");
}

TEST_F(UiElementInfoTest, InteractableFollowsTheWidgetAndTheGroupsAbove) {
  Canvas& canvas = MakeCanvas("Canvas");
  GameObject& box = Box(canvas.GetGameObject(), "Box", {0, 0, 500, 500}).GetGameObject();
  Button& a = Panel(box, "A", {0, 0, 100, 100}).GetGameObject().AddComponent<Button>();
  Panel(box, "B", {0, 200, 100, 100}).GetGameObject().AddComponent<Button>();
  a.interactable = false;
  // Collects afresh on each call, so it sees the changes made between the checks. A missing name
  // fails the test instead of passing as not interactable.
  auto interactable = [&](const std::string& name) {
    for (const UiElementInfo& e : CollectUiElements(world))
      if (e.name == name) return e.interactable;
    ADD_FAILURE() << name << " missing";
    return false;
  };
  EXPECT_FALSE(interactable("A"));
  EXPECT_TRUE(interactable("B"));
  box.AddComponent<CanvasGroup>().interactable = false;
  // The group switches off B, whose own flag is still on, and the box that carries it. The canvas
  // above is not affected.
  EXPECT_FALSE(interactable("B"));
  EXPECT_FALSE(interactable("Box"));
  EXPECT_TRUE(interactable("Canvas"));
  // Elements of a switched-off canvas are not listed.
  canvas.SetEnabled(false);
  EXPECT_TRUE(CollectUiElements(world).empty());
}

}  // namespace
}  // namespace Engine

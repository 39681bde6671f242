/*
 * Assembles the debug panel in code on the object it is given: a canvas with a DebugInfoScript, a
 * frame-rate box, a menu switch and a menu of three rows. Small helpers make the boxes, captions
 * and toggles. The controls reach the script through callbacks that hold a Ref to it, and the
 * script reaches the read-out and the menu through the Refs filled in here.
 */
#include "diagnostics/DebugPanel.h"

#include <fmt/format.h>

#include <string>

#include "diagnostics/DebugInfoScript.h"
#include "diagnostics/DebugSwitchActive.h"
#include "diagnostics/ProfileCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Pellion {

namespace {

constexpr Engine::Color kPanel{0.08f, 0.09f, 0.12f, 0.85f};
constexpr Engine::Color kControl{0.22f, 0.25f, 0.32f, 1};
constexpr Engine::Color kOn{0.2f, 0.75f, 0.35f, 1};

// Both anchors are the same point, so the size is the box's own and does not stretch with the
// parent; the position is the offset of the pivot from that point.
Engine::RectTransform& Box(Engine::GameObject& parent, const std::string& name, Engine::Vec2 anchor,
                           Engine::Vec2 pivot, Engine::Vec2 position, Engine::Vec2 size,
                           Engine::Color color) {
  Engine::GameObject& object = parent.CreateChild(name);
  auto& rect = Engine::EnsureRectTransform(object);
  rect.SetAnchors(anchor, anchor);
  rect.pivot = pivot;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  object.AddComponent<Engine::Image>().color = color;
  return rect;
}

Engine::Text& Caption(Engine::GameObject& parent, const std::string& value, float size) {
  Engine::GameObject& object = parent.CreateChild("Label");
  Engine::EnsureRectTransform(object).Stretch();
  auto& text = object.AddComponent<Engine::Text>();
  text.SetText(value);
  text.fontSize = size;
  text.bold = true;
  text.color = {1, 1, 1, 1};
  text.alignment = Engine::TextAnchor::MiddleCenter;
  // The label is stretched over its whole parent, so it must let presses through to the control
  // beneath.
  text.raycastTarget = false;
  return text;
}

Engine::Toggle& Switch(Engine::RectTransform& rect, const std::string& label) {
  Engine::GameObject& object = rect.GetGameObject();
  // The mark spans 14 to 40 units from the left edge, centred in height, and becomes the toggle's
  // graphic.
  Engine::RectTransform& check = Box(object, "On", {0, 0.5f}, {0, 0.5f}, {14, 0}, {26, 26}, kOn);
  check.GetGameObject().GetComponent<Engine::Image>()->raycastTarget = false;
  Caption(object, label, 30);
  auto& toggle = object.AddComponent<Engine::Toggle>();
  toggle.graphic = check.GetGameObject().GetComponent<Engine::Image>();
  return toggle;
}

}  // namespace

void BuildDebugPanel(Engine::GameObject& root) {
  root.SetName("DebugPanel");
  Engine::EnsureRectTransform(root);
  root.AddComponent<DebugSwitchActive>().mode = DebugSwitchActive::Modes::ShowInDebugBuild;
  root.AddComponent<Engine::Canvas>().sortingOrder = 20400;
  root.AddComponent<Engine::CanvasScaler>().matchWidthOrHeight = 0.5f;
  auto& info = root.AddComponent<Helper::DebugInfoScript>();

  // The debug controls keep to a column kColumn wide at the left edge, over the picture's
  // margin and left of the stage maker's panel: the read-out above the switch, the ads view's
  // tab below it. The open menu stands beside the column.
  constexpr float kColumn = 96;
  Engine::RectTransform& fps =
      Box(root, "FpsReadout", {0, 0.42f}, {0, 0}, {0, 52}, {kColumn, 60}, {0, 0, 0, 0.6f});
  fps.GetGameObject().GetComponent<Engine::Image>()->raycastTarget = false;
  // The text is a direct child of the box, which ToggleFPS relies on: it switches the text's
  // parent.
  Engine::Text& fpsText = Caption(fps.GetGameObject(), "", 20);
  fpsText.color = {0.3f, 1, 0.3f, 1};
  info.fps = &fpsText;
  fps.GetGameObject().SetActive(false);  // shown while the read-out is on

  Engine::RectTransform& open =
      Box(root, "DebugMenuSwitch", {0, 0.42f}, {0, 0.5f}, {0, 0}, {kColumn, 96}, kPanel);
  Engine::Toggle& menuSwitch = Switch(open, "  DBG");

  // The top edge lines up with the switch's at 48, half of its 96; the left edge at 96 + 8 = 104
  // leaves a gap of 8.
  Engine::RectTransform& menu =
      Box(root, "DebugMenu", {0, 0.42f}, {0, 1}, {kColumn + 8, 48}, {380, 300}, kPanel);
  info.debugMenu = &menu.GetGameObject();
  Engine::Ref<Helper::DebugInfoScript> owner(info);
  // The Ref is tested on each call, so a toggle that outlives the script does nothing.
  menuSwitch.onValueChanged.Add([owner](bool on) {
    if (owner) owner->ToggleMenu(on);
  });

  // Rows hang from the menu's top: this one ends at 16 + 80 = 96, the next runs from 110 to 190
  // and the last from 204 to 284, leaving 16 of the 300 below.
  Engine::RectTransform& fpsSwitch =
      Box(menu.GetGameObject(), "DebugFps", {0.5f, 1}, {0.5f, 1}, {0, -16}, {348, 80}, kControl);
  Switch(fpsSwitch, "FPS").onValueChanged.Add([owner](bool on) {
    if (owner) owner->ToggleFPS(on);
  });

  Engine::RectTransform& speed =
      Box(menu.GetGameObject(), "DebugSpeed", {0.5f, 1}, {0.5f, 1}, {0, -110}, {348, 80}, kControl);
  Engine::Text& speedText = Caption(speed.GetGameObject(), "Speed x1", 30);
  Engine::Ref<Engine::Text> speedLabel(speedText);
  speed.GetGameObject().AddComponent<Engine::Button>().onClick.Add([owner, speedLabel] {
    if (!owner) return;
    owner->ToggleFastForward(true);
    // Read after the step, so the caption shows the new speed.
    if (speedLabel)
      speedLabel->SetText(fmt::format("Speed x{}", owner->GetWorld().GetTime().TimeScale()));
  });

  Engine::RectTransform& report = Box(menu.GetGameObject(), "DebugCpuRam", {0.5f, 1}, {0.5f, 1},
                                      {0, -204}, {348, 80}, kControl);
  Caption(report.GetGameObject(), "Log CPU / RAM", 30);
  report.GetGameObject().AddComponent<Engine::Button>().onClick.Add([owner] {
    if (!owner) return;
    // Looked up at each press, so the profile counter may be built after this panel; without one
    // the press does nothing.
    if (auto* counter = owner->GetWorld().FindObjectOfType<ProfileCounter>())
      counter->LogMemoryUsage();
  });

  menu.GetGameObject().SetActive(false);
}

}  // namespace Pellion

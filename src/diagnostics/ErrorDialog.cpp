/*
 * Shows error text in a dialog that is built in code and shared by its callers. Show finds the
 * dialog that is up or creates one, and callers then set or append text on the component it
 * returns. Start moves the object out of the reach of screen changes, and Close requests its
 * destruction, after which Show makes a new one.
 */
#include "diagnostics/ErrorDialog.h"

#include "common/FunctionHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Pellion {

void ErrorDialog::Start() {
  FunctionHelper::SetRootThenDontDestroy(GetGameObject());
}

void ErrorDialog::SetText(const std::string& text) {
  if (errorText) errorText->SetText(text);
}

// Appends to what is already shown and adds no line break, so callers end their lines themselves.
void ErrorDialog::AddText(const std::string& text) {
  if (errorText) errorText->SetText(errorText->GetText() + text);
}

void ErrorDialog::Close() {
  GetWorld().Destroy(&GetGameObject());
}

// Searches below the roots of every scene, since the dialog need not be in the scene that is
// current. A root already marked for destruction is passed over: without that, an error arriving
// just after Close would be written to a dialog about to vanish.
ErrorDialog& ErrorDialog::Show(Engine::World& world) {
  for (Engine::Scene* scene : world.Scenes())
    for (const auto& root : scene->Roots())
      if (auto* dialog = root->GetComponentInChildren<ErrorDialog>();
          dialog && !root->IsDestroyRequested())
        return *dialog;
  // BuildErrorDialog must keep the ErrorDialog component on the root itself, because the result is
  // dereferenced unchecked.
  return *world.Instantiate(BuildErrorDialog).GetComponent<ErrorDialog>();
}

namespace {
Engine::RectTransform& Stretch(Engine::GameObject& object, Engine::Vec2 offsetMin,
                               Engine::Vec2 offsetMax) {
  auto& rect = object.AddComponent<Engine::RectTransform>();
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetOffsetMin(offsetMin);
  rect.SetOffsetMax(offsetMax);
  return rect;
}
}  // namespace

void BuildErrorDialog(Engine::GameObject& root) {
  root.SetName("ErrorDialog");
  root.AddComponent<Engine::RectTransform>();
  root.AddComponent<Engine::Canvas>().sortingOrder = ErrorDialog::kSortingOrder;
  ErrorDialog& dialog = root.AddComponent<ErrorDialog>();

  Engine::GameObject& panel = root.CreateChild("Panel");
  Stretch(panel, {40, 400}, {-40, -400});
  panel.AddComponent<Engine::Image>().color = {0.1f, 0.05f, 0.05f, 0.92f};

  Engine::GameObject& text = panel.CreateChild("ErrorText");
  // The bottom 160 of the panel is left free for the close button.
  Stretch(text, {30, 160}, {-30, -30});
  auto& label = text.AddComponent<Engine::Text>();
  label.fontSize = 30;
  label.color = {1, 0.85f, 0.85f, 1};
  // Log text can contain angle brackets, which must appear as written and not be read as markup.
  label.richText = false;
  dialog.errorText = &label;

  Engine::GameObject& close = panel.CreateChild("Close");
  auto& closeRect = close.AddComponent<Engine::RectTransform>();
  closeRect.SetAnchors({0.5f, 0}, {0.5f, 0});
  closeRect.anchoredPosition = {0, 80};
  closeRect.sizeDelta = {320, 100};
  close.AddComponent<Engine::Image>().color = {0.75f, 0.2f, 0.2f, 1};
  // The button holds a checked reference, not the dialog itself, so a click after its destruction
  // does nothing.
  Engine::Ref<ErrorDialog> owner(dialog);
  close.AddComponent<Engine::Button>().onClick.Add([owner] {
    if (owner) owner->Close();
  });
  Engine::GameObject& closeLabel = close.CreateChild("Label");
  Stretch(closeLabel, {}, {});
  auto& closeText = closeLabel.AddComponent<Engine::Text>();
  closeText.SetText("Close");
  closeText.alignment = Engine::TextAnchor::MiddleCenter;
  closeText.fontSize = 36;
}

}  // namespace Pellion

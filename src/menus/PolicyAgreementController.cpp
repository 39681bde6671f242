/*
 * Builds the policy pop-up and records the player's consent. The builder puts the controller on
 * the root, lays out the card, ribbon and text, and ties the accept button to OnAccept. That sets
 * a flag in the settings store and asks the manager to close the pop-up. HasAccepted reads the
 * same flag back, so both must keep to one key.
 */
#include "menus/PolicyAgreementController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "menus/UiKit.h"
#include "screenstack/Manager.h"

// With no store, or no saved flag, the answer is false, so the player counts as not having
// accepted.
bool PolicyAgreementController::HasAccepted() {
  const Engine::SettingsStore* store = Engine::SettingsStore::Current();
  return store && store->GetInt(PREF_HAS_ACCEPTED_POLICY, 0) != 0;
}

void PolicyAgreementController::OnAccept() {
  if (closing_) return;
  // Set before Close and never reset: a later tap returns at once, so one pop-up closes one
  // screen.
  closing_ = true;
  // Kept in memory; the store reaches the disk with its next save.
  if (Engine::SettingsStore* store = Engine::SettingsStore::Current())
    store->SetInt(PREF_HAS_ACCEPTED_POLICY, 1);
  else
    Engine::Log::Warning("No settings store: the policy acceptance is not kept");
  Ovix::View::Manager::Close();
}

void BuildPolicyAgreementScene(Engine::Scene& scene) {
  using namespace UiKit;
  using Engine::TextAnchor;
  Engine::GameObject& root = scene.CreateObject("PolicyAgreement");
  auto& controller = root.AddComponent<PolicyAgreementController>();
  constexpr Engine::Vec2 kCard{940, 1180};
  Engine::GameObject& card =
      PopupCard(root, controller, kCard, "Panel_Cream", true).GetGameObject();

  Engine::RectTransform& ribbon = SizedBox(card, "Ribbon", {720, 150}, {0, kCard.y / 2 - 20});
  AddImage(ribbon, "Panel_Blue", {0.3f, 0.5f, 0.8f, 1}, false);
  Engine::RectTransform& title =
      Rect(ribbon.GetGameObject(), "Title", {0, 0}, {1, 1}, {20, 10}, {-20, -6});
  AddText(title, "Welcome!", 72, kWhite, TextAnchor::MiddleCenter);

  // Spans y -290 to 410 about the card's centre; the button's top is at -430 + 85 = -345, which
  // leaves 55 units between them.
  Engine::RectTransform& body = SizedBox(card, "Body", {820, 700}, {0, 60});
  Engine::Text& text = AddText(
      body,
      "Before you play, please read how we look after your data.\n\n"
      "Double Take keeps your progress on this device. To improve the game and keep it free, "
      "it sends anonymous play statistics and crash reports, and shows ads from our ad "
      "partners, who may use an advertising identifier.\n\n"
      "By tapping Accept you agree to our Privacy Policy and Terms of Use.",
      44, kInk, TextAnchor::MiddleCenter, false);
  text.lineSpacing = 1.1f;
  text.bestFit = true;
  text.maxSize = 44;
  text.minSize = 28;

  Engine::Ref<PolicyAgreementController> self = &controller;
  AddButton(
      card, "AcceptButton", "Button_Green", {620, 170}, {0, -430}, "Accept", nullptr,
      [self] {
        if (self) self->OnAccept();
      },
      &controller);
}

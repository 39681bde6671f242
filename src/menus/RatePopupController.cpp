/*
 * Takes a star rating, records that one was given and hands control back to the caller. The star
 * buttons set the slider, the rate button reads it, and closing leads to OnHidden, which picks the
 * next step from the saved preference.
 */
#include "menus/RatePopupController.h"

#include <fmt/format.h>
#include <cmath>
#include <memory>

#include "analytics/FirebaseManager.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "menus/InAppReview.h"
#include "menus/PopupController.h"

void RatePopupController::OnActive(const std::any& data) {
  Controller::OnActive(data);
  // Dropped first, so data of another type, or a null shared pointer, leaves no box from an
  // earlier activation behind.
  onRateFinish.reset();
  if (const auto* popup = std::any_cast<PopupData>(&data))
    onRateFinish = *popup;
  else if (const auto* shared = std::any_cast<std::shared_ptr<PopupData>>(&data); shared && *shared)
    onRateFinish = **shared;
  // Prepared now, while the player chooses.
  InAppReview::Instance().Prepare();
}

void RatePopupController::Start() {
  if (Engine::Button* button = rateButton.Get())
    button->onClick.Add([this] { OnRateButton(); }, this);
}

bool RatePopupController::HasReviewed() {
  const Engine::SettingsStore* store = Engine::SettingsStore::Current();
  return store && store->GetInt(PREF_HAS_REVIEWED, 0) == 1;
}

// Goes through the slider instead of keeping a count here, so its listeners light the matching
// stars.
void RatePopupController::OnStarButton(int id) {
  if (Engine::Slider* slider = rateSlider.Get()) slider->SetValue(static_cast<float>(id));
}

void RatePopupController::OnRateButton() {
  const Engine::Slider* slider = rateSlider.Get();
  const int stars = slider ? static_cast<int>(std::floor(slider->Value())) : 0;
  // Zero means no star chosen, or no slider; the notice opens and the rating pop-up stays up for
  // another try.
  if (stars <= 0) {
    Ovix::View::Manager::Add(POPUP_SCENE_NAME, PopupData(PopupType::OK, kNoStarText));
    return;
  }
  // The flow lives on its own object: it goes on after this pop-up has closed.
  if (stars >= kReviewFromStars) InAppReview::Instance().ShowReviewOrStorePage();
  FirebaseManager::LogEvent(fmt::format("Rate_Rated_{}", stars));
  // Written before Close, because OnHidden reads it to choose between the thank-you box and the
  // caller's continuation.
  if (Engine::SettingsStore* store = Engine::SettingsStore::Current())
    store->SetInt(PREF_HAS_REVIEWED, 1);
  Ovix::View::Manager::Close();
}

void RatePopupController::OnHidden() {
  Controller::OnHidden();
  if (HasReviewed()) {
    Ovix::View::Manager::Add(
        POPUP_SCENE_NAME, onRateFinish ? *onRateFinish : PopupData(PopupType::OK, kThankYouText));
    return;
  }
  if (onRateFinish && onRateFinish->onOk) onRateFinish->onOk();
}

#pragma once
// The rating pop-up shown after winning a rate stage: a row of stars, and a rate button. Four or
// five stars also start the store's review flow (the store page opens if it fails); any rating
// is saved once ("HasReviewed") and followed by the thank-you box the caller passed, whose OK
// continues the round. Closed without rating (back key), the caller's continuation runs at once.
#include <any>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "menus/PopupData.h"
#include "screenstack/Controller.h"

namespace Engine {
class Button;
class Slider;
}  // namespace Engine

inline constexpr const char* RATEPOPUP_SCENE_NAME = "RatePopup";

class RatePopupController final : public Ovix::View::Controller {
 public:
  static constexpr const char* PREF_HAS_REVIEWED = "HasReviewed";
  static constexpr const char* kNoStarText = "Please tap on a star to rate this game.";
  static constexpr const char* kThankYouText = "Thank you for your feedback!";
  // Ratings from this many stars also ask for a store review.
  static constexpr int kReviewFromStars = 4;

  Engine::Ref<Engine::Slider> rateSlider;
  Engine::Ref<Engine::Button> rateButton;
  std::optional<PopupData> onRateFinish;

  std::string SceneName() const override { return RATEPOPUP_SCENE_NAME; }
  void OnActive(const std::any& data) override;
  void OnHidden() override;

  // Bound to the star buttons, each with its star count.
  void OnStarButton(int id);
  void OnSliderChange(float) {}
  void OnRateButton();

  static bool HasReviewed();

 protected:
  void Start() override;
};

/*
 * Lays out the rating pop-up: a card with a ribbon, a heading, hints, a row of stars, a rate
 * button and a close button. The slider in the star row holds the rating; the controller and the
 * RateSlider component both point at it, and the latter also gets the lit stars. A star tap does
 * not touch the slider here but passes the star's count to OnStarButton. The close button goes
 * straight to the manager.
 */
#include "menus/RatePopupScene.h"

#include <string>

#include "analytics/LogFirebaseOnStart.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "menus/ButtonAudio.h"
#include "menus/RatePopupController.h"
#include "menus/RateSlider.h"
#include "menus/UiKit.h"

using namespace Engine;
using namespace UiKit;

namespace {
constexpr Vec2 kCard{940, 1060};
constexpr int kStars = 5;
constexpr float kStarSide = 150;
constexpr float kStarGap = 22;
constexpr Color kSoftInk{0.45f, 0.38f, 0.32f, 1};
}  // namespace

void BuildRatePopupScene(Scene& scene) {
  GameObject& root = scene.CreateObject(RATEPOPUP_SCENE_NAME);
  auto& controller = root.AddComponent<RatePopupController>();
  auto& shown = root.AddComponent<LogFirebaseOnStart>();
  shown.eventName = "Popup_Rate_Show";
  GameObject& card = PopupCard(root, controller, kCard).GetGameObject();

  RectTransform& ribbon = SizedBox(card, "Ribbon", {720, 150}, {0, kCard.y / 2 - 20});
  AddImage(ribbon, "Panel_Purple", {0.6f, 0.4f, 0.8f, 1}, false);
  RectTransform& title = Rect(ribbon.GetGameObject(), "Title", {0, 0}, {1, 1}, {20, 10}, {-20, -6});
  AddText(title, "RATE US", 72, kWhite, TextAnchor::MiddleCenter);

  RectTransform& heading = SizedBox(card, "Heading", {860, 110}, {0, 300});
  Text& headingText = AddText(heading, "Enjoying Double Take?", 72, kInk, TextAnchor::MiddleCenter);
  headingText.bestFit = true;
  headingText.maxSize = 72;
  headingText.minSize = 44;
  RectTransform& prompt = SizedBox(card, "Prompt", {860, 80}, {0, 190});
  AddText(prompt, "Tap a star to rate the game", 48, kSoftInk, TextAnchor::MiddleCenter, false);

  // The slider holds the choice (0: none); the stars above it set and show it.
  const float rowWidth = kStars * kStarSide + (kStars - 1) * kStarGap;
  // 5 * 150 + 4 * 22 = 838 units, which leaves 51 of the card's 940 free on either side.
  RectTransform& row = SizedBox(card, "RateSlider", {rowWidth, kStarSide}, {0, 10});
  auto& slider = row.GetGameObject().AddComponent<Slider>();
  slider.minValue = 0;
  slider.maxValue = kStars;
  slider.wholeNumbers = true;
  slider.SetValueWithoutNotify(0);
  controller.rateSlider = &slider;
  auto& starRow = row.GetGameObject().AddComponent<RateSlider>();
  starRow.m_Slider = &slider;
  Ref<RatePopupController> self = &controller;
  for (int i = 0; i < kStars; ++i) {
    // The star's centre from the row's middle: -419 + 75 = -344 for the first, then steps of 172,
    // so the third sits at 0 and the fifth at 344.
    const float x = -rowWidth / 2 + kStarSide / 2 + i * (kStarSide + kStarGap);
    RectTransform& star = SizedBox(row.GetGameObject(), "Star" + std::to_string(i + 1),
                                   {kStarSide, kStarSide}, {x, 0});
    Image& off = AddImage(star, "Star_Off", {0.8f, 0.78f, 0.72f, 1});
    off.preserveAspect = true;
    // Covers the unlit star but takes no taps, so they reach the image below, the button's target
    // graphic.
    RectTransform& lit = Rect(star.GetGameObject(), "Lit", {0, 0}, {1, 1});
    AddImage(lit, "Star_On", {1, 0.82f, 0.2f, 1}, false).preserveAspect = true;
    // Added left to right, so index i holds the star for a rating of i + 1.
    starRow.stars.emplace_back(&lit.GetGameObject());
    auto& button = star.GetGameObject().AddComponent<Button>();
    button.targetGraphic = &off;
    button.pressedScale = 0.9f;
    // Captured by value, so each handler keeps its own star's number, 1 to 5.
    const int count = i + 1;
    button.onClick.Add(
        [self, count] {
          if (self) self->OnStarButton(count);
        },
        &controller);
    star.GetGameObject().AddComponent<ButtonAudio>();
  }

  Button& rate = AddButton(
      card, "RateButton", "Button_Green", {520, 160}, {0, -250}, "RATE", nullptr, [] {},
      &controller);
  controller.rateButton = &rate;
  RectTransform& later = SizedBox(card, "LaterHint", {860, 70}, {0, -400});
  AddText(later, "Not now? Close this and play on.", 40, kSoftInk, TextAnchor::MiddleCenter, false);

  // Centred at (430, 490), 40 units in from the card's top and right edges; with a half side of 65
  // it reaches 25 past both.
  AddButton(
      card, "CloseButton", "ButtonRound_Red", {130, 130}, {kCard.x / 2 - 40, kCard.y / 2 - 40}, "",
      "Close", [] { Ovix::View::Manager::Close(); }, &controller);
}

/*
 * Builds the object trees of the two end-of-round pop-ups in code: a card with a ribbon, text
 * figures and buttons, under a root that carries the scene's controller. While building, it stores
 * the texts and stars that change from round to round in the controller's fields, so the
 * controller can fill them in later without searching the scene. Control runs the other way
 * through the buttons, whose callbacks call the controller's handlers. The small builders at the
 * top keep the look of both cards the same.
 */
#include "round/ResultPopupScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menus/UiKit.h"
#include "round/LoseController.h"
#include "round/WinController.h"

namespace QuarvFindDifference::Gameplay {

using namespace Engine;
using namespace UiKit;

namespace {

constexpr Color kSoftInk{0.45f, 0.38f, 0.32f, 1};
constexpr Color kWarningInk{0.72f, 0.16f, 0.12f, 1};

// The coloured banner across the top edge of a card.
Text& Ribbon(GameObject& card, const char* sprite, const std::string& caption, float cardHeight) {
  // Centred 20 units below the card's top edge, so the banner straddles it: on a card 1240 high
  // the centre is at y 600, and the 150-high banner reaches 55 units above the edge at 620.
  RectTransform& ribbon = SizedBox(card, "Ribbon", {720, 150}, {0, cardHeight / 2 - 20});
  AddImage(ribbon, sprite, {0.3f, 0.65f, 0.35f, 1}, false);
  RectTransform& label = Rect(ribbon.GetGameObject(), "Title", {0, 0}, {1, 1}, {20, 10}, {-20, -6});
  return AddText(label, caption, 72, kWhite, TextAnchor::MiddleCenter);
}

// A framed figure with its caption above it: "Found 5/7".
Text& Stat(GameObject& card, const std::string& name, const std::string& caption, Vec2 at,
           Vec2 size) {
  RectTransform& box = SizedBox(card, name, size, at);
  AddImage(box, "Panel_Inset", {0.95f, 0.92f, 0.85f, 1}, false);
  // The caption's anchors start at 62% of the height and the value's end at 66%, so the two boxes
  // overlap by 4%: about 10 units in a box 240 high. Changing one split means checking the other.
  RectTransform& label =
      Rect(box.GetGameObject(), "Caption", {0, 0.62f}, {1, 1}, {10, 0}, {-10, -14});
  AddText(label, caption, 42, kSoftInk, TextAnchor::MiddleCenter);
  RectTransform& value = Rect(box.GetGameObject(), "Value", {0, 0}, {1, 0.66f}, {10, 10}, {-10, 0});
  // Starts empty and is returned so that the caller can hand it to the controller, which supplies
  // the figure.
  return AddText(value, "", 100, kInk, TextAnchor::MiddleCenter);
}

// Adds three unlit stars, each with a lit star stretched over it as a child. With y at 200 the
// outer two are centred at 170 and the middle one at 220.
void BuildStars(GameObject& card, WinController& controller, float y) {
  struct Slot {
    float x, y, side;
  };
  // The middle star sits higher and larger, as on a podium.
  const Slot slots[] = {{-250, y - 30, 220}, {0, y + 20, 270}, {250, y - 30, 220}};
  int index = 0;
  for (const Slot& slot : slots) {
    ++index;
    RectTransform& frame = SizedBox(card, "StarSlot" + std::to_string(index),
                                    {slot.side, slot.side}, {slot.x, slot.y});
    AddImage(frame, "Star_Off", {0.8f, 0.78f, 0.72f, 1}, false).preserveAspect = true;
    RectTransform& star = Rect(frame.GetGameObject(), "Star", {0, 0}, {1, 1});
    AddImage(star, "Star_On", {1, 0.82f, 0.2f, 1}, false).preserveAspect = true;
    // Only the lit star is stored, so hiding an entry still leaves its unlit frame on the card.
    // The order is left, middle, right, and code that indexes the list depends on it.
    controller.stars.emplace_back(&star.GetGameObject());
  }
}

}  // namespace

void BuildWinScene(Scene& scene) {
  GameObject& root = scene.CreateObject("Win");
  auto& controller = root.AddComponent<WinController>();
  constexpr Vec2 kCard{940, 1240};
  GameObject& card = PopupCard(root, controller, kCard, "Panel_Cream", true).GetGameObject();
  // The ribbon's title doubles as the stage name here, so "Level" is only the text it holds until
  // the controller sets another.
  controller.stageNameText = &Ribbon(card, "Panel_Green", "Level", kCard.y);

  RectTransform& heading = SizedBox(card, "Heading", {860, 110}, {0, 440});
  AddText(heading, "Well done!", 84, kInk, TextAnchor::MiddleCenter);
  BuildStars(card, controller, 200);

  // Two boxes 400 wide centred 215 either side of the middle leave a gap of 30 between them.
  controller.scoreText = &Stat(card, "Score", "Found", {-215, -130}, {400, 240});
  controller.timeText = &Stat(card, "Time", "Time left", {215, -130}, {400, 240});

  RectTransform& notSaved = SizedBox(card, "NotSaved", {860, 90}, {0, -298});
  controller.notSavedText = &AddText(notSaved, "", 34, kWarningInk, TextAnchor::MiddleCenter, true);
  // Switched off from the start, with no text, so the card shows no warning unless the controller
  // turns this on.
  notSaved.GetGameObject().SetActive(false);

  // The callbacks capture this Ref and test it before each call, instead of holding a bare
  // reference to the controller.
  Ref<WinController> self = &controller;
  // Continue, the primary choice, under the thumb's side: the right, or the left left-handed.
  FollowHand(AddButton(
      card, "HomeButton", "ButtonRound_Blue", {190, 190}, {-330, -440}, "", "Home",
      [self] {
        if (self) self->OnHomeBtn();
      },
      &controller));
  FollowHand(AddButton(
      card, "ContinueButton", "Button_Green", {560, 190}, {110, -440}, "Continue", "Play",
      [self] {
        if (self) self->OnContinueButton();
      },
      &controller));
}

void BuildLoseScene(Scene& scene) {
  GameObject& root = scene.CreateObject("Lose");
  auto& controller = root.AddComponent<LoseController>();
  constexpr Vec2 kCard{940, 1120};
  GameObject& card = PopupCard(root, controller, kCard, "Panel_Cream", true).GetGameObject();
  // This title never changes, so the returned text is not kept, unlike the ribbon of the win card.
  Ribbon(card, "Panel_Purple", "Time's up!", kCard.y);

  RectTransform& heading = SizedBox(card, "Heading", {860, 100}, {0, 380});
  controller.headingText = &AddText(heading, "Keep looking!", 80, kInk, TextAnchor::MiddleCenter);
  controller.scoreText = &Stat(card, "Score", "Differences found", {0, 195}, {560, 200});

  RectTransform& offer = SizedBox(card, "ReviveOffer", {860, 60}, {0, 50});
  AddText(offer, "Watch a video for 60 more seconds", 44, kSoftInk, TextAnchor::MiddleCenter,
          false);
  Ref<LoseController> self = &controller;
  // The three button rows are 170 high and 185 apart (y -75, -260, -445), leaving 15 between rows
  // and 30 below the last one on this 1120-high card. Another row needs a taller card or smaller
  // buttons.
  AddButton(
      card, "ReviveButton", "Button_Orange", {700, 170}, {0, -75}, "+60 seconds", "AdIcon",
      [self] {
        if (self) self->OnReviveButton();
      },
      &controller);
  AddButton(
      card, "ShowDifferencesButton", "Button_Green", {700, 170}, {0, -260}, "Show differences",
      nullptr,
      [self] {
        if (self) self->OnShowDifferencesButton();
      },
      &controller);
  // Retry, the primary choice of the last row, under the thumb's side.
  FollowHand(AddButton(
      card, "HomeButton", "ButtonRound_Blue", {170, 170}, {-265, -445}, "", "Home",
      [self] {
        if (self) self->OnHomeBtn();
      },
      &controller));
  // Together with the home button this spans -350 to 350, the same width as the 700-wide buttons
  // above, with a gap of 30 between the two.
  FollowHand(AddButton(
      card, "RetryButton", "Button_Blue", {500, 170}, {100, -445}, "Retry", "Retry",
      [self] {
        if (self) self->OnRetryButton();
      },
      &controller));
}

}  // namespace QuarvFindDifference::Gameplay

#pragma once
// The hint hand: shows the hand moving from one world point to another over and over (with the
// same point twice it rests there, tapping). The round calls ShowDragGuide for a hint and
// HideDragGuide once the difference is found. Build it with BuildHintHand (RoundTemplates.h)
// on a world layer the picture cameras draw.
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class DragGuide : public Engine::Component {
 public:
  // Identity of the hand's move tween, so it can be cut off.
  static constexpr int DRAG_GUIDE_TWEEN_ID = 69;

  Engine::Ref<Engine::GameObject> handGuide;
  // Drawn behind the hand with high-contrast markers on (a dark rim round it).
  Engine::Ref<Engine::GameObject> outline;
  // The hand's scale at rest; high-contrast markers draw the whole guide larger.
  float handScale = 0.7f;
  static constexpr float kHighContrastScale = 1.25f;
  bool showingHandGuide = false;
  float handGuideMoveTime = 1.5f;

  // `circleEnd` is accepted for callers that pass it and has no effect.
  void ShowDragGuide(Engine::Vec3 beginPos, Engine::Vec3 endPos, bool circleEnd);
  void HideDragGuide();

 private:
  void StopGuide();
  // The player's marker and motion options, taken each time the hand shows.
  void ApplyLook(Engine::GameObject& hand);
  Engine::Coroutine Guide(Engine::Vec3 beginPos, Engine::Vec3 endPos);
  Engine::CoroutineHandle guide_;
};

#pragma once
// Builders of the hint prompts' looks.
//
//   BuildGetHintPrompt          a speech bubble "Stuck? Try a hint!" pointing up at the hint
//                               button, itself a button; pops in on show, shakes and pops out on
//                               hide; the bubble sways gently while it is up
//   BuildFloatingGetHintPrompt  a round get-hint button with the ad sign and a ring that empties
//                               while it stays; its holder keeps the component, "Prompt" is what
//                               is switched on and off
#include <functional>

#include "engine/core/GameObject.h"
#include "round/FloatingGetHintPrompt.h"
#include "round/GetHintPrompt.h"

namespace QuarvFindDifference::Gameplay {

// `root` gets a RectTransform of the bubble's size; place it below the hint button. A tap on
// the bubble runs `onTap` (the hint button's action).
GetHintPrompt& BuildGetHintPrompt(Engine::GameObject& root, std::function<void()> onTap,
                                  const Engine::Object* owner);
FloatingGetHintPrompt& BuildFloatingGetHintPrompt(Engine::GameObject& root);

}  // namespace QuarvFindDifference::Gameplay

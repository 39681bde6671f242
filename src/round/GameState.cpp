/*
 * Gives each round state a fixed English name; a value outside the enum comes back as "Pause".
 */
#include "round/GameState.h"

namespace QuarvFindDifference::Gameplay {

const char* GameStateName(GameState state) {
  switch (state) {
    case GameState::Pause:
      return "Pause";
    case GameState::Playing:
      return "Playing";
    case GameState::Win:
      return "Win";
    case GameState::Lose:
      return "Lose";
  }
  return "Pause";
}

}  // namespace QuarvFindDifference::Gameplay

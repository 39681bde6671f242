#pragma once
// The state of a round. The countdown and the hint prompts advance only while Playing; a round
// has ended in Win or Lose.
namespace QuarvFindDifference::Gameplay {

enum class GameState { Pause = 0, Playing = 1, Win = 2, Lose = 3 };

const char* GameStateName(GameState state);

}  // namespace QuarvFindDifference::Gameplay

#pragma once
// What a screen needs from a round of this kind of game.
#include "content/StageData.h"
#include "engine/core/HandlerList.h"
#include "engine/core/Object.h"
#include "round/GameFindDifferenceEventArgs.h"

namespace QuarvFindDifference::Gameplay {

class IGameControl {
 public:
  using ResultEvent = Engine::HandlerList<Engine::Object&, const GameFindDifferenceEventArgs&>;
  using HintEvent = Engine::HandlerList<Engine::Object&>;

  virtual ~IGameControl() = default;

  // Prepares a round for the stage; false when the stage cannot be played.
  virtual bool Setup(StageDataPtr stageData) = 0;
  virtual ResultEvent& WinEventHandler() = 0;
  virtual ResultEvent& LoseEventHandler() = 0;
  // Raised whenever a difference is found (a hint that was showing is then complete).
  virtual HintEvent& CompleteHintEventHandler() = 0;
  virtual void ShowAnswer() = 0;
  virtual bool ShowTutorial() = 0;
  virtual void CompleteTutorial() = 0;
  virtual bool ShowHint() = 0;
  virtual bool CanShowHint() = 0;
};

}  // namespace QuarvFindDifference::Gameplay

/*
 * Passes the chosen stage straight to StageLauncher, which ignores null.
 */
#include "menus/home/StageSelectController.h"

#include "menus/home/StageLauncher.h"

void StageSelectController::OnStageItemClick(StageSelectItem&, const StageDataPtr& data) {
  StageLauncher::Start(data);
}

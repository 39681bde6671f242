#pragma once
// The bridge's view of the stages made on the device ("madeStages" in state) and the
// "made_stages" command, which has the next ones made at once (to look at them, and for tests).
namespace QuarvFindDifference::Common {
class MadeStageService;
}

namespace App {

class AutomationBridge;

void RegisterMadeStagesAutomation(AutomationBridge& bridge,
                                  QuarvFindDifference::Common::MadeStageService& service);

}  // namespace App

#include "app/automation/MadeStagesAutomation.h"

#include "app/automation/AutomationBridge.h"
#include "content/made/MadeStageService.h"

namespace App {

using QuarvFindDifference::Common::MadeStageService;

void RegisterMadeStagesAutomation(AutomationBridge& bridge, MadeStageService& service) {
  bridge.AddStateField("madeStages", [&service]() -> nlohmann::json {
    nlohmann::json stages = nlohmann::json::array();
    for (const MadeStageEntry& e : service.Store().Entries())
      stages.push_back({{"order", e.order},
                        {"picture", e.picture_name},
                        {"attempt", e.attempt},
                        {"starRequire", e.star_require_to_unlock},
                        {"timePlaySec", e.time_play_sec}});
    nlohmann::json last = nullptr;
    if (auto made = service.LastMade())
      last = {{"order", made->order}, {"ms", made->milliseconds}, {"bytes", made->bytes}};
    nlohmann::json making = nullptr;
    if (auto order = service.Making()) making = *order;
    return {{"packagedLast", service.PackagedLast()},
            {"stages", stages},
            {"making", making},
            {"givenUp", service.GivenUp()},
            {"problems", service.Store().Problems()},
            {"last", last}};
  });
  // {"cmd":"made_stages","upTo":ORDER[,"wait":true]}: stages are made up to ORDER of the main
  // story whatever the player's progress; with "wait" the command returns once the stage being
  // made is written (it joins the catalogue at the next step).
  bridge.AddCommand("made_stages", [&service](const nlohmann::json& command) -> nlohmann::json {
    if (command.contains("upTo"))
      service.MakeUpTo(static_cast<int>(AutomationBridge::NumberIn(command, "upTo", 1, 100000)));
    if (command.value("wait", false)) service.WaitForWorker();
    nlohmann::json making = nullptr;
    if (auto order = service.Making()) making = *order;
    return {{"making", making}, {"stages", service.Store().Entries().size()}};
  });
}

}  // namespace App

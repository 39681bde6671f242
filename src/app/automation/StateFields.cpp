#include "app/automation/StateFields.h"

#include <cstdlib>

#include "app/automation/AutomationBridge.h"
#include "content/User.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "platform/firebase/DesktopFirebaseApp.h"
#include "round/FindDifferenceGameRuler.h"
#include "round/StageMakerFindDifferenceController.h"
#include "screenstack/Manager.h"
#include "screenstack/ManagerObject.h"
#include "screenstack/ManagerState.h"

namespace App {

void RegisterGameAutomation(AutomationBridge& bridge, Engine::World& world) {
  bridge.AddStateField("scenes", [&world] {
    nlohmann::json names = nlohmann::json::array();
    for (Engine::Scene* scene : world.Scenes()) names.push_back(scene->Name());
    return names;
  });
  // Read without making the screen stack: worlds that never use it report an empty stack.
  bridge.AddStateField("screens", [] {
    nlohmann::json names = nlohmann::json::array();
    if (Ovix::View::Manager::Find())
      for (const std::string& name : Ovix::View::Manager::StackSceneNames()) names.push_back(name);
    return names;
  });
  bridge.AddStateField("shield", []() -> nlohmann::json {
    const Ovix::View::ManagerState* stack = Ovix::View::Manager::Find();
    const Ovix::View::ManagerObject* object = stack ? stack->Object.Get() : nullptr;
    if (!object) return nullptr;
    return std::string(Ovix::View::ManagerObject::StateName(object->GetState()));
  });
  // Read without making the screen stack: worlds that never use it report an empty stack.
  bridge.AddStateField("screens", [] {
    nlohmann::json names = nlohmann::json::array();
    if (Ovix::View::Manager::Find())
      for (const std::string& name : Ovix::View::Manager::StackSceneNames()) names.push_back(name);
    return names;
  });
  bridge.AddStateField("shield", []() -> nlohmann::json {
    const Ovix::View::ManagerState* stack = Ovix::View::Manager::Find();
    const Ovix::View::ManagerObject* object = stack ? stack->Object.Get() : nullptr;
    if (!object) return nullptr;
    return std::string(Ovix::View::ManagerObject::StateName(object->GetState()));
  });
  bridge.AddStateField("hints", [] { return nlohmann::json(User::Data().hintAcquired); });
  // Per story: whether it is open, its stars and the orders of its unlocked stages.
  bridge.AddStateField("progress", [] {
    nlohmann::json stories = nlohmann::json::array();
    for (const auto& [key, story] : User::Data().storySaves) {
      nlohmann::json unlocked = nlohmann::json::array();
      for (const auto& [order, stage] : story->stageSaves)
        if (stage->isUnlocked) unlocked.push_back(std::atoi(order.c_str()));
      stories.push_back({{"story", story->storyID},
                         {"unlocked", story->isUnlocked},
                         {"stars", User::GetTotalStarAcquired(story->storyID)},
                         {"unlockedStages", unlocked}});
    }
    return nlohmann::json{{"stories", stories}};
  });
  // The round being played, or null: its state, clock, score and where each difference is.
  bridge.AddStateField("round", [] {
    using QuarvFindDifference::Gameplay::FindDifferenceGameRuler;
    const FindDifferenceGameRuler* ruler = FindDifferenceGameRuler::Instance();
    if (!ruler) return nlohmann::json();
    nlohmann::json differences = nlohmann::json::array();
    if (const auto* setup = ruler->pictureSetup.Get())
      for (const auto* difference : setup->LiveHiddenObjects()) {
        const Engine::Vec3 at = difference->GetTransform().Position();
        Engine::RectF area{at.x, at.y, 0, 0};
        if (const auto* box = difference->tapArea.Get()) area = box->WorldBounds();
        differences.push_back({{"x", at.x},
                               {"y", at.y},
                               {"w", area.w},
                               {"h", area.h},
                               {"found", difference->IsFound()}});
      }
    nlohmann::json cameras = nlohmann::json::array();
    for (const auto& camera : ruler->m_Cameras)
      if (camera) cameras.push_back(camera->GetGameObject().Name());
    const auto* timer = ruler->textTimer.Get();
    return nlohmann::json{{"state", GameStateName(ruler->GetGameState())},
                          {"timeLeft", ruler->TimeLeftSec()},
                          {"timeShown", timer ? timer->GetText() : std::string()},
                          {"found", ruler->FoundCount()},
                          {"total", ruler->TotalCount()},
                          {"stars", ruler->GameResultData().starAcquired},
                          {"differences", differences},
                          {"cameras", cameras}};
  });
  // The stage maker on screen, or null: its stage, the differences placed and proposed (in
  // picture-data units), unsaved changes and the problems the checks before save find.
  bridge.AddStateField("maker", [] {
    using QuarvFindDifference::Common::StageMakerFindDifferenceController;
    using QuarvFindDifference::Common::ToUnits;
    const StageMakerFindDifferenceController* maker = StageMakerFindDifferenceController::Instance();
    if (!maker || !maker->stageData) return nlohmann::json();
    auto area = [](const std::string& name, const QuarvFindDifference::Common::UnitRect& u) {
      return nlohmann::json{{"name", name}, {"x", u.x}, {"y", u.y}, {"w", u.w}, {"h", u.h}};
    };
    nlohmann::json differences = nlohmann::json::array();
    if (const auto* setup = maker->pictureSetup.Get())
      for (const auto* object : setup->LiveHiddenObjects())
        differences.push_back(area(object->ObjData() ? object->ObjData()->sprite_name : "",
                                   maker->UnitsOf(*object)));
    nlohmann::json proposals = nlohmann::json::array();
    for (const auto& p : maker->Proposals())
      proposals.push_back(area(p.name, ToUnits(p.area, maker->PictureWidth(), maker->PictureHeight())));
    nlohmann::json problems = nlohmann::json::array();
    for (const auto& p : maker->Problems()) problems.push_back({{"name", p.name}, {"kind", p.kind}});
    return nlohmann::json{{"story", maker->stageData->story_id},
                          {"order", maker->stageData->order_in_story},
                          {"picture", maker->stageData->picture_name},
                          {"differences", differences},
                          {"proposals", proposals},
                          {"unsaved", maker->hasUnsavedChanges},
                          {"problems", problems}};
  });
  // Analytics events that reached the desktop client since the previous call.
  bridge.AddCommand("events", [](const nlohmann::json&) {
    nlohmann::json events = nlohmann::json::array();
    auto* client = dynamic_cast<Platform::Firebase::DesktopFirebaseApp*>(
        Platform::Firebase::FirebaseApp::DefaultInstance());
    if (client)
      for (auto& event : client->GetAnalytics().TakeEvents())
        events.push_back(
            {{"name", event.name},
             {"params", nlohmann::json::parse(event.params.dump(
                            -1, ' ', false, nlohmann::json::error_handler_t::replace))}});
    return nlohmann::json{{"events", events}};
  });

  // Sounds started since the last call, music included; headless they are tracked though silent.
  bridge.AddCommand("sounds", [&world](const nlohmann::json&) {
    nlohmann::json sounds = nlohmann::json::array();
    for (const Engine::PlayingSound& sound : Engine::Audio::Of(world).TakePlayed())
      sounds.push_back({{"clip", sound.clip},
                        {"player", sound.player},
                        {"group", sound.group},
                        {"volume", sound.volume}});
    return nlohmann::json{{"sounds", sounds}};
  });
}

}  // namespace App

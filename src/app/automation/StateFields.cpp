#include "app/automation/StateFields.h"

#include <cstdlib>

#include "app/automation/AutomationBridge.h"
#include "app/automation/MenuStateFields.h"
#include "app/automation/RemoteConfigStateFields.h"
#include "content/User.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/system/Haptics.h"
#include "engine/system/UrlOpener.h"
#include "engine/ui/Text.h"
#include "menus/UiKit.h"
#include "platform/firebase/DesktopFirebaseApp.h"
#include "platform/review/DesktopReviewManager.h"
#include "round/FindDifferenceGameRuler.h"
#include "round/GameFindDifferenceController.h"
#include "round/RevealMarker.h"
#include "round/StageMakerFindDifferenceController.h"
#include "screenstack/Manager.h"
#include "screenstack/ManagerObject.h"
#include "screenstack/ManagerState.h"

namespace App {

namespace {

// Gives null when there is no default app and also when the app is not the desktop one, so callers
// need a single check.
Platform::Firebase::DesktopFirebaseApp* DesktopClient() {
  return dynamic_cast<Platform::Firebase::DesktopFirebaseApp*>(
      Platform::Firebase::FirebaseApp::DefaultInstance());
}

// The links, the review sheet, focus changes and pushed messages.
void RegisterDeviceAutomation(AutomationBridge& bridge, Engine::World& world) {
  // Every address the game opened since start, in order (windowed runs open them too).
  bridge.AddStateField("opened", [&world] {
    nlohmann::json urls = nlohmann::json::array();
    for (const std::string& url : Engine::UrlOpener::Of(world).Opened()) urls.push_back(url);
    return urls;
  });
  bridge.AddStateField("review", []() -> nlohmann::json {
    auto* review = dynamic_cast<Platform::Review::DesktopReviewManager*>(
        Platform::Review::ReviewManager::DefaultInstance());
    // Null stands for no review manager as well as for one of another kind, since the cast fails
    // on both.
    if (!review) return nullptr;
    const auto counts = review->GetCounts();
    // Each inner pair starts with a string, so the JSON library builds an object from this list
    // and not an array of arrays.
    return {{"outcome", std::string(Platform::Review::DesktopReviewOutcomeName(review->Outcome()))},
            {"sheet", review->SheetShown()},
            {"requests", counts.requests},
            {"launches", counts.launches},
            {"submitted", counts.submitted},
            {"dismissed", counts.dismissed}};
  });
  // The player leaves the game for another app ("has": false) or comes back (true).
  bridge.AddCommand("focus", [&world](const nlohmann::json& command) {
    const auto has = command.find("has");
    // The end() test has to come first, because the iterator must not be dereferenced when the key
    // is absent.
    if (has == command.end() || !has->is_boolean())
      throw AutomationBridge::CommandError("focus: \"has\" must be true or false");
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event =
        has->get<bool>() ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    // The event goes directly to the world's input and not through SDL's queue, so the game sees a
    // focus change while the focus of the real window stays as it is.
    Engine::Input::Of(world).FeedEvent(event);
    return nlohmann::json{{"has", has->get<bool>()}};
  });
  // A push message to this device, as if the messaging service had delivered it.
  bridge.AddCommand("push", [](const nlohmann::json& command) {
    auto* client = DesktopClient();
    if (!client) throw AutomationBridge::CommandError("push: no desktop messaging client");
    // `command` is const, so the message is built in a copy. "cmd" only names the bridge command
    // and is removed, which leaves the parser nothing but the message itself.
    nlohmann::json message = command;
    message.erase("cmd");
    std::string error;
    auto parsed = Platform::Firebase::DesktopMessaging::ParseMessage(message.dump(), error);
    // A refused message is not delivered, and the parser's text goes into the error. Past this
    // line `parsed` holds a value, so it can be moved out.
    if (!parsed) throw AutomationBridge::CommandError("push: " + error);
    client->GetMessaging().Deliver(std::move(*parsed));
    return nlohmann::json::object();
  });
}

}  // namespace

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
  // The UI art's pages: decodes so far and the sets up now (what a screen holds).
  bridge.AddStateField("uiArt", [&world]() -> nlohmann::json {
    const Engine::Graphics* graphics = world.FindService<Engine::Graphics>();
    const Engine::SpriteAtlas* ui = graphics ? graphics->LoadedAtlas(UiKit::kUiAtlas) : nullptr;
    if (!ui) return nullptr;
    return {{"decodes", ui->DecodeCount()}, {"setsUp", ui->SetsUp()}};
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
        differences.push_back(
            {{"x", at.x},
             {"y", at.y},
             {"w", area.w},
             {"h", area.h},
             {"found", difference->IsFound()},
             {"revealed",
              difference->GetGameObject()
                      .GetComponentInChildren<QuarvFindDifference::Common::RevealMarker>(true) !=
                  nullptr}});
      }
    nlohmann::json cameras = nlohmann::json::array();
    for (const auto& camera : ruler->m_Cameras)
      if (camera) cameras.push_back(camera->GetGameObject().Name());
    const auto* timer = ruler->textTimer.Get();
    // The game screen's hint prompt: on display, or switched off for the rest of the round.
    nlohmann::json prompt = {{"showing", false}, {"off", true}};
    using QuarvFindDifference::Gameplay::GameFindDifferenceController;
    if (const auto* screen = GameFindDifferenceController::Instance())
      if (const auto* hintPrompt = screen->getHintPrompt.Get())
        prompt = {{"showing", hintPrompt->isShowing},
                  {"off", !hintPrompt->GetGameObject().ActiveInHierarchy()}};
    return nlohmann::json{{"state", GameStateName(ruler->GetGameState())},
                          {"timeLeft", ruler->TimeLeftSec()},
                          {"timeShown", timer ? timer->GetText() : std::string()},
                          {"found", ruler->FoundCount()},
                          {"total", ruler->TotalCount()},
                          {"stars", ruler->GameResultData().starAcquired},
                          {"differences", differences},
                          {"cameras", cameras},
                          {"hinting", ruler->CurrentHintingItem() != nullptr},
                          {"revealed", ruler->IsRevealed()},
                          {"prompt", prompt}};
  });
  // The game screen, or null: its stage, and whether it waits for the stage's pictures (the
  // browser fetches them) with what it says meanwhile.
  bridge.AddStateField("gameScreen", []() -> nlohmann::json {
    using QuarvFindDifference::Gameplay::GameFindDifferenceController;
    const GameFindDifferenceController* screen = GameFindDifferenceController::Instance();
    if (!screen) return nullptr;
    nlohmann::json stage = nullptr;
    if (const auto& data = screen->stageData)
      stage = {{"story", data->story_id},
               {"order", data->order_in_story},
               {"picture", data->picture_name}};
    const Engine::GameObject* message = screen->unavailableMessage.Get();
    const Engine::Text* text = screen->unavailableText.Get();
    const bool shown = message && message->ActiveInHierarchy();
    return nlohmann::json{{"stage", stage},
                          {"ready", screen->IsRoundReady()},
                          {"waitingForStage", screen->IsWaitingForStage()},
                          {"message", shown && text ? nlohmann::json(text->GetText()) : nullptr}};
  });
  // The stage maker on screen, or null: its stage, the differences placed and proposed (in
  // picture-data units), unsaved changes and the problems the checks before save find.
  bridge.AddStateField("maker", [] {
    using QuarvFindDifference::Common::StageMakerFindDifferenceController;
    using QuarvFindDifference::Common::ToUnits;
    const StageMakerFindDifferenceController* maker =
        StageMakerFindDifferenceController::Instance();
    if (!maker || !maker->stageData) return nlohmann::json();
    auto area = [](const std::string& name, const QuarvFindDifference::Common::UnitRect& u) {
      return nlohmann::json{{"name", name}, {"x", u.x}, {"y", u.y}, {"w", u.w}, {"h", u.h}};
    };
    nlohmann::json differences = nlohmann::json::array();
    if (const auto* setup = maker->pictureSetup.Get())
      for (const auto* object : setup->LiveHiddenObjects())
        differences.push_back(
            area(object->ObjData() ? object->ObjData()->sprite_name : "", maker->UnitsOf(*object)));
    nlohmann::json proposals = nlohmann::json::array();
    for (const auto& p : maker->Proposals())
      proposals.push_back(
          area(p.name, ToUnits(p.area, maker->PictureWidth(), maker->PictureHeight())));
    nlohmann::json problems = nlohmann::json::array();
    for (const auto& p : maker->Problems())
      problems.push_back({{"name", p.name}, {"kind", p.kind}});
    return nlohmann::json{{"story", maker->stageData->story_id},
                          {"order", maker->stageData->order_in_story},
                          {"picture", maker->stageData->picture_name},
                          {"differences", differences},
                          {"proposals", proposals},
                          {"unsaved", maker->hasUnsavedChanges},
                          {"problems", problems}};
  });
  RegisterMenuAutomation(bridge);
  RegisterRemoteConfigAutomation(bridge);
  // Analytics events that reached the desktop client since the previous call.
  bridge.AddCommand("events", [](const nlohmann::json&) {
    nlohmann::json events = nlohmann::json::array();
    if (auto* client = DesktopClient())
      for (auto& event : client->GetAnalytics().TakeEvents())
        events.push_back(
            {{"name", event.name},
             {"params", nlohmann::json::parse(event.params.dump(
                            -1, ' ', false, nlohmann::json::error_handler_t::replace))}});
    return nlohmann::json{{"events", events}};
  });

  // Vibrations asked since the last call, whether or not a device rumbled.
  bridge.AddCommand("haptics", [&world](const nlohmann::json&) {
    nlohmann::json vibrations = nlohmann::json::array();
    for (int ms : Engine::Haptics::Of(world).TakeVibrations()) vibrations.push_back({{"ms", ms}});
    return nlohmann::json{{"vibrations", vibrations}};
  });

  // The music as the game asked for it, and whether everything is held (the game has no focus).
  bridge.AddStateField("audio", [&world] {
    const Engine::Audio& audio = Engine::Audio::Of(world);
    const Engine::MusicState music = audio.Music();
    return nlohmann::json{
        {"suspended", audio.IsSuspended()},
        {"music", {{"clip", music.clip}, {"playing", music.playing}, {"paused", music.paused}}}};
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
  RegisterDeviceAutomation(bridge, world);
}

}  // namespace App

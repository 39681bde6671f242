/*
 * Polls the settings store on each update and turns a run of failed saves into one message box.
 * Update first lets retry_ act, then clears or tests told_, the flag that TellOnScreen also sets,
 * so a screen that shows LineFor's text itself keeps the box away. Static calls reach the live
 * component through one file-wide pointer, which Awake sets and OnDestroy clears.
 */
#include "menus/SaveProblemNotice.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/storage/SettingsStore.h"
#include "menus/PopupController.h"
#include "menus/PopupData.h"
#include "screenstack/Manager.h"

namespace {
SaveProblemNotice* instance = nullptr;
}  // namespace

SaveProblemNotice* SaveProblemNotice::Instance() {
  return instance;
}

void SaveProblemNotice::Awake() {
  if (instance && instance != this) {
    GetWorld().Destroy(&GetGameObject());
    return;
  }
  instance = this;
}

// The duplicate that Awake rejects was never stored, so its destruction must not clear the pointer
// to the live one.
void SaveProblemNotice::OnDestroy() {
  if (instance == this) instance = nullptr;
}

std::string SaveProblemNotice::MessageFor(const std::string& problem) {
  return fmt::format(fmt::runtime(kMessageFormat), problem);
}

std::string SaveProblemNotice::LineFor(const std::string& problem) {
  return fmt::format(fmt::runtime(kLineFormat), problem);
}

std::string SaveProblemNotice::CurrentProblem() {
  const Engine::SettingsStore* store = Engine::SettingsStore::Current();
  return store && store->LastSaveFailed() ? store->LastSave().problem : std::string();
}

void SaveProblemNotice::TellOnScreen() {
  if (instance) instance->told_ = true;
}

void SaveProblemNotice::Update() {
  Engine::SettingsStore* store = Engine::SettingsStore::Current();
  if (!store) return;
  // Asked only once the game uses the screen stack: asking would start it.
  const bool stackUp = Ovix::View::Manager::Find() != nullptr;
  Ovix::View::Controller* main = stackUp ? Ovix::View::Manager::MainController() : nullptr;
  const bool screenChanged = main && lastMain_.Get() != main;
  // Stored even when null, so a main screen that goes away and comes back counts as a change.
  lastMain_ = main;
  retry_.Tick(*store, GetWorld().GetTime().RealTime(), screenChanged);

  if (!store->LastSaveFailed()) {
    told_ = false;
    return;
  }
  if (told_ || !stackUp || Ovix::View::Manager::IsActiveShield()) return;
  if (main && std::find(quietMainScreens.begin(), quietMainScreens.end(), main->SceneName()) !=
                  quietMainScreens.end())
    return;
  if (dynamic_cast<PopupController*>(Ovix::View::Manager::TopController())) return;
  if (!GetWorld().HasScene(POPUP_SCENE_NAME)) return;
  // A box held back by the checks above leaves told_ false and is tried again on the next update.
  told_ = true;
  Ovix::View::Manager::Add(POPUP_SCENE_NAME,
                           PopupData(PopupType::OK, MessageFor(store->LastSave().problem)));
}

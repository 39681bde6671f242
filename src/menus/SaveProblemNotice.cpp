#include "menus/SaveProblemNotice.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/storage/SettingsStore.h"
#include "menus/PopupController.h"
#include "menus/PopupData.h"
#include "screenstack/Manager.h"

namespace {
// The current run of failed saves has been told; cleared by the first save that reaches the
// disk, so a later failure is told again.
bool told = false;
}  // namespace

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
  told = true;
}

void SaveProblemNotice::ResetForNewRun() {
  told = false;
}

void SaveProblemNotice::Update() {
  Engine::SettingsStore* store = Engine::SettingsStore::Current();
  if (!store) return;
  // Asked only once the game uses the screen stack: asking would start it.
  const bool stackUp = Ovix::View::Manager::Find() != nullptr;
  Ovix::View::Controller* main = stackUp ? Ovix::View::Manager::MainController() : nullptr;
  const bool screenChanged = main && lastMain_.Get() != main;
  lastMain_ = main;
  retry_.Tick(*store, GetWorld().GetTime().RealTime(), screenChanged);

  if (!store->LastSaveFailed()) {
    told = false;
    return;
  }
  if (told || !stackUp || Ovix::View::Manager::IsActiveShield()) return;
  if (main && std::find(quietMainScreens.begin(), quietMainScreens.end(), main->SceneName()) !=
                  quietMainScreens.end())
    return;
  if (dynamic_cast<PopupController*>(Ovix::View::Manager::TopController())) return;
  if (!GetWorld().HasScene(POPUP_SCENE_NAME)) return;
  told = true;
  Ovix::View::Manager::Add(POPUP_SCENE_NAME,
                           PopupData(PopupType::OK, MessageFor(store->LastSave().problem)));
}

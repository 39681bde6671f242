#pragma once
// Tells the player when their progress could not be saved, and has it saved again. While the
// settings store's last save has not reached the disk, it retries (SettingsSaveRetry) and, once
// per run of failed saves, raises a message box saying why, as soon as no fade is running and
// no other message box is up. On the screens listed in quietMainScreens (where a round is
// played) the box waits: the win pop-up tells with a line of its own (TellOnScreen) and the
// box follows on the next screen if nothing told it before. The app keeps one on a persistent
// object for the whole run; a second one destroys itself.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/storage/SettingsSaveRetry.h"
#include "screenstack/Controller.h"

class SaveProblemNotice final : public Engine::Component {
 public:
  static constexpr const char* kMessageFormat =
      "Your progress could not be saved: {0}. The game keeps trying; closing it now loses this "
      "progress.";
  static constexpr const char* kLineFormat = "Progress not saved: {0}.\nThe game will try again.";

  // Main screens on which the box waits.
  std::vector<std::string> quietMainScreens;

  static std::string MessageFor(const std::string& problem);
  static std::string LineFor(const std::string& problem);
  // The problem of the store's last save, or empty when it reached the disk (or no store).
  static std::string CurrentProblem();
  // A screen told the player of the current problem itself.
  static void TellOnScreen();
  // The live notice, or null.
  static SaveProblemNotice* Instance();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  Engine::SettingsSaveRetry retry_;
  // The current run of failed saves has been told; cleared by the first save that reaches the
  // disk, so a later failure is told again.
  bool told_ = false;
  Engine::Ref<Ovix::View::Controller> lastMain_;
};

#pragma once
// A link button's behaviour: tries the app link first and, when no app took it (no focus change
// within a second), opens the web address. With no app link the web address opens at once.
// Any focus change counts: an app that took the link usually still has the screen after a
// second, so the game has lost its focus and not yet regained it.
#include <string>

#include "engine/core/Component.h"

class OpenUrlScript : public Engine::Component {
 public:
  static constexpr double kAppLinkWaitSeconds = 1.0;

  std::string url;
  std::string appUrl;
  bool clicked = false;
  // The focus state of the last focus change since the click (true: the game has it again).
  bool leftApp = false;
  // Some focus change arrived since the click.
  bool focusChanged = false;

  OpenUrlScript();
  void OpenUrl();
  // The window gained (true) or lost (false) the focus.
  void OnApplicationFocus(bool hasFocus);

 protected:
  void Awake() override;

 private:
  Engine::Coroutine OpenAppLinkThenWeb();
};

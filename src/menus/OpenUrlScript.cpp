/*
 * Opens a link in two steps, using focus changes to judge whether the app link was taken. OpenUrl
 * arms the watch through clicked, OnApplicationFocus records changes while it is set, and the
 * coroutine decides after the wait.
 */
#include "menus/OpenUrlScript.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "menus/LinkSettings.h"
#include "platform/device/DeviceServices.h"

OpenUrlScript::OpenUrlScript()
    : url(LinkSettings::kSocialPageUrl), appUrl(LinkSettings::kSocialPageAppUrl) {}

void OpenUrlScript::Awake() {
  Engine::Input::Of(GetWorld())
      .applicationFocus.Add([this](bool hasFocus) { OnApplicationFocus(hasFocus); }, this);
}

void OpenUrlScript::OnApplicationFocus(bool hasFocus) {
  // Focus changes with no click pending say nothing about a link.
  if (!clicked) return;
  leftApp = hasFocus;
  focusChanged = true;
}

void OpenUrlScript::OpenUrl() {
  clicked = true;
  focusChanged = false;
  if (appUrl.empty()) {
    Platform::DeviceServices::OpenUrl(url);
    clicked = false;
    return;
  }
  StartCoroutine(OpenAppLinkThenWeb());
}

Engine::Coroutine OpenUrlScript::OpenAppLinkThenWeb() {
  Platform::DeviceServices::OpenUrl(appUrl);
  co_await Engine::WaitRealSeconds(kAppLinkWaitSeconds);
  if (!leftApp && !focusChanged) Platform::DeviceServices::OpenUrl(url);
  // Reset so the next click starts afresh.
  leftApp = false;
  focusChanged = false;
  clicked = false;
}

/*
 * Lets a script see the screens stacked over the main one and raise some of them itself. The
 * "popups" state field walks the screen stack and reads message boxes in detail. The "popup"
 * command checks its input, then hands a scene to the same screen manager, so what it raises can
 * be read back through "popups". Neither handler keeps any state of its own.
 */
#include "app/automation/MenuStateFields.h"

#include "app/automation/AutomationBridge.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "menus/LoadingController.h"
#include "menus/PopupController.h"
#include "menus/SettingPopupController.h"
#include "menus/UiKit.h"
#include "menus/WatchAdPopupController.h"
#include "platform/device/AppInfo.h"
#include "screenstack/Controller.h"
#include "screenstack/Manager.h"
#include "screenstack/ManagerState.h"

namespace App {

namespace {

// The labels come in the fixed order OK, Yes, No, with hidden buttons left out. An index is
// therefore not tied to one button: a box showing only Yes and No has Yes at 0, one showing only
// OK has OK there.
nlohmann::json ButtonLabels(const PopupController& popup) {
  nlohmann::json labels = nlohmann::json::array();
  for (Engine::Button* button :
       {popup.m_OkButton.Get(), popup.m_YesButton.Get(), popup.m_NoButton.Get()}) {
    if (!button || !button->GetGameObject().ActiveInHierarchy()) continue;
    const Engine::Text* label = UiKit::ButtonLabel(*button);
    // A visible button without a label still adds an empty string, so the array's length equals
    // the number of visible buttons.
    labels.push_back(label ? label->PlainText() : std::string());
  }
  return labels;
}

}  // namespace

void RegisterMenuAutomation(AutomationBridge& bridge) {
  // Every screen added over the main one, top first; message boxes also tell what they say.
  bridge.AddStateField("popups", [] {
    nlohmann::json popups = nlohmann::json::array();
    // No screen stack means an empty array rather than null.
    const Ovix::View::ManagerState* stack = Ovix::View::Manager::Find();
    if (!stack) return popups;
    const Ovix::View::Controller* main = stack->m_MainController.Get();
    // The stack's last entry is the top screen, hence the reverse walk.
    for (auto it = stack->m_ControllerStack.rbegin(); it != stack->m_ControllerStack.rend(); ++it) {
      const Ovix::View::Controller* controller = it->controller.Get();
      // The null test matters: if neither the entry's controller nor the main one resolves, both
      // are null and would compare equal. An entry without a controller is listed by its scene
      // name instead of being taken for the main screen.
      if (controller && controller == main) continue;
      // All five keys are set up front, so a screen that is not a message box has the same shape,
      // with nulls and no buttons.
      nlohmann::json entry{{"scene", it->sceneName},
                           {"type", nullptr},
                           {"title", nullptr},
                           {"text", nullptr},
                           {"buttons", nlohmann::json::array()}};
      // The cast gives null for other kinds of screen and for a null controller, and both keep the
      // defaults above.
      if (const auto* popup = dynamic_cast<const PopupController*>(controller)) {
        // A box that was given no data is reported as the OK type.
        entry["type"] = popup->m_PopupData ? std::string(PopupTypeName(popup->m_PopupData->type))
                                           : std::string(PopupTypeName(PopupType::OK));
        if (popup->m_Title) entry["title"] = popup->m_Title->PlainText();
        if (popup->m_Text) entry["text"] = popup->m_Text->PlainText();
        entry["buttons"] = ButtonLabels(*popup);
      }
      popups.push_back(std::move(entry));
    }
    return popups;
  });

  // Development builds: raise a message box (or the settings pop-up) from outside, as a screen
  // would, so its look and its buttons can be checked over any screen. Its actions write "Bridge
  // pop-up closed: ok" or
  // "... cancel" to the log.
  bridge.AddCommand("popup", [](const nlohmann::json& command) -> nlohmann::json {
    // Comes first, so in other builds the command is refused whatever its arguments are.
    if (!Platform::AppInfo::IsDevelopmentBuild())
      throw AutomationBridge::CommandError("popup needs a development build (--dev)");
    const std::string scene = command.value("scene", std::string(POPUP_SCENE_NAME));
    // The loading overlay is switched on or off rather than added to the stack, so it needs "on"
    // and ignores the message box keys.
    if (scene == LOADING_SCENE_NAME) {
      if (!command.contains("on") || !command["on"].is_boolean())
        throw AutomationBridge::CommandError("the loading overlay needs \"on\": true or false");
      if (Ovix::View::Manager::LoadingSceneName() != LOADING_SCENE_NAME)
        throw AutomationBridge::CommandError("this screen has no loading overlay");
      Ovix::View::Manager::LoadingAnimation(command["on"].get<bool>());
      return nlohmann::json::object();
    }
    // The settings pop-up is added without data; any text or type in the command is ignored.
    if (scene == SETTINGPOPUP_SCENE_NAME) {
      Ovix::View::Manager::Add(scene);
      return nlohmann::json::object();
    }
    if (scene != POPUP_SCENE_NAME && scene != WATCH_AD_POPUP_SCENE_NAME)
      throw AutomationBridge::CommandError(
          "scene must be \"Popup\", \"WatchAdPopup\" or \"SettingPopup\"");
    const std::string type = command.value("type", std::string("OK"));
    if (type != "OK" && type != "YES_NO")
      throw AutomationBridge::CommandError("type must be \"OK\" or \"YES_NO\"");
    // Checked here because value() falls back to its default only for a missing key; on a value of
    // another type it throws the JSON library's own error instead of a CommandError that names the
    // key.
    for (const char* key : {"text", "title", "okText", "cancelText"})
      if (command.contains(key) && !command[key].is_string())
        throw AutomationBridge::CommandError(std::string(key) + " must be a text");
    // For {"cmd":"popup","type":"YES_NO","text":"Quit?"} the scene falls back to the standard
    // pop-up, the title to the default one, and the two actions only write to the log.
    PopupData data(
        type == "OK" ? PopupType::OK : PopupType::YES_NO,
        command.value("title", std::string(PopupData::kDefaultTitle)),
        command.value("text", std::string()), [] { Engine::Log::Info("Bridge pop-up closed: ok"); },
        [] { Engine::Log::Info("Bridge pop-up closed: cancel"); });
    data.SetOkText(command.value("okText", std::string()));
    data.SetCancelText(command.value("cancelText", std::string()));
    Ovix::View::Manager::Add(scene, data);
    return nlohmann::json::object();
  });
}

}  // namespace App

#pragma once
// The scene data of a message box ("Popup", "WatchAdPopup", and the thank-you box the rating
// pop-up carries): what it says, its kind, and what runs after it has closed.
#include <string>

#include "menus/PopupType.h"
#include "screenstack/Manager.h"

class PopupData {
 public:
  static constexpr const char* kDefaultTitle = "NOTICE";

  // Every box the game raises uses this form, titled "NOTICE".
  PopupData(PopupType kind, std::string message, Ovix::View::Manager::Callback okAction = nullptr,
            Ovix::View::Manager::Callback cancelAction = nullptr);
  PopupData(PopupType kind, std::string heading, std::string message,
            Ovix::View::Manager::Callback okAction, Ovix::View::Manager::Callback cancelAction);

  // Empty labels keep the layout's own.
  void SetOkText(std::string label) { okText = std::move(label); }
  void SetCancelText(std::string label) { cancelText = std::move(label); }

  std::string title;
  std::string text;
  PopupType type = PopupType::OK;
  // After the box closed through OK, yes, or a background tap on an OK box.
  Ovix::View::Manager::Callback onOk;
  // After the box closed through no.
  Ovix::View::Manager::Callback onCancel;
  std::string okText;
  std::string cancelText;
};

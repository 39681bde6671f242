/*
 * Gathers what a message box shows and runs, moving the strings and callbacks in rather than
 * copying them.
 */
#include "menus/PopupData.h"

// Delegates to the longer form, so the members are filled in one place.
PopupData::PopupData(PopupType kind, std::string message, Ovix::View::Manager::Callback okAction,
                     Ovix::View::Manager::Callback cancelAction)
    : PopupData(kind, kDefaultTitle, std::move(message), std::move(okAction),
                std::move(cancelAction)) {}

PopupData::PopupData(PopupType kind, std::string heading, std::string message,
                     Ovix::View::Manager::Callback okAction,
                     Ovix::View::Manager::Callback cancelAction)
    : title(std::move(heading)),
      text(std::move(message)),
      type(kind),
      onOk(std::move(okAction)),
      onCancel(std::move(cancelAction)) {}

#pragma once
// The offer of a rewarded ad: the message box's behaviour in its own scene and look.
#include "menus/PopupController.h"

inline constexpr const char* WATCH_AD_POPUP_SCENE_NAME = "WatchAdPopup";

class WatchAdPopupController final : public PopupController {
 public:
  std::string SceneName() const override { return WATCH_AD_POPUP_SCENE_NAME; }
};

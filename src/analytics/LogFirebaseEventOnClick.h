#pragma once
// Logs an analytics event each time the button or toggle on the same object is used, so a
// screen's layout can log its controls without code of its own. A toggle logs `eventName` when
// it turns on and `eventName_ToggleOff` when it turns off.
#include <string>

#include "engine/core/Component.h"

class LogFirebaseEventOnClick final : public Engine::Component {
 public:
  enum class UIType { Button = 0, Toggle = 1 };

  std::string eventName = "Unset";
  // Hook the control up by itself when the object starts.
  bool autoAddListener = true;
  std::string eventName_ToggleOff;
  UIType uiType = UIType::Button;

  void LogClick();
  void LogClick(bool isOn);

 protected:
  void Start() override;
};

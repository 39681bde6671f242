#pragma once
// Logs an analytics event, or a screen view, once each time its object starts: a screen's layout
// carries one to log that the screen was shown.
#include <string>

#include "engine/core/Component.h"

class LogFirebaseOnStart final : public Engine::Component {
 public:
  enum class Type { LogEvent = 0, ScreenName = 1 };

  std::string eventName = "Unset";
  Type m_Type = Type::LogEvent;
  std::string screenClass = "Main";

 protected:
  void Start() override;
};

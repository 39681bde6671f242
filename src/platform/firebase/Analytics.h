#pragma once
// The analytics client: events with parameters, screen views (an event of their own) and user
// properties.
#include <span>
#include <string_view>

#include "platform/firebase/Parameter.h"

namespace Platform::Firebase {

class Analytics {
 public:
  static constexpr std::string_view kScreenViewEvent = "screen_view";
  static constexpr std::string_view kScreenNameParameter = "screen_name";
  static constexpr std::string_view kScreenClassParameter = "screen_class";

  virtual ~Analytics() = default;
  virtual void LogEvent(std::string_view name, std::span<const Parameter> parameters) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  // Logged as the "screen_view" event, as the service does.
  void LogScreenView(std::string_view screenName, std::string_view screenClass);
};

}  // namespace Platform::Firebase

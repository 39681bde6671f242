/*
 * Builds the screen-view event and passes it to the virtual LogEvent, so each client records it
 * the way it records other events.
 */
#include "platform/firebase/Analytics.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Platform::Firebase {

void Analytics::LogScreenView(std::string_view screenName, std::string_view screenClass) {
  const Parameter parameters[] = {
      {std::string(kScreenNameParameter), std::string(screenName)},
      {std::string(kScreenClassParameter), std::string(screenClass)},
  };
  LogEvent(kScreenViewEvent, parameters);
}

nlohmann::json ParameterValueToJson(const ParameterValue& value) {
  // The JSON value takes its type from the alternative the variant holds.
  return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

}  // namespace Platform::Firebase

#include "app/automation/HomeAutomation.h"

#include <cmath>

#include "app/automation/AutomationBridge.h"
#include "platform/device/CalendarClock.h"

namespace App {

namespace {
// A century either way is more than any test or bug report needs, and keeps dates in range.
constexpr double kMaxAdvanceSeconds = 100.0 * 366 * 24 * 3600;
}  // namespace

void RegisterHomeAutomation(AutomationBridge& bridge, Platform::CalendarClock& clock) {
  // {"cmd":"clock"} reads; "set" (local ISO time) and "advance" (seconds) move it first.
  bridge.AddCommand("clock", [&clock](const nlohmann::json& command) {
    const bool hasSet = command.contains("set");
    const bool hasAdvance = command.contains("advance");
    if (hasSet && hasAdvance) throw AutomationBridge::CommandError("give 'set' or 'advance', not both");
    if (hasSet) {
      const nlohmann::json& value = command["set"];
      const auto at = value.is_string() ? Platform::CalendarClock::ParseIso(value.get<std::string>())
                                        : std::nullopt;
      if (!at)
        throw AutomationBridge::CommandError(
            "'set' must be a local time YYYY-MM-DDTHH:MM[:SS]");
      clock.Set(*at);
    }
    if (hasAdvance) {
      const nlohmann::json& value = command["advance"];
      if (!value.is_number() || !std::isfinite(value.get<double>()) ||
          std::fabs(value.get<double>()) > kMaxAdvanceSeconds)
        throw AutomationBridge::CommandError("'advance' must be a number of seconds within a century");
      clock.Advance(value.get<double>());
    }
    return nlohmann::json{{"now", Platform::CalendarClock::ToIso(clock.Read())}};
  });
}

}  // namespace App
